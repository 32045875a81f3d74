#include "db/esquema.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "db/conexao.h"

namespace {

struct Tabela {
    std::string_view nome;
    std::vector<std::string_view> colunas;
    size_t tardias = 0;  // so many of its last columns are missing from early files
};

constexpr std::string_view kId = "id INTEGER PRIMARY KEY autoincrement";

// Players' files have these names, orders and declared types, so none may change. STRING gives a column
// numeric affinity: a content made of digits is stored as an integer, and still equals its text.
const std::vector<Tabela>& tabelas() {
    static const std::vector<Tabela> todas = {
        {"Jogador",
         {kId, "nome STRING", "somMusica INTEGER", "somJogo INTEGER", "ativaNoti INTEGER", "lingua STRING"},
         2},
        {"JogadorMundos",
         {kId, "idJogador INTEGER", "idMundo INTEGER", "tipoMundo INTEGER", "nivel INTEGER",
          "tempo INTEGER"}},
        {"classificacao", {"posicao INTEGER", "tempo STRING", "tipo STRING"}},
        {"versaoJogo", {"versao STRING"}},
        {"conquistas", {"registro STRING", "codigo STRING"}},
        {"pontosConquista", {kId, "registro STRING", "idMundo INTEGER"}},
        {"tbMundos", {kId, "nome STRING", "levelMax INTEGER"}},
        {"tbItensMundo", {kId, "idMundo INTEGER", "nivel INTEGER", "itemA STRING", "itemB String"}},
        {"tbPlacaresMundo", {kId, "idMundo INTEGER", "codigoPlacar String"}},
        {"tbTempoJogo", {"tempo INTEGER", "avaliou INTEGER"}},
        {"tbUltimoAcesso", {"data INTEGER", "hora INTEGER"}},
        {"tbNovidade", {"novidade String", "olhou String"}},
        {"tbTempoExtra", {"tempo INTEGER", "tempoExtra INTEGER"}},
        {"jogoSalvo",
         {kId, "idJogador INTEGER", "idMundo INTEGER", "tipoMundo INTEGER", "nivel INTEGER", "tempo INTEGER",
          "tempoExtra INTEGER", "cartas INTEGER", "carregar STRING"}},
    };
    return todas;
}

std::vector<std::string> colunasNoArquivo(Banco& banco, const Tabela& tabela) {
    std::vector<std::string> nomes;
    executa(banco, "SELECT name FROM pragma_table_info(?)", {tabela.nome},
            [&](const Linha& linha) { nomes.push_back(linha.texto(0).value_or("")); });
    return nomes;
}

bool declara(std::string_view coluna, const std::string& nome) {
    return sqlite3_stricmp(std::string(coluna.substr(0, coluna.find(' '))).c_str(), nome.c_str()) == 0;
}

std::span<const std::string_view> colunasOriginais(const Tabela& tabela) {
    return std::span(tabela.colunas).first(tabela.colunas.size() - tabela.tardias);
}

void criaTabela(Banco& banco, const Tabela& tabela) {
    executa(banco, fmt::format("CREATE TABLE IF NOT EXISTS {} ({})", tabela.nome,
                               fmt::join(colunasOriginais(tabela), ", ")));
    for (const std::string_view coluna : std::span(tabela.colunas).last(tabela.tardias)) {
        if (std::ranges::none_of(colunasNoArquivo(banco, tabela), std::bind_front(declara, coluna)))
            executa(banco, fmt::format("ALTER TABLE {} ADD COLUMN {}", tabela.nome, coluna));
    }
}

void criaIndiceDosItens(Banco& banco, std::string_view nome, std::string_view colunas) {
    executa(banco, fmt::format("CREATE INDEX IF NOT EXISTS {} ON tbItensMundo ({})", nome, colunas));
}

}  // namespace

void criaEsquema(Banco& banco) {
    for (const Tabela& tabela : tabelas()) {
        criaTabela(banco, tabela);
        if (tabela.nome != "tbItensMundo") continue;
        criaIndiceDosItens(banco, "index_idMundo", "idMundo");
        criaIndiceDosItens(banco, "index_idMundo_Nivel", "idMundo, nivel");
        criaIndiceDosItens(banco, "index_A_B", "itemA, itemB");
    }
}

bool esquemaConfere(Banco& banco) {
    return std::ranges::all_of(tabelas(), [&](const Tabela& tabela) {
        const auto nomes = colunasNoArquivo(banco, tabela);
        const auto originais = colunasOriginais(tabela);
        return nomes.empty() || std::ranges::mismatch(originais, nomes, declara).in1 == originais.end();
    });
}
