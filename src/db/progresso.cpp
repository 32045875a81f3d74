/*
 * Keeps the player's level and time in JogadorMundos and the saved games in jogoSalvo. Values are
 * bound by comChave, which puts the row's key in front, so what a statement writes starts at ?4.
 * The inserts look for the row first through falta, while the updates rely on one being there
 * already. recomecaMundo combines two of the updates in one transaction.
 */
#include "db/progresso.h"

#include "db/conexao.h"
#include "db/mundos.h"

// Every statement here takes the row's key first: ?1 the player, ?2 the world, ?3 the game type.
namespace {

// It is appended straight to a statement, so the leading space is needed. The numbered places let
// the key be bound first although this clause comes last, as in SET nivel = ?4 WHERE idJogador =
// ?1.
const std::string kDaChave = " WHERE idJogador = ?1 AND idMundo = ?2 AND tipoMundo = ?3";

// The values given move up by three: {nivel, tempo} becomes {idJogador, idMundo, tipo, nivel,
// tempo}, so nivel lands on ?4 and tempo on ?5.
Parametros comChave(int idJogador, IdMundo idMundo, TipoJogo tipo, Parametros valores = {}) {
    valores.insert(valores.begin(), {idJogador, idMundo, static_cast<int>(tipo)});
    return valores;
}

// A null world counts as not missing, which keeps the inserts from adding a row for it. The table
// name is joined into the text because SQL cannot bind one; the callers pass literals.
bool falta(Banco& banco, const std::string& tabela, int idJogador, IdMundo idMundo, TipoJogo tipo) {
    return idMundo &&
           !leInteiro(banco, "SELECT 1 FROM " + tabela + kDaChave, comChave(idJogador, idMundo, tipo));
}

// The order must match ?4 to ?8 in both the INSERT and the UPDATE of jogoSalvo.
Parametros valoresDe(const JogoSalvo& jogo) {
    return {jogo.nivel, jogo.tempo, jogo.tempoExtra, jogo.cartas, jogo.carregar};
}

}  // namespace

void IncluiMundoJogador(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, int nivel, int tempo) {
    if (!falta(banco, "JogadorMundos", idJogador, idMundo, tipo)) return;
    executa(
        banco,
        "INSERT INTO JogadorMundos (idJogador, idMundo, tipoMundo, nivel, tempo) VALUES (?1, ?2, ?3, ?4, ?5)",
        comChave(idJogador, idMundo, tipo, {nivel, tempo}));
}

void AlteraMundoJogador(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, int nivel, int tempo) {
    executa(banco, "UPDATE JogadorMundos SET nivel = ?4, tempo = ?5" + kDaChave,
            comChave(idJogador, idMundo, tipo, {nivel, tempo}));
}

std::optional<int> ObtemNivelMundoJogador(Banco& banco, std::string_view nome, TipoJogo tipo) {
    const IdMundo idMundo = ObtemMundo(banco, nome);
    if (!idMundo) return 0;
    return leInteiro(banco, "SELECT nivel FROM JogadorMundos" + kDaChave, comChave(kJogador, idMundo, tipo));
}

std::optional<int> buscaTempo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo) {
    return leInteiro(banco, "SELECT tempo FROM JogadorMundos" + kDaChave, comChave(idJogador, idMundo, tipo));
}

void IncluiJogoSalvo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, const JogoSalvo& jogo) {
    if (!falta(banco, "jogoSalvo", idJogador, idMundo, tipo)) return;
    executa(
        banco,
        "INSERT INTO jogoSalvo (idJogador, idMundo, tipoMundo, nivel, tempo, tempoExtra, cartas, carregar) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
        comChave(idJogador, idMundo, tipo, valoresDe(jogo)));
}

void AlteraJogoSalvo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, const JogoSalvo& jogo) {
    executa(
        banco,
        "UPDATE jogoSalvo SET nivel = ?4, tempo = ?5, tempoExtra = ?6, cartas = ?7, carregar = ?8" + kDaChave,
        comChave(idJogador, idMundo, tipo, valoresDe(jogo)));
}

void AlteraTempoExtraJogoSalvo(Banco& banco, int idJogador, IdMundo idMundo, TipoJogo tipo, int tempoExtra) {
    executa(banco, "UPDATE jogoSalvo SET tempoExtra = ?4" + kDaChave,
            comChave(idJogador, idMundo, tipo, {tempoExtra}));
}

std::optional<JogoSalvo> ObtemJogoSalvo(Banco& banco, IdMundo idMundo, TipoJogo tipo) {
    std::optional<JogoSalvo> jogo;
    executa(banco, "SELECT nivel, tempo, tempoExtra, cartas, carregar FROM jogoSalvo" + kDaChave + " LIMIT 1",
            comChave(kJogador, idMundo, tipo), [&](const Linha& linha) {
                const auto nivel = linha.inteiro(0);
                const auto tempo = linha.inteiro(1);
                const auto tempoExtra = linha.inteiro(2);
                const auto cartas = linha.inteiro(3);
                const auto carregar = linha.texto(4);
                // These tests ask whether each value could be read, not whether it is zero, so a
                // game with tempo 0 still loads.
                if (nivel && tempo && tempoExtra && cartas && carregar) {
                    jogo = {*nivel, *tempo, *tempoExtra, *cartas, *carregar};
                }
            });
    return jogo;
}

void recomecaMundo(Banco& banco, IdMundo idMundo, TipoJogo tipo) {
    // Both rows go back together, so the level cannot be reset while the old saved game stays. The
    // {} stands for a default JogoSalvo: level 1, zeros and "false".
    transacao(banco, [&] {
        AlteraMundoJogador(banco, kJogador, idMundo, tipo, 1, 0);
        if (tipo == TipoJogo::ContraOTempo) AlteraJogoSalvo(banco, kJogador, idMundo, tipo, {});
    });
}
