/*
 * Moves the run between scenes. The first is entered directly, and later changes go through
 * trocaCena, which clears away the old scene first.
 */
#include "common/navegacao.h"

#include <charconv>

#include "common/musica.h"

namespace {

constexpr double kPrimeiraVersaoImersiva = 4.4;

// A version that is no number is taken to be a recent one.
bool temModoImersivo(std::string_view versao) {
    // Uncut, "4.3.1" would leave ".1" unread and pass for a recent version; cut to "4.3" it counts
    // as old.
    versao = versao.substr(0, 3);
    double numero = 0;
    const auto [fim, erro] = std::from_chars(versao.begin(), versao.end(), numero);
    return erro != std::errc() || fim != versao.end() || !(numero < kPrimeiraVersaoImersiva);
}

}  // namespace

void iniTelaAbertura(App& app) {
    app.engine.scenes.goTo(kTelaAbertura);
}

void trocaCena(App& app, const std::string& nome) {
    // Cancelled before the scene goes, since transition callbacks can hold its objects by
    // reference.
    app.engine.transitions.cancelAll();
    app.engine.scenes.removeScene();
    app.engine.timers.resumeAll();
    app.engine.scenes.goTo(nome);
}

void voltaAoMenu(App& app) {
    trocaCena(app, kTelaAbertura);
    // Set first, because tocaMusica does nothing while this is false.
    app.liberaMusica = true;
    tocaMusica(app);
}

void aplicaTelaCheia(App& app) {
    if (!app.isAndroid()) return;
    engine::System& sistema = app.engine.system;
    sistema.setSystemUi(temModoImersivo(sistema.info().platformVersion) ? engine::SystemUi::ImmersiveSticky
                                                                        : engine::SystemUi::LowProfile);
}
