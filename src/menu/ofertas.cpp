/*
 * Puts a question with two answers over the menu. avaliacao and verVideo both have pergunta clear
 * the menu away, build the box, the text and the buttons in GroupAvaliar, and hand back the box
 * for its colours. Each of the four answers calls fechaOpAvaliaFim, and three of them also write
 * to the database.
 */
#include "menu/ofertas.h"

#include <fmt/format.h>

#include "google/anuncios.h"
#include "menu/avaliacao.h"
#include "menu/partida.h"

namespace {

int segundosDoBonus(const App& app) {
    const int dia = app.engine.localTime().tm_wday;
    // tm_wday runs from 0 for Sunday to 6 for Saturday, so these two give 30 seconds and the
    // others 10.
    return dia == 0 || dia == 6 ? 30 : 10;
}

void abreBtAvaliaApp(Menu& menu) {
    googleAppStore(menu.app);
    fechaOpAvaliaFim(menu);
    AtualizaAvaliouAvaliacao(menu.app.banco);
}

void removeBtAvaliaApp(Menu& menu) {
    fechaOpAvaliaFim(menu);
    ZerarTempoAvaliacao(menu.app.banco);
}

void removeBtVideo(Menu& menu) {
    fechaOpAvaliaFim(menu);
}

void abreVideo(Menu& menu) {
    GameADSMostra(menu.app, AdKind::RewardedVideo);
    AdicionaTempoExtra(menu.app.banco, segundosDoBonus(menu.app));
    removeBtVideo(menu);
}

// Takes the rating overlay's place: the menu asks one thing at a time. Gives the box under the question.
Shape& pergunta(Menu& menu, const std::string& texto, engine::Size tamanho, void (*sim)(Menu&),
                void (*nao)(Menu&)) {
    const App& app = menu.app;
    const float escala = app._Escala;
    menu.GroupAvaliar.remove();
    recolheMenu(menu);

    menu.GroupAvaliar = menu.group.add<Group>();
    Group& grupo = *menu.GroupAvaliar;
    Shape& caixa = *newShape(grupo, {.at = app.centro(), .size = tamanho * escala});
    newText(grupo, {.text = texto,
                    .at = {app._CentroX, app._CentroY - 16 * escala},
                    .font = Font::systemBold(),
                    .fontSize = 14 * escala,
                    .width = (tamanho.width - 10) * escala,
                    .align = engine::Align::Center});
    // Measured from the finished box: the buttons sit 20 scaled units above its lower edge.
    montaSimENao(menu, grupo, caixa.bounds().bottom - 20 * escala, sim, nao);
    return caixa;
}

}  // namespace

void avaliacao(Menu& menu) {
    Shape& caixa = pergunta(menu, menu.app.allTexto[texto::kAvaliarAplicativo], {250, 70}, abreBtAvaliaApp,
                            removeBtAvaliaApp);
    caixa.look.fill = engine::kBlack;
    // Fades only the box: the text and the buttons are its neighbours in the group, not its
    // children.
    caixa.alpha = 0.7F;
}

void verVideo(Menu& menu) {
    const App& app = menu.app;
    const std::string oferta = fmt::format("{}{}{}", app.allTexto[texto::kBonusAntes], segundosDoBonus(app),
                                           app.allTexto[texto::kBonusDepois]);
    Shape& caixa = pergunta(menu, oferta, {310, 135}, abreVideo, removeBtVideo);
    caixa.look.fill = Color::grey(0.35F);
    caixa.look.radius = 12 * app._Escala;
}
