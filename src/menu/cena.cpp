/*
 * Builds the opening menu: background and logo first, then the buttons, timers and daily check in
 * `MostraBotoes`. While `carregaLogo` is unset, the logo rises for a second and its completion
 * callback calls `MostraBotoes`; afterwards the call is made at once, inside `montaLogo`. The
 * first `MostraBotoes` also opens the bank, which settles the language and has the services
 * started through a callback. Steps placed after `montaLogo` must therefore work whether the bank
 * is open yet or not.
 */
#include "menu/cena.h"

#include <fmt/format.h>

#include "common/efeitos.h"
#include "common/musica.h"
#include "common/navegacao.h"
#include "common/notificacoes.h"
#include "engine/widgets/alert.h"
#include "google/anuncios.h"
#include "google/classificacao.h"
#include "menu/avaliacao.h"
#include "menu/fundo.h"
#include "menu/painel.h"
#include "menu/ranking.h"
#include "menu/seletor.h"

namespace {

constexpr Millis kSubidaDoLogo = 1s;
constexpr Millis kTrocaDoFundo = 3s;
constexpr Millis kVibracaoDoLogo = 6s;
constexpr int kBonusDiario = 10;

constexpr Traducao kTituloDoDano{"Progresso danificado", "Progreso dañado", "Damaged progress"};
constexpr Traducao kTextoDoDano{
    "Não foi possível ler o progresso salvo, e o jogo recomeçou do início. O arquivo foi guardado como ",
    "No se pudo leer el progreso guardado, y el juego ha empezado de nuevo. El archivo se conserva como ",
    "The saved progress could not be read, so the game has started afresh. The file was kept as "};

// Handed to `IniciaDB` as a callback. It takes away the notice that `criaTelaAbertura` shows while
// the bank is not yet open.
void iniciaServicos(Menu& menu) {
    App& app = menu.app;
    menu.textoBase.remove();
    // A result may arrive under any later menu, or none.
    app.aoMudarClassificacao = [&app] {
        if (auto* atual = app.engine.scenes.state<Menu>()) atualizaRank(*atual);
    };
    iniADS(app);
    gpgsGameNetworkSetup(app);
}

// From here on the stored language wins over the device's.
void abreBanco(Menu& menu) {
    App& app = menu.app;
    const auto danificado = IniciaDB(app.banco, app.engine.system.info().documents, app.setLanguage,
                                     [&] { iniciaServicos(menu); });

    // A missing or empty code means that no language has been stored, so the current one is
    // written for the next start.
    if (const auto codigo = ObtemLingua(app.banco); codigo && !codigo->empty()) {
        app.setLanguage = linguaDoCodigo(*codigo);
    } else {
        AtualizaLingua(app.banco, app.setLanguage);
    }
    // Texts and notifications depend on the language, so they are refreshed once it is settled.
    atualizaTexto(app);
    atualizaNotificacoes(app);

    // Comes last, so that the alert appears in the language just read from the bank.
    if (danificado) {
        showAlert(app.engine, {.title = kTituloDoDano[app.setLanguage],
                               .text = kTextoDoDano[app.setLanguage] + danificado->filename().string()});
    }
}

// Stored files hold dates and times as their numbers' digits in a row, without leading zeros.
int chave(int a, int b, int c) {
    return std::stoi(fmt::format("{}{}{}", a, b, c));
}

// The first menu of each new day brings seconds for the bank; later ones may ask for a rating.
// The very first menu of all only notes that it has been.
void verificaDia(Menu& menu) {
    Banco& banco = menu.app.banco;
    const std::tm agora = menu.app.engine.localTime();
    const int hoje = chave(agora.tm_year + 1900, agora.tm_mon + 1, agora.tm_mday);
    const int hora = chave(agora.tm_hour, agora.tm_min, agora.tm_sec);

    const auto ultimo = ObtemDataUltimoAcesso(banco);
    if (ultimo == hoje) {
        if (devePedirAvaliacao(banco)) opAvalia(menu);
    } else if (ultimo == 0) {
        // Stores 1, which matches no real date, so the next menu takes the branch below and gives
        // the bonus even on the same day.
        AtualizaUltimoAcesso(banco, 1, hora);
    } else {
        // One transaction for both, so that the bonus is not kept without the date that stops it
        // from being given again.
        transacao(banco, [&] {
            AdicionaTempoExtra(banco, kBonusDiario);
            AtualizaUltimoAcesso(banco, hoje, hora);
        });
    }
}

void vibraFigura(Menu& menu) {
    VibraImagem(*menu.gameTitle, 100ms, 5);
}

void MostraBotoes(Menu& menu) {
    App& app = menu.app;
    try {
        if (!app.banco.isIniDB()) abreBanco(menu);
    } catch (const ErroDeInicio& erro) {
        // Without a bank nothing further is set up: the buttons, the timers and the daily check
        // are skipped.
        app.engine.system.abort(erro.what());
        return;
    }
    iniciaMusica(app);
    selecaoMundos(menu);
    montaPainel(menu);
    carregaLadrilhos(app);
    app.engine.timers.every(
        kTrocaDoFundo, [&menu] { fundo(menu); }, &menu.group);
    app.engine.timers.every(
        kVibracaoDoLogo, [&menu] { vibraFigura(menu); }, &menu.group);
    // Last, because it may open the rating overlay, which folds away the menu built above.
    verificaDia(menu);
}

// Animates from the given height, a tenth of the scale and full transparency to the state that the
// image already has, so the image must be in its final place before the call.
void sobe(App& app, Image& imagem, float desde, Callback aoChegar) {
    const float pequena = app._Escala / 10;
    app.engine.transitions.from(imagem, {.time = kSubidaDoLogo,
                                         .y = desde,
                                         .xScale = pequena,
                                         .yScale = pequena,
                                         .alpha = 0,
                                         .onComplete = std::move(aoChegar)});
}

void montaLogo(Menu& menu) {
    App& app = menu.app;
    const float altura = app._Altura / 5 - app.oy;
    menu.gameTitle =
        novaImagem(app, menu.group, "others/gameTitle.png", {app._Largura / 4 - app.ox, altura - 30});
    const auto gameTitleName = novaImagem(app, menu.group, "others/" + app.allTexto[texto::kImgTitulo],
                                          {0.7F * app._Largura - app.ox, altura});
    // `std::exchange` gives the old flag and sets it in one step, so the rise is played once for
    // as long as `carregaLogo` stays set.
    if (std::exchange(app.carregaLogo, true)) {
        MostraBotoes(menu);
        return;
    }
    // Of the two rising images, just this one carries the callback; with both, the buttons would
    // be built twice.
    sobe(app, *menu.gameTitle, app._Altura - 30, [&menu] { MostraBotoes(menu); });
    sobe(app, *gameTitleName, app._Altura, {});
}

}  // namespace

void criaTelaAbertura(Menu& menu) {
    App& app = menu.app;
    aplicaTelaCheia(app);
    app.adModShow = false;
    // Set before `montaLogo`, which may get as far as `iniciaMusica` before it returns.
    app.liberaMusica = true;
    fundo(menu);
    montaLogo(menu);

    // Still closed when the logo is rising, since the bank opens on its arrival. When the rise was
    // skipped, `MostraBotoes` has already run and the notice is normally not needed.
    if (!app.banco.isIniDB()) {
        menu.textoBase = newText(menu.group, {.text = app.allTexto[texto::kAtualizandoBase],
                                              .at = {app._CentroX, app.engine.screen().bottom - 20},
                                              .font = Font::systemBold(),
                                              .fontSize = 13,
                                              .color = engine::kBlack,
                                              .width = app._Largura,
                                              .align = engine::Align::Center});
    }
    // `adModShow` was cleared above, so a new menu asks for the banner again unless it has been
    // set in the meantime.
    if (app.adMobCarregado && !app.adModShow) {
        GameADSMostra(app, AdKind::Banner);
        app.adModShow = true;
    }
    interacao(app);
}
