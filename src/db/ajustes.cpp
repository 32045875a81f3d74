/*
 * Reads and writes the player's settings as columns of the table Jogador. No statement has a WHERE
 * clause, so a read takes the first row and an update changes all rows, which suits a table with a
 * single row. An update adds no row, so with an empty table a setting is not kept.
 */
#include "db/ajustes.h"

#include "db/conexao.h"

std::optional<int> ObtemSomMusicaAtual(Banco& banco) {
    return leInteiro(banco, "SELECT somMusica FROM Jogador");
}

void AtualizaSomMusica(Banco& banco, int ligado) {
    executa(banco, "UPDATE Jogador SET somMusica = ?", {ligado});
}

std::optional<int> ObtemSomJogoAtual(Banco& banco) {
    return leInteiro(banco, "SELECT somJogo FROM Jogador");
}

void AtualizaSomJogo(Banco& banco, int ligado) {
    executa(banco, "UPDATE Jogador SET somJogo = ?", {ligado});
}

int ObtemAtivaNotifi(Banco& banco) {
    return leInteiro(banco, "SELECT ativaNoti FROM Jogador").value_or(1);
}

void AtualizaAtivaNoti(Banco& banco, int ligado) {
    executa(banco, "UPDATE Jogador SET ativaNoti = ?", {ligado});
}

std::optional<std::string> ObtemLingua(Banco& banco) {
    return leTexto(banco, "SELECT lingua FROM Jogador");
}

void AtualizaLingua(Banco& banco, Lingua lingua) {
    executa(banco, "UPDATE Jogador SET lingua = ?", {codigoDaLingua(lingua)});
}
