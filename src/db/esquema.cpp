#include "db/esquema.h"

#include <fmt/core.h>

#include "db/conexao.h"

// Players' files have these names, orders and declared types, so none may change. STRING gives a column
// numeric affinity: a content made of digits is stored as an integer, and still equals its text.
namespace {

void criaTabela(Banco& banco, std::string_view nome, std::string_view colunas) {
    executa(banco, fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", nome, colunas));
}

void criaTabelaComId(Banco& banco, std::string_view nome, std::string_view colunas) {
    criaTabela(banco, nome, fmt::format("id INTEGER PRIMARY KEY autoincrement, {}", colunas));
}

void criaIndiceDosItens(Banco& banco, std::string_view nome, std::string_view colunas) {
    executa(banco, fmt::format("CREATE INDEX IF NOT EXISTS {} ON tbItensMundo ({})", nome, colunas));
}

void acrescentaAoJogador(Banco& banco, std::string_view coluna, std::string_view tipo) {
    if (leInteiro(banco, "SELECT 1 FROM pragma_table_info('Jogador') WHERE name LIKE ?", {coluna})) return;
    executa(banco, fmt::format("ALTER TABLE Jogador ADD COLUMN {} {}", coluna, tipo));
}

}  // namespace

void criaEsquema(Banco& banco) {
    criaTabelaComId(banco, "Jogador", "nome STRING, somMusica INTEGER, somJogo INTEGER");
    acrescentaAoJogador(banco, "ativaNoti", "INTEGER");
    acrescentaAoJogador(banco, "lingua", "STRING");
    criaTabelaComId(banco, "JogadorMundos",
                    "idJogador INTEGER, idMundo INTEGER, tipoMundo INTEGER, nivel INTEGER, tempo INTEGER");
    criaTabela(banco, "classificacao", "posicao INTEGER, tempo STRING, tipo STRING");
    criaTabela(banco, "versaoJogo", "versao STRING");
    criaTabela(banco, "conquistas", "registro STRING, codigo STRING");
    criaTabelaComId(banco, "pontosConquista", "registro STRING, idMundo INTEGER");
    criaTabelaComId(banco, "tbMundos", "nome STRING, levelMax INTEGER");
    criaTabelaComId(banco, "tbItensMundo", "idMundo INTEGER, nivel INTEGER, itemA STRING, itemB String");
    criaIndiceDosItens(banco, "index_idMundo", "idMundo");
    criaIndiceDosItens(banco, "index_idMundo_Nivel", "idMundo, nivel");
    criaIndiceDosItens(banco, "index_A_B", "itemA, itemB");
    criaTabelaComId(banco, "tbPlacaresMundo", "idMundo INTEGER, codigoPlacar String");
    criaTabela(banco, "tbTempoJogo", "tempo INTEGER, avaliou INTEGER");
    criaTabela(banco, "tbUltimoAcesso", "data INTEGER, hora INTEGER");
    criaTabela(banco, "tbNovidade", "novidade String, olhou String");
    criaTabela(banco, "tbTempoExtra", "tempo INTEGER, tempoExtra INTEGER");
    criaTabelaComId(banco, "jogoSalvo",
                    "idJogador INTEGER, idMundo INTEGER, tipoMundo INTEGER, nivel INTEGER, tempo INTEGER, "
                    "tempoExtra INTEGER, cartas INTEGER, carregar STRING");
}
