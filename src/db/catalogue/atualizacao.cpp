/*
 * Brings worlds stored in an older form up to the catalogue's, recognising each form by what the
 * file holds. Wrong or outdated pairs are replaced first, then the highest level and the player's
 * levels are stretched to the new scale. A change removes the mark it was found by, so a second
 * run finds nothing to do.
 */
#include "db/catalogue/atualizacao.h"

#include <array>

#include "db/progresso.h"

namespace {

struct EsquemaAntigo {
    std::string_view nome;
    int levelMax;
};

// These worlds once had about half their levels. "Letras" thus ends with 25 levels, where a fresh file
// has 15.
constexpr auto kEsquemasAntigos = std::to_array<EsquemaAntigo>({
    {"Música", 9},
    {"Notas Musicais II", 6},
    {"Números Romanos", 10},
    {"Números", 10},
    {"Letras", 13},
    {"Placas I", 20},
    {"Placas II", 26},
    {"Frutas I", 12},
    {"Frutas II", 12},
    {"Olimpíada I", 20},
});

constexpr int kNivelDoTrezeCorrigido = 6;

// Spreads the old levels over the new scale and keeps level 1 in place: 1 stays 1, 2 becomes 3,
// and the old top level 9 of "Música" becomes 17.
constexpr int nivelNovo(int antigo) {
    return 2 * antigo - 1;
}

void atualizaNiveis(Banco& banco, const EsquemaAntigo& antigo) {
    const IdMundo id = ObtemMundo(banco, antigo.nome);
    // The old maximum is the mark of the old form. Without this test a second run would stretch
    // the levels again, 17 to 33.
    if (ObtemMaxNivelMundo(banco, id) != antigo.levelMax) return;
    AtualizaMaxNivelMundo(banco, id, nivelNovo(antigo.levelMax));
    for (const TipoJogo tipo : {TipoJogo::UmJogador, TipoJogo::ContraComputador}) {
        const int nivel = ObtemNivelMundoJogador(banco, antigo.nome, tipo).value_or(1);
        if (nivel <= 1) continue;
        // The call writes level and time together, so the stored time is read and passed back to
        // keep it.
        AlteraMundoJogador(banco, kJogador, id, tipo, nivelNovo(nivel),
                           buscaTempo(banco, kJogador, id, tipo).value_or(0));
    }
}

void trocaPares(Banco& banco, const Mundo& mundo) {
    const IdMundo id = ObtemMundo(banco, mundo.nome);
    ApagaItensMundo(banco, id);
    IncluiItensMundo(banco, id, 1, mundo.pares);
}

// "XII" belongs to 12. The right pair is added only if it is not stored yet, so that it does not
// appear twice.
void corrigeTreze(Banco& banco, IdMundo id) {
    ApagaItemMundo(banco, id, "13", "XII");
    if (!existePar(banco, "13", "XIII")) IncluiItensMundo(banco, id, kNivelDoTrezeCorrigido, "13", "XIII");
}

}  // namespace

void atualizaMundoExistente(Banco& banco, const Mundo& mundo) {
    // The sounds were once paired with ciphers instead of the notes' names.
    if (mundo.nome == "Notas Musicais II" && ObtemNotaItensMundo(banco, "sounds/C.mp3") == "C") {
        trocaPares(banco, mundo);
    }
    if (mundo.nome == "Números Romanos" && existePar(banco, "13", "XII")) {
        corrigeTreze(banco, ObtemMundo(banco, mundo.nome));
    }
    for (const EsquemaAntigo& antigo : kEsquemasAntigos) {
        if (antigo.nome == mundo.nome) atualizaNiveis(banco, antigo);
    }
}

// In a fresh file "Números Romanos" is registered before "Números", so the look-up finds nothing
// and no pairs are swapped. This depends on the order of the catalogue.
void aposRegistro(Banco& banco, const Mundo& mundo) {
    // "Números" had other pairs before the Roman numerals became a world.
    if (mundo.nome == "Números Romanos" && ObtemMundo(banco, "Números"))
        trocaPares(banco, *buscaNoCatalogo("Números"));
}
