/*
 * Brings the stored worlds in line with the catalogue and gives them their rows for progress and
 * saved games. carregaMundos sends each world either to the upgrade or to registration. Worlds in
 * the old list may be registered without their rows for the game against the clock, which the two
 * one-time steps then add. Most pairs wait until carregaMundoSelecionado is called for their
 * world.
 */
#include "db/catalogue/registro.h"

#include <algorithm>
#include <array>

#include "db/catalogue/atualizacao.h"
#include "db/catalogue/catalogo.h"
#include "db/contadores.h"
#include "db/progresso.h"

namespace {

// A fixed list, not to be extended when the catalogue grows: a world missing from it gets all its
// rows at registration.
constexpr auto kMundosAntigos = std::to_array<std::string_view>(
    {"Música", "Notas Musicais II", "Números Romanos", "Números", "Letras", "Placas I", "Placas II",
     "Frutas I", "Frutas II", "Olimpíada I", "Animais I", "Insetos I", "Paralimpíada I", "Esporte I",
     "Números II", "Animais II", "Animais III", "Treinamento"});

void incluiProgresso(Banco& banco, IdMundo id, TipoJogo tipo) {
    IncluiMundoJogador(banco, kJogador, id, tipo, 1, 0);
}

void incluiJogoSalvo(Banco& banco, IdMundo id) {
    IncluiJogoSalvo(banco, kJogador, id, TipoJogo::ContraOTempo, {});
}

bool antigosTemProgresso(Banco& banco) {
    return ObtemDataUltimoAcesso(banco).has_value();
}

// "Música" stands for the whole list, as the step that adds these rows covers all of it.
bool antigosTemJogoSalvo(Banco& banco) {
    return ObtemJogoSalvo(banco, ObtemMundo(banco, "Música"), TipoJogo::ContraOTempo).has_value();
}

void registra(Banco& banco, const Mundo& mundo) {
    IncluiMundo(banco, mundo.nome, mundo.levelMax);
    // The row id is read back because the other tables refer to the world by it.
    const IdMundo id = ObtemMundo(banco, mundo.nome);
    if (mundo.paresNoRegistro) IncluiItensMundo(banco, id, 1, mundo.pares);
    incluiProgresso(banco, id, TipoJogo::UmJogador);
    incluiProgresso(banco, id, TipoJogo::ContraComputador);

    // An old world leaves these rows to the one-time steps, unless the file is already past them.
    const bool novo = std::ranges::count(kMundosAntigos, mundo.nome) == 0;
    if (novo || antigosTemProgresso(banco)) incluiProgresso(banco, id, TipoJogo::ContraOTempo);
    if (novo || antigosTemJogoSalvo(banco)) incluiJogoSalvo(banco, id);
}

}  // namespace

void carregaMundos(Banco& banco) {
    for (const Mundo& mundo : catalogo()) {
        if (ObtemMundo(banco, mundo.nome)) {
            atualizaMundoExistente(banco, mundo);
        } else {
            registra(banco, mundo);
            aposRegistro(banco, mundo);
        }
    }
}

void garanteNiveisDosMundos(Banco& banco) {
    for (const Mundo& mundo : catalogo()) {
        const IdMundo id = ObtemMundo(banco, mundo.nome);
        // A missing value counts as 0, so NULL, text, zero and negative numbers are all replaced,
        // while a world that is not stored is left out.
        if (id && ObtemMaxNivelMundo(banco, id).value_or(0) < 1)
            AtualizaMaxNivelMundo(banco, id, mundo.levelMax);
    }
}

// Makes no test of its own, unlike the step for saved games, so the caller must see to it that it
// runs once.
void incluiProgressoDosMundosAntigos(Banco& banco) {
    for (const auto nome : kMundosAntigos)
        incluiProgresso(banco, ObtemMundo(banco, nome), TipoJogo::ContraOTempo);
}

void incluiJogosSalvosDosMundosAntigos(Banco& banco) {
    if (antigosTemJogoSalvo(banco)) return;
    for (const auto nome : kMundosAntigos) incluiJogoSalvo(banco, ObtemMundo(banco, nome));
}

bool carregaMundoSelecionado(Banco& banco, std::string_view nome) {
    const Mundo* mundo = buscaNoCatalogo(nome);
    const IdMundo id = ObtemMundo(banco, nome);
    // The null test has to come before the member is read. Counting here spares a world that
    // already has its pairs the write lock.
    if (mundo == nullptr || mundo->paresNoRegistro || !id || VerificaItensMundo(banco, id) > 0) return false;

    bool incluiu = false;
    const bool gravou = transacao(banco, [&] {
        // Counted again under the lock: another copy of the game may have been quicker.
        incluiu = VerificaItensMundo(banco, id) == 0;
        if (incluiu) IncluiItensMundo(banco, id, 1, mundo->pares);
    });
    // Both are needed: the pairs may have been added inside the transaction and still be lost when
    // it fails to commit.
    return gravou && incluiu;
}
