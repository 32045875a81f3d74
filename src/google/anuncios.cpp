/*
 * Runs the ad client and decides when a full-screen ad may interrupt the game. iniADS starts the
 * client after a delay; its first good event sets adMobCarregado, without which nothing is loaded,
 * and the start event requests one ad of each kind. An interstitial must pass two gates:
 * propagandaDeFimDeNivel finds it due by level or by scene count, and GameADSMostra then needs the
 * permission in isPropagandaTela, which a timer from armaPropaganda grants.
 */
#include "google/anuncios.h"

#include "config.h"

namespace {

constexpr Millis kEsperaDoCliente = 10s;
constexpr Millis kIntervaloDePropaganda = 180s;

// An interstitial is due every tenth level, and otherwise in the last three of each eight scenes.
constexpr int kNiveisPorPropaganda = 10;
constexpr int kCicloDeAcoes = 8;
constexpr int kAcoesParaPropaganda = 5;

void carrega(App& app, AdKind tipo, std::string_view unidade) {
    if (app.adMobCarregado) app.services.ads.load(tipo, std::string(unidade));
}

void loadBanner(App& app) {
    carrega(app, AdKind::Banner, config::bannerAppID);
}

void loadInterstitial(App& app) {
    carrega(app, AdKind::Interstitial, config::IntersticialAppID);
}

void loadRewardedVideo(App& app) {
    carrega(app, AdKind::RewardedVideo, config::rewardedVideoAppID);
}

void GameADSListener(App& app, const engine::AdNetwork::Event& evento) {
    // The flag is optional: an event that carries none reports neither success nor failure, and
    // changes nothing.
    if (!evento.isError) return;
    if (*evento.isError) {
        app.print("Error, no ad received " + evento.response);
        return;
    }
    app.print("Ah ha! Got one!");
    app.adMobCarregado = true;
    if (evento.phase == engine::AdNetwork::Event::Phase::Init) {
        loadBanner(app);
        loadInterstitial(app);
        loadRewardedVideo(app);
    } else if (!app.adModShow) {
        GameADSMostra(app, AdKind::Banner);
    }
}

void GameADSIni(App& app) {
    if (app.adMobCarregado) return;
    app.services.ads.init(std::string(config::appIdAdmob), /*testMode=*/false,
                          [&app](const auto& evento) { GameADSListener(app, evento); });
}

void habilidaPropaganda(App& app) {
    app.isPropagandaTela = true;
}

}  // namespace

void iniADS(App& app) {
    app.engine.timers.after(kEsperaDoCliente, [&app] { GameADSIni(app); });
}

void GameADSMostra(App& app, AdKind tipo) {
    // The permission is spent by the request, whether or not there is an ad to show.
    if (tipo == AdKind::Interstitial) {
        // Takes the permission and clears it in one step. The next wait starts here too, so a
        // request that finds no ad loaded still costs the full three minutes.
        if (!std::exchange(app.isPropagandaTela, false)) return;
        armaPropaganda(app);
        app.numAcoes = 0;
    }
    if (app.services.ads.isLoaded(tipo)) {
        app.services.ads.show(tipo);
        if (tipo == AdKind::Banner) app.adModShow = true;
        return;
    }
    switch (tipo) {
        case AdKind::Banner: loadBanner(app); break;
        case AdKind::Interstitial: loadInterstitial(app); break;
        case AdKind::RewardedVideo: loadRewardedVideo(app); break;
    }
}

void armaPropaganda(App& app) {
    app.engine.timers.after(kIntervaloDePropaganda, [&app] { habilidaPropaganda(app); });
}

void interacao(App& app) {
    app.numAcoes = (app.numAcoes + 1) % kCicloDeAcoes;
}

void propagandaDeFimDeNivel(App& app, int nivel) {
    // The count runs from 0 to 7, so 5, 6 and 7 qualify. Level 20 is due at any count, level 7
    // with a count of 4 is not.
    const bool devida = nivel % kNiveisPorPropaganda == 0 || app.numAcoes >= kAcoesParaPropaganda;
    if (devida && app.adMobCarregado && !app.pauseAds) GameADSMostra(app, AdKind::Interstitial);
}
