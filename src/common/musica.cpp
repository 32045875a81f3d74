/*
 * Plays the background music as a chain on one channel, where the end of each track starts the
 * next through trocaMusica. preparaMusica comes first, to reserve the channel; iniciaMusica starts
 * the chain once, and later calls just resume it.
 */
#include "common/musica.h"

#include <fmt/format.h>

namespace {

constexpr int kFaixas = 10;
constexpr int kFaixasDeAbertura = 4;

bool acrescentaFaixa(engine::Audio& audio, std::vector<engine::Sound>& faixas, int numero) {
    const auto faixa =
        audio.load(fmt::format("sounds/sdBackground{}.mp3", numero), engine::Sound::Kind::Stream);
    if (faixa) faixas.push_back(*faixa);
    return faixa.has_value();
}

void trocaMusica(App& app, bool completa);

void tocaFaixa(App& app, const engine::Sound& faixa) {
    app.engine.audio.play(faixa, App::sdBackgroundChannel,
                          [&app](bool completa) { trocaMusica(app, completa); });
}

// The tracks play in order, each loaded while the one before it plays; once all are there, at random.
void trocaMusica(App& app, bool completa) {
    // A track that was cut off must not start another one.
    if (!completa) return;
    auto& faixas = app.sdBackgrounds;
    if (std::ssize(faixas) >= app.ultimaMusica) {
        tocaFaixa(app, faixas[app.engine.random.index(faixas.size())]);
        return;
    }
    tocaFaixa(app, faixas.back());
    // The first pass plays file 2 and loads file 3 for the next. A file that fails to load lowers
    // the total, so the list can still become complete and the random choice begin.
    if (!acrescentaFaixa(app.engine.audio, faixas, app.proximaMusica++)) --app.ultimaMusica;
}

}  // namespace

void preparaMusica(App& app) {
    app.engine.audio.reserveChannels(App::sdBackgroundChannel);
    acrescentaFaixa(app.engine.audio, app.sdBackgrounds, app.engine.random.between(1, kFaixasDeAbertura));
}

void iniciaMusica(App& app) {
    if (std::exchange(app.iniciaMusicas, true)) {
        tocaMusica(app);
        return;
    }
    acrescentaFaixa(app.engine.audio, app.sdBackgrounds, 2);
    if (app.sdBackgrounds.empty()) return;
    tocaFaixa(app, app.sdBackgrounds.front());
    // The track is started and then paused, so that a later tocaMusica has something on the
    // channel to resume.
    if (ObtemSomMusicaAtual(app.banco) != 1) paraMusica(app);
}

void paraMusica(App& app) {
    app.engine.audio.pause(App::sdBackgroundChannel);
}

void tocaMusica(App& app) {
    if (app.liberaMusica && ObtemSomMusicaAtual(app.banco) == 1)
        app.engine.audio.resume(App::sdBackgroundChannel);
}

std::vector<engine::Sound> carregaMusicas(engine::Audio& audio) {
    std::vector<engine::Sound> faixas;
    for (int numero = 1; numero <= kFaixas; ++numero) acrescentaFaixa(audio, faixas, numero);
    return faixas;
}

void cancelaMusica(engine::Audio& audio, std::optional<int> myAudio) {
    if (myAudio) audio.stop(*myAudio);
}

void muteResumeSound(engine::Audio& audio, engine::Object& iconeComSom, engine::Object& iconeSemSom) {
    // The icons below read the volume just set: at 1 the first has alpha 1 and the second 0.
    audio.setVolume(audio.volume() > 0 ? 0 : 1);
    iconeComSom.alpha = audio.volume();
    iconeSemSom.alpha = 1 - audio.volume();
}
