/*
 * Connects to the game services and fills listaClassificacao with the best times of each world.
 * Both ways in, gpgsGameNetworkSetup and GpgsInitCallback, lead to armaPasso once the player is
 * connected. From there a timer chain asks for one board per step, with classificacao_ind as its
 * shared position, and does not wait for the answers. Each answer arrives on its own in
 * recebePlacar, which updates the cache and tells whoever listens.
 */
#include "google/classificacao.h"

#include <fmt/format.h>

#include "table.h"
#include "texts/carrossel.h"

namespace {

constexpr Millis kPasso = 200ms;
constexpr int kColocacoes = 3;

// The menu's order, but for the newest World Cup, whose board is read last.
constexpr auto kPlacares = [] {
    auto mundos = kCarrossel;
    auto* catar = std::ranges::find(mundos, "Copa do Mundo Catar", &MundoDoMenu::mundo);
    // Moves the found entry to the end and closes the gap: A, X, B, C becomes A, B, C, X. This
    // runs at compile time, so a name that is not in the menu stops the build.
    std::rotate(catar, catar + 1, mundos.end());
    return mundos;
}();

void recebePlacar(App& app, std::string_view mundo, const Resultado& resultado) {
    if (!resultado.succeeded()) return;
    app.placarRespondeu = true;

    std::vector<Colocacao> melhores;
    for (const auto& entrada : resultado.scores) {
        if (melhores.size() < kColocacoes)
            melhores.push_back({entrada.formatted, entrada.rank, entrada.player});
    }
    const IdMundo id = ObtemIdMundos(app.banco, mundo);
    // An empty board leaves the cached times as they were. The listener below is called all the
    // same, since placarRespondeu has changed.
    if (id && !melhores.empty()) app.listaClassificacao[*id] = std::move(melhores);
    if (app.aoMudarClassificacao) app.aoMudarClassificacao();
}

void pedePlacar(App& app, std::string_view mundo) {
    const auto codigo = BuscaCodigoPlacar(app.banco, ObtemIdMundos(app.banco, mundo));
    if (!codigo) return;
    // The callback keeps only a view of the name, which must outlive the request. Both callers
    // pass names from the constant kPlacares.
    app.services.games.loadTopScores(*codigo, kColocacoes, [&app, mundo](const Resultado& resultado) {
        recebePlacar(app, mundo, resultado);
    });
}

// Asking for the list of boards only makes the client refresh it.
void resultLoad(const Resultado& /*resultado*/) {}

void carregaClassificacao(App& app);

void armaPasso(App& app) {
    app.engine.timers.after(kPasso, [&app] { carregaClassificacao(app); });
}

void carregaClassificacao(App& app) {
    // Counted up before use, so steps run from 1 and the table index is one less. With three
    // boards, steps 1 and 2 arm the next one, step 3 does not, and a further call would get 4 and
    // return.
    const auto passo = static_cast<size_t>(++app.classificacao_ind);
    app.print(fmt::format("carregaClassificacao {}", passo));
    if (passo > kPlacares.size()) return;
    if (passo == 1) app.services.games.loadBoards(resultLoad);
    pedePlacar(app, kPlacares.at(passo - 1).mundo);
    if (passo < kPlacares.size()) armaPasso(app);
}

void GameNetworkLoginCallback(App& app, const Resultado& relatorio) {
    if (!relatorio.isConnected) return;
    app.print("Carregando gameNetwork - Fim");
    armaPasso(app);
}

engine::GameServices::Listener aoConectar(App& app) {
    return [&app](const Resultado& relatorio) { GameNetworkLoginCallback(app, relatorio); };
}

void gpgsGameNetworkSetup2(App& app) {
    app.print("GPGS isConnected");
    app.services.games.askIsConnected(aoConectar(app));
}

void carregaClassificacaoIni(App& app) {
    app.print("carregaClassificacaoIni");
}

}  // namespace

void gpgsGameNetworkSetup(App& app) {
    app.print("GPGS INI");
    app.services.games.init({});
    app.engine.timers.after(kPasso, [&app] { gpgsGameNetworkSetup2(app); });
}

void carregaClassificacaoMundo(App& app, IdMundo idMundo) {
    const auto* placar = std::ranges::find_if(kPlacares, [&](const MundoDoMenu& item) {
        // Without the check on idMundo, an empty id could match a world whose own lookup comes
        // back empty.
        return idMundo && ObtemMundo(app.banco, item.mundo) == idMundo;
    });
    if (placar != kPlacares.end()) pedePlacar(app, placar->mundo);
}

void GpgsInitCallback(App& app, const Resultado& resultado) {
    if (resultado.failed()) app.print(std::to_string(resultado.errorCode));
    if (!resultado.succeeded()) return;

    if (!app.services.games.isConnected()) {
        app.services.games.signIn(aoConectar(app));
    } else if (app.classificacao_ind == 0) {
        carregaClassificacaoIni(app);
        armaPasso(app);
    }
}

bool GameNetworkSetup(App& app) {
    if (app.isAndroid()) app.print("Carregando gameNetwork - Ini");
    return true;
}

void LoadLocalPlayerCallback(App& app, const Resultado& resultado) {
    app.print("Carregando jogador - Ini");
    if (resultado.succeeded()) app.playerName = resultado.playerName;
    app.print("Carregando jogador - Fim");
}

void resultPlacares(App& app, const Resultado& resultado) {
    if (!resultado.succeeded()) return;
    for (const std::string& placar : resultado.boards) {
        print_r(placar, [&app](const std::string& linha) { app.print(linha); });
    }
}
