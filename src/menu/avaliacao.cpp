/*
 * Shows the rating overlay and carries out the player's choice. `opAvalia` folds the menu away and
 * builds the star rows; picking one schedules the store or the form, records the rating and closes
 * the overlay. The return button closes it too, but resets the counter instead of recording a
 * rating, so the question can come back later. Both ways end in `fechaOpAvaliaFim`, which restores
 * the menu that `opAvalia` folded away.
 */
#include "menu/avaliacao.h"

#include <fmt/format.h>

#include "config.h"

namespace {

constexpr Millis kInstante = 10ms;
// From 1, three more counts reach 4.
constexpr int kContagemParaPedir = 4;  // the counter starts at 1
constexpr int kEstrelasParaALoja = 4;
constexpr float kPassoDasEstrelas = 60;

constexpr Traducao kTitulo{"Sua Avaliação", "Sua Valoración", "Your Rating"};
constexpr Traducao kVoltar{"Voltar", "Volver", "Return"};

// Percent-encodes a value for use inside an address, byte by byte: a space becomes `%20`, and a
// UTF-8 "é" becomes `%C3%A9`.
std::string codificaParaEndereco(std::string_view valor) {
    std::string codificado;
    for (const char letra : valor) {
        // `std::isalnum` is undefined for negative values other than EOF, which a plain `char`
        // above 127 may be; the hex form needs the unsigned value as well.
        const auto byte = static_cast<unsigned char>(letra);
        const bool livre =
            std::isalnum(byte) != 0 || std::string_view("-._~").find(letra) != std::string_view::npos;
        codificado += livre ? std::string(1, letra) : fmt::format("%{:02X}", byte);
    }
    return codificado;
}

// Any number of stars counts as a rating, whatever becomes of the page that opens.
void escolheEstrelas(Menu& menu, void (*abre)(App&)) {
    App& app = menu.app;
    // Captures the app and not the menu, because the page opens after the overlay has been closed.
    app.engine.timers.after(kInstante, [&app, abre] { abre(app); });
    AtualizaAvaliouAvaliacao(app.banco);
    fechaOpAvaliaFim(menu);
}

void googleAppStoreIni(Menu& menu) {
    escolheEstrelas(menu, googleAppStore);
}

void abreFormularioIni(Menu& menu) {
    escolheEstrelas(menu, abreFormulario);
}

void fechaOpAvalia(Menu& menu) {
    fechaOpAvaliaFim(menu);
    ZerarTempoAvaliacao(menu.app.banco);
}

}  // namespace

bool devePedirAvaliacao(Banco& banco) {
    return ObtemAvaliouAvaliacao(banco) == 0 && ObtemTempoAvaliacao(banco) >= kContagemParaPedir;
}

void opAvalia(Menu& menu) {
    // A second call while the overlay is up would otherwise stack another one and lose the
    // reference to the first.
    if (menu.GroupAvaliar) return;
    const App& app = menu.app;
    const float escala = app._Escala;
    recolheMenu(menu);

    menu.GroupAvaliar = menu.group.add<Group>();
    Group& grupo = *menu.GroupAvaliar;
    grupo.absorbTouches();
    const auto painel = newShape(
        grupo, {.at = app.centro(), .size = {app._Largura - 50, 400 * escala}, .fill = Color::grey(0.2F)});
    const auto titulo = newText(grupo, {.text = kTitulo[app.setLanguage],
                                        .at = app.centro(),
                                        .font = Font::systemBold(),
                                        .fontSize = 18 * escala});
    titulo->setTop(painel->bounds().top + 5 * escala);

    // The title's place, once moved to the panel's top, is the start for the rows. At a scale of 1
    // they lie 60 to 300 below it, five stars first, and the return button 360 below.
    Point linha = titulo->position();
    for (int estrelas = 5; estrelas >= 1; --estrelas) {
        linha.y += kPassoDasEstrelas * escala;
        const auto imagem = novaImagem(app, grupo, fmt::format("buttons/btEstrelas{}.png", estrelas), linha);
        imagem->setScale(0.9F * escala);
        // 5 and 4 stars go to the store; 3, 2 and 1 go to the form.
        const auto acao = estrelas >= kEstrelasParaALoja ? googleAppStoreIni : abreFormularioIni;
        imagem->onTap = [&menu, acao] { acao(menu); };
    }
    const Point rodape{50 * escala, linha.y + kPassoDasEstrelas * escala};
    criaBotaoVoltarCor(app, Color::grey(0.5F), rodape, grupo)->onTap = [&menu] { fechaOpAvalia(menu); };
}

void opAvaliaIni(Menu& menu) {
    desligaBotoesMenu(menu);  // so that nothing else opens in that moment
    menu.app.engine.timers.after(
        kInstante, [&menu] { opAvalia(menu); }, &menu.group);
}

void fechaOpAvaliaFim(Menu& menu) {
    // `opAvalia` tests this reference, so removing the group is what lets the overlay open again.
    menu.GroupAvaliar.remove();
    restauraMenu(menu);
}

void googleAppStore(App& app) {
    app.services.store.showPage({.iosAppId = std::string(config::iosStoreId),
                                 .androidPackage = std::string(config::packageName),
                                 .androidStores = {"google"}});
}

void abreFormulario(App& app) {
    const auto& campos = config::feedbackFormKeys;
    // The address is followed by the first key, the stored version and then the other keys, joined
    // with nothing between them. Only the version is encoded here, so the keys must already be fit
    // for an address and there must be at least one.
    app.engine.system.openUrl(fmt::format("{}{}{}{}", config::feedbackFormAddress, campos.front(),
                                          codificaParaEndereco(ObtemVersao(app.banco).value_or("")),
                                          fmt::join(campos.begin() + 1, campos.end(), "")));
}

BotaoVoltar criaBotaoVoltarCor(const App& app, Color cor, Point onde) {
    Group& palco = app.engine.stage;
    const float escala = app._Escala;
    // Offsets to the right grow with the scale. At a scale of 2 and `onde.x` of 100, the rectangle
    // is centred at 170 and 140 wide, so its left edge is at 100.
    const auto adiante = [&](float x) { return Point{onde.x + x * escala, onde.y}; };
    const auto retangulo =
        newShape(palco, {.at = adiante(35), .size = engine::Size{70, 24} * escala, .fill = cor});
    const auto seta =
        newShape(palco, {.at = adiante(10), .corners = {{6, -6}, {8, -4}, {4, 0}, {8, 4}, {6, 6}, {0, 0}}});
    seta->setScale(escala);
    const auto rotulo = newText(palco, {.text = kVoltar[app.setLanguage],
                                        .at = adiante(50),
                                        .font = Font::systemBold(),
                                        .fontSize = 14 * escala,
                                        .width = 60 * escala});
    return {retangulo, seta, rotulo};
}

Ref<Shape> criaBotaoVoltarCor(const App& app, Color cor, Point onde, Group& grupo) {
    const BotaoVoltar botao = criaBotaoVoltarCor(app, cor, onde);
    // Inserted in drawing order, so that the rectangle does not cover the arrow and the label.
    for (const auto& parte : ListaDeItens{botao.retangulo, botao.seta, botao.rotulo}) grupo.insert(*parte);
    return botao.retangulo;
}
