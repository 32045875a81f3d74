/*
 * Sends times and achievements to the game services and opens their screens. Without a connection,
 * a time or an achievement is dropped without a message. The callbacks print failures through
 * relataErro, and a time that was accepted also leads back to classificacao.cpp to refresh its
 * board.
 */
#include "google/envios.h"

#include <fmt/format.h>

#include "google/classificacao.h"

namespace {

bool relataErro(App& app, std::string_view prefixo, const Resultado& resultado) {
    if (resultado.failed())
        app.print(fmt::format("{}{} - {}", prefixo, resultado.errorCode, resultado.errorMessage));
    // Tells whether the flag is present, not what it says: a result marked as free of error gives
    // true as well.
    return resultado.isError.has_value();
}

bool AchievementRequestCallback(App& app, const Resultado& resultado) {
    return relataErro(app, "Error Code: ", resultado);
}

}  // namespace

void PostarTempo(App& app, const std::string& codigoPlacar, int segundos, IdMundo idMundo) {
    if (!app.services.games.isConnected()) return;
    app.print("setHighScore publicado");
    // The board takes milliseconds: a time of 95 seconds is sent as 95000.
    const std::chrono::milliseconds pontos = std::chrono::seconds(segundos);
    app.services.games.submitScore(codigoPlacar, pontos.count(), [&app, idMundo](const Resultado& resultado) {
        relataErro(app, " ", resultado);
        // Read again only after success, because before that the board would not yet hold the new
        // time.
        if (resultado.succeeded()) carregaClassificacaoMundo(app, idMundo);
    });
}

void LiberaConquista(App& app, const std::string& codigo) {
    if (!app.services.games.isConnected()) return;
    // The ids that the game holds are Android's.
    app.services.games.unlock(app.isAndroid() ? codigo : "", [&app](const Resultado& resultado) {
        AchievementRequestCallback(app, resultado);
    });
}

void ShowLeaderboards(App& app) {
    if (!app.isAndroid()) return;
    app.print("ShowLeaderboards");
    app.services.games.showLeaderboards({});
}

void ShowAchievements(App& app) {
    if (!app.isAndroid()) return;
    app.services.games.showAchievements(
        [&app](const Resultado& resultado) { ReturnShowAchievements(app, resultado); });
}

bool ReturnShowAchievements(App& app, const Resultado& resultado) {
    return relataErro(app, " ", resultado);
}

bool ReturnShowLeaderboards(App& app, const Resultado& resultado) {
    return ReturnShowAchievements(app, resultado);
}
