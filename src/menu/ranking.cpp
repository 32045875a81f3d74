/*
 * Builds the ranking box once, with three rows, and refills these as often as needed. montaRanking
 * lays out the title, the rows, the spinner and the backing. atualizaRank looks up the scores of
 * the world on show in App's listaClassificacao and has escreve fit them into the rows. Until the
 * box exists it does nothing.
 */
#include "menu/ranking.h"

#include <fmt/format.h>

#include "engine/widgets/spinner.h"

namespace {

constexpr int kLinhas = 3;
constexpr float kAlturaDaLinha = 25;
constexpr float kTamanhoDaLetra = 20;
constexpr float kFolga = 7;
// Of a row's width, what its paddings, the outlines and a gap between the two texts take.
constexpr float kLarguraSemTexto = 40;

// A name comes from outside and may be anything: it is kept to one line, and cut where its room ends.
std::string ajusta(engine::Media& media, std::string texto, float espaco) {
    // Counted in bytes and tested before the width, so that an overlong text is never measured.
    // 300 plain letters are first cut to 196, which the three bytes of "…" bring to 199.
    constexpr size_t kMaisQueCabe = 200;
    std::ranges::replace_if(
        texto, [](unsigned char letra) { return std::iscntrl(letra) != 0; }, ' ');
    const auto cabe = [&](const std::string& linha) {
        return linha.size() < kMaisQueCabe &&
               media.textWidth({kFonteDeTitulos}, linha) * kTamanhoDaLetra <= espaco;
    };
    if (cabe(texto)) return texto;
    while (!texto.empty() && !cabe(texto + "…")) engine::dropLastCharacter(texto);
    // If not even one letter fits, the ellipsis is all that is left.
    return texto + "…";
}

void escreve(engine::Media& media, vardel::TwoColumnText& linha, const Colocacao& colocacao) {
    const float espaco = linha.box->width() - kLarguraSemTexto;
    // The score comes first, with at most half the room; the name then gets what the finished
    // score leaves. Of 200 units, a score 60 wide leaves 140.
    linha.setText2(ajusta(media, colocacao.pontuacao, espaco / 2));
    linha.setText1(ajusta(media, fmt::format("{}º - {}", colocacao.rank, colocacao.nome),
                          espaco - linha.text2->label->width()));
}

void montaLinhas(Menu& menu, Group& conteudo, float topo) {
    const App& app = menu.app;
    // The row centres lie 12.5, 37.5 and 62.5 units below topo, times the scale.
    for (int i = 0; i < kLinhas; ++i) {
        const auto linha =
            newTwoColumnText(app.kit, conteudo,
                             {.x = app._CentroX,
                              .y = topo + (static_cast<float>(i) + 0.5F) * kAlturaDaLinha * app._Escala,
                              .style = {.font = {kFonteDeTitulos},
                                        .fontSize = kTamanhoDaLetra,
                                        .shadowDistance = 4,
                                        .shadowAlpha = 0.3F,
                                        .stroke = 2},
                              .lineWidth = kLarguraDoDesenho - 50,
                              .lineHeight = kAlturaDaLinha,
                              .backgroundColor = Color::grey(0, i % 2 == 0 ? 0.1F : 0.4F),
                              .text1Color = {1, 1, 0.5F},
                              .text2Color = {1, 0.2F, 0.2F}});
        // The row is laid out in unscaled units and scaled as a whole, so its box->width() must be
        // multiplied by the scale when used outside it.
        linha->setScale(app._Escala);
        menu.linhasRank.push_back(linha);
        menu.itensMenu.emplace_back(linha);
    }
}

}  // namespace

float montaRanking(Menu& menu, Group& conteudo) {
    const App& app = menu.app;
    const float escala = app._Escala;
    // The block's alpha goes to a group around the backing, which so keeps its own.
    const auto moldura = conteudo.add<Group>();
    const auto fundo = newShape(*moldura, {.at = app.centro(), .fill = Color::grey(105.0F / 255)});
    fundo->alpha = 0.8F;

    const auto TituloRank = newText(conteudo, {.text = app.allTexto[texto::kClassificacao],
                                               .at = app.centro(),
                                               .font = {kFonteDeTitulos},
                                               .fontSize = kTamanhoDaLetra * escala});
    TituloRank->setTop(kFolga * escala);
    menu.itensJogo.emplace_back(TituloRank);
    montaLinhas(menu, conteudo, TituloRank->bounds().bottom + kFolga * escala);

    menu.carregando = conteudo.add<engine::Spinner>(75 * escala);
    menu.carregando->moveTo(menu.linhasRank[1]->position());

    // The 15 units cover the gaps of 7 above and below the title and leave 1 under the rows. With
    // three rows of 25 that makes 90 units, plus the title's own height.
    fundo->size = {std::max(menu.linhasRank.back()->box->width() * escala, TituloRank->width()) + 10 * escala,
                   (kLinhas * kAlturaDaLinha + 15) * escala + TituloRank->height()};
    fundo->setTop(0);
    menu.itensMenu.insert(menu.itensMenu.end(), {moldura, menu.carregando});

    // Scores that came in before the box existed were passed over by atualizaRank, so they are
    // written now.
    atualizaRank(menu);
    return fundo->bounds().bottom;
}

void atualizaRank(Menu& menu) {
    if (!menu.carregando) return;  // the logo is still rising
    App& app = menu.app;
    const auto& placares = app.listaClassificacao;
    const auto placar = placares.find(ObtemIdMundos(app.banco, menu.mundo().mundo).value_or(0));
    for (size_t i = 0; i < menu.linhasRank.size(); ++i) {
        // With two scores stored for the world, the third row shows just "3º".
        if (placar != placares.end() && i < placar->second.size()) {
            escreve(app.engine.media, *menu.linhasRank[i], placar->second[i]);
        } else {
            menu.linhasRank[i]->setTexts(fmt::format("{}º", i + 1), "");
        }
    }
    if (app.placarRespondeu) menu.carregando->alpha = 0;
}
