/*
 * Builds the leaderboard button, a scrolling panel that starts with the ranking, the buttons along
 * the edges and the badge. montaPainel needs menu.tipos filled beforehand, because the panel and
 * the badge are placed by the first type picture. The buttons, notes and badge made here join
 * itensMenu, apart from the two corner buttons, so that they can be shown and hidden as one block.
 */
#include "menu/painel.h"

#include "common/configuracao.h"
#include "common/navegacao.h"
#include "config.h"
#include "google/envios.h"
#include "menu/avaliacao.h"
#include "menu/creditos.h"
#include "menu/partida.h"
#include "menu/ranking.h"

namespace {

constexpr Millis kEsperaDaSaida = 500ms;
constexpr float kFolga = 6;

void GameSairFim(App& app) {
    app.engine.system.requestExit();
}

void GameSair(App& app) {
    app.engine.media.collectGarbage();
    app.engine.timers.after(kEsperaDaSaida, [&app] { GameSairFim(app); });
}

void abreConfig(Menu& menu) {
    // Calling it disables the buttons at once and returns the callback that enables them again, so
    // whoever holds the menu also gets the means to release it.
    const auto segura = [&menu]() -> Callback {
        desligaBotoesMenu(menu);
        return [&menu] { ligaBotoesMenu(menu); };
    };
    telaConfig(menu.app, {menu.group, menu.btConfig, segura, [&app = menu.app] { voltaAoMenu(app); }});
}

Ref<Button> novoBotaoLargo(Menu& menu, Group& conteudo, int rotulo, Callback acao) {
    return registraBotao(menu, menu.itensMenu,
                         novoBotaoComTexto(menu.app, conteudo,
                                           {.label = menu.app.allTexto[rotulo],
                                            .size = {180, 40},
                                            .font = {kFonteDeTitulos},
                                            .fontSize = 25,
                                            .labelColor = engine::kWhite,
                                            .fill = {0.44F, 0.5F, 0.56F},
                                            .pressedFill = {0.3F, 0.35F, 0.42F},
                                            .onRelease = std::move(acao)}));
}

Ref<Text> novaNota(Menu& menu, Group& grupo, const std::string& texto, float tamanho, float largura) {
    // No position is given: the caller sets it, as empilha and montaBordas do, once the size is
    // known.
    auto nota = newText(grupo, {.text = texto,
                                .font = Font::systemBold(),
                                .fontSize = tamanho * menu.app._Escala,
                                .color = engine::kBlack,
                                .width = largura,
                                .align = engine::Align::Center});
    menu.itensMenu.emplace_back(nota);
    return nota;
}

void montaRolagem(Menu& menu) {
    App& app = menu.app;
    const float borda = menu.tipos.front()->bounds().bottom;
    // Runs from 5 units above the lower edge of the type picture to 25 above the banner.
    const engine::Rect area{-app.ox, borda - 5, app.engine.screen().right, app.topoDoBanner() - 25};
    const auto svAbertura = menu.group.add<engine::ScrollView>(area, 2 * app._Altura);
    Group& conteudo = svAbertura->content();
    conteudo.x = app.ox;  // so that an x means the same inside it as outside

    float fim = montaRanking(menu, conteudo);
    // Puts an object under the one before and moves fim down to its lower edge, so the order of
    // the calls is the order on screen. With fim at 100 and a scale of 2, a folga of 6 sets the
    // top at 112.
    const auto empilha = [&](engine::Object& objeto, float folga) {
        objeto.x = app._CentroX;
        objeto.setTop(fim + folga * app._Escala);
        fim = objeto.bounds().bottom;
    };
    empilha(*novoBotaoLargo(menu, conteudo, texto::kConquistas, [&app] { ShowAchievements(app); }), kFolga);
    empilha(*novoBotaoLargo(menu, conteudo, texto::kComoJogar, [&menu] { acaoComoJogar(menu); }), kFolga);

    const auto btAvaliar = novoBotaoSimples(app, conteudo, "btAvaliar", [&menu] { opAvaliaIni(menu); });
    // Scaled before it is stacked, because empilha works with the button's final height.
    btAvaliar->setScale(0.9F * app._Escala);
    empilha(*registraBotao(menu, menu.itensMenu, btAvaliar), 2 * kFolga);

    empilha(*novaNota(menu, conteudo, app.allTexto[texto::kDesenvolvidoPor], 14, app._Largura - 30), 15);
    empilha(*novaNota(menu, conteudo, std::string(config::developer), 14, app._Largura - 30), 0);
}

void montaBordas(Menu& menu) {
    App& app = menu.app;
    const engine::Rect tela = app.engine.screen();

    const auto btSair = novoBotaoSimples(app, menu.group, "btSair", [&app] { GameSair(app); });
    registraBotao(menu, menu.itensMenu, btSair)->y = app.topoDoBanner() - 30;
    btSair->setRight(tela.right - 10);

    menu.btConfig = novoBotaoConfig(app, menu.group, [&menu] { abreConfig(menu); });
    menu.btSobre = novoBotao(app, menu.group, "btSobre", [&menu] { telaCreditos(menu); });
    // btConfig has to be made first, as its height is taken over here.
    menu.btSobre->y = menu.btConfig->y;
    menu.btSobre->setLeft(tela.left + 5);
    // Entered directly instead of through registraBotao: they are disabled with the other buttons
    // but belong to no block. atualizaItensMenu sets their alpha by name.
    menu.btMenu.insert(menu.btMenu.end(), {menu.btConfig, menu.btSobre});

    const auto txtVersao = novaNota(menu, menu.group, ObtemVersao(app.banco).value_or(""), 11, 0);
    txtVersao->y = app.topoDoBanner() - 35;
    txtVersao->setLeft(tela.left + 10);
}

}  // namespace

void montaPainel(Menu& menu) {
    App& app = menu.app;
    const auto btPontuacao = novoBotaoSimples(app, menu.group, "btRank", [&app] { ShowLeaderboards(app); });
    registraBotao(menu, menu.itensMenu, btPontuacao)->x = app._CentroX;
    btPontuacao->setTop(app.engine.screen().top);

    montaRolagem(menu);
    montaBordas(menu);

    // Marks the game against the clock as new, until the player has had it on show.
    menu.novoItem = novaImagem(app, menu.group, "others/novo.png",
                               {app._CentroX + 150 * app._Escala, menu.tipos.front()->y});
    menu.itensMenu.emplace_back(menu.novoItem);
    // Has to come last: it reaches the badge, the spinner and both corner buttons, which must all
    // exist by then. It also hides the badge again if it has been seen.
    atualizaItensMenu(menu, 1);
}
