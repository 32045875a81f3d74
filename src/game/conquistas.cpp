/*
 * Records a finished world against the goals of its game type and unlocks those it completes. The
 * goals sit in one table; the counts are kept in the database under each goal's name. All counting
 * happens in one transaction, and the unlocks follow once that is done.
 */
#include "game/conquistas.h"

#include "google/envios.h"

namespace {

struct Conquista {
    std::string_view registro;
    std::optional<TipoJogo> tipo;  // none: the training, which counts for nothing else
    int meta;
};

constexpr auto kConquistas = std::to_array<Conquista>({
    {"Treino", std::nullopt, 1},
    {"Um Mundo", TipoJogo::UmJogador, 1},
    {"Quatro Mundos", TipoJogo::UmJogador, 4},
    {"Todos os Mundos", TipoJogo::UmJogador, 8},
    {"Jogador x Computador", TipoJogo::ContraComputador, 8},
    {"Um Mundo Contra o Tempo", TipoJogo::ContraOTempo, 1},
});

// Whether counting this world reaches the goal. A world counts once, and none counts past the goal.
bool conta(Banco& banco, const Conquista& conquista, IdMundo idMundo) {
    const int contados = ContaPontosConquista(banco, conquista.registro);
    if (contados >= conquista.meta || BuscaPontosConquista(banco, conquista.registro, idMundo)) return false;
    IncluiPontosConquista(banco, conquista.registro, idMundo);
    // contados was read before the insertion, so this world is added by hand. With a goal of 4 and
    // 3 stored, 3 + 1 == 4 reports the win.
    return contados + 1 == conquista.meta;
}

}  // namespace

void AtualizaConquista(App& app) {
    const IdMundo idMundo = ObtemIdMundos(app.banco, app.opcaoMundo);
    const auto tipo = app.opcaoMundo == kTreinamento ? std::nullopt : std::optional(app.posTipos);

    std::vector<std::string_view> ganhas;
    transacao(app.banco, [&] {
        for (const Conquista& conquista : kConquistas) {
            if (conquista.tipo == tipo && conta(app.banco, conquista, idMundo))
                ganhas.push_back(conquista.registro);
        }
    });
    // A goal without a stored code is skipped, though its world stays counted.
    for (std::string_view registro : ganhas) {
        if (const auto codigo = ObtemCodConquista(app.banco, registro)) LiberaConquista(app, *codigo);
    }
}
