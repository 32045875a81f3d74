#include "db/mundos.h"

#include "db/conexao.h"

IdMundo ObtemMundo(Banco& banco, std::string_view nome) {
    return leInteiro(banco, "SELECT id FROM tbMundos WHERE nome = ? LIMIT 1", {nome});
}

IdMundo ObtemIdMundos(Banco& banco, std::string_view nome) {
    if (!banco.isIniDB()) return std::nullopt;
    return ObtemMundo(banco, nome).value_or(0);
}

IdMundo ObtemIdMundos(Banco& banco) {
    return leInteiro(banco, "SELECT coalesce(max(id), 0) FROM tbMundos");
}

void IncluiMundo(Banco& banco, std::string_view nome, int levelMax) {
    executa(banco, "INSERT INTO tbMundos (nome, levelMax) VALUES (?, ?)", {nome, levelMax});
}

std::optional<int> ObtemMaxNivelMundo(Banco& banco, IdMundo idMundo) {
    return leInteiro(banco, "SELECT levelMax FROM tbMundos WHERE id = ?", {idMundo});
}

void AtualizaMaxNivelMundo(Banco& banco, IdMundo idMundo, int levelMax) {
    executa(banco, "UPDATE tbMundos SET levelMax = ? WHERE id = ?", {levelMax, idMundo});
}

void IncluiItensMundo(Banco& banco, IdMundo idMundo, int nivel, std::string_view itemA,
                      std::string_view itemB) {
    const Par par{std::string(itemA), std::string(itemB)};
    IncluiItensMundo(banco, idMundo, nivel, {&par, 1});
}

void IncluiItensMundo(Banco& banco, IdMundo idMundo, int nivel, std::span<const Par> pares) {
    if (!idMundo || pares.empty()) return;
    std::string sql = "INSERT INTO tbItensMundo (idMundo, nivel, itemA, itemB) VALUES ";
    Parametros parametros{idMundo, nivel};
    for (const Par& par : pares) {
        sql += "(?1, ?2, ?, ?),";
        parametros.insert(parametros.end(), {par.itemA, par.itemB});
    }
    sql.pop_back();
    executa(banco, sql, parametros);
}

void ApagaItensMundo(Banco& banco, IdMundo idMundo) {
    executa(banco, "DELETE FROM tbItensMundo WHERE idMundo = ?", {idMundo});
}

void ApagaItemMundo(Banco& banco, IdMundo idMundo, std::string_view itemA, std::string_view itemB) {
    executa(banco, "DELETE FROM tbItensMundo WHERE idMundo = ? AND itemA = ? AND itemB = ?",
            {idMundo, itemA, itemB});
}

bool existePar(Banco& banco, std::string_view x, std::string_view y) {
    return leInteiro(banco,
                     "SELECT 1 FROM tbItensMundo "
                     "WHERE (itemA = ?1 AND itemB = ?2) OR (itemA = ?2 AND itemB = ?1) LIMIT 1",
                     {x, y})
        .has_value();
}

std::optional<std::vector<Par>> ObtemTodosItensMundo(Banco& banco, IdMundo idMundo, int nivel) {
    if (!banco.isIniDB()) return std::nullopt;
    std::vector<Par> pares;
    executa(banco, "SELECT itemA, itemB FROM tbItensMundo WHERE idMundo = ? AND nivel <= ?", {idMundo, nivel},
            [&](const Linha& linha) {
                // Half a pair could never be matched.
                const auto itemA = linha.texto(0);
                const auto itemB = linha.texto(1);
                if (itemA && itemB) pares.push_back({*itemA, *itemB});
            });
    return pares;
}

int VerificaItensMundo(Banco& banco, IdMundo idMundo) {
    return leInteiro(banco, "SELECT count(itemA) FROM tbItensMundo WHERE idMundo = ?", {idMundo}).value_or(0);
}

std::optional<std::string> ObtemCifraItensMundo(Banco& banco, std::string_view som) {
    return leTexto(
        banco,
        "SELECT cifra.itemA FROM tbItensMundo nota JOIN tbItensMundo cifra ON cifra.itemB = nota.itemA "
        "WHERE nota.itemB = ? ORDER BY nota.id, cifra.id LIMIT 1",
        {som});
}

std::optional<std::string> ObtemNotaItensMundo(Banco& banco, std::string_view itemB) {
    return leTexto(banco, "SELECT itemA FROM tbItensMundo WHERE itemB = ? ORDER BY id LIMIT 1", {itemB});
}
