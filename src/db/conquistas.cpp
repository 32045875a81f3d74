#include "db/conquistas.h"

#include "config.h"
#include "db/conexao.h"

std::optional<std::string> ObtemCodConquista(Banco& banco, std::string_view registro) {
    return leTexto(banco, "SELECT codigo FROM conquistas WHERE registro = ?", {registro});
}

void IncluiConquista(Banco& banco, std::string_view registro, std::string_view codigo) {
    executa(banco, "INSERT INTO conquistas (registro, codigo) VALUES (?, ?)", {registro, codigo});
}

void carregaConquistas(Banco& banco) {
    for (const auto& [registro, codigo] : config::achievements) {
        if (!ObtemCodConquista(banco, registro)) IncluiConquista(banco, registro, codigo);
    }
}

void IncluiPontosConquista(Banco& banco, std::string_view registro, IdMundo idMundo) {
    if (!idMundo || BuscaPontosConquista(banco, registro, idMundo)) return;
    executa(banco, "INSERT INTO pontosConquista (registro, idMundo) VALUES (?, ?)", {registro, idMundo});
}

bool BuscaPontosConquista(Banco& banco, std::string_view registro, IdMundo idMundo) {
    return leInteiro(banco, "SELECT 1 FROM pontosConquista WHERE registro = ? AND idMundo = ?",
                     {registro, idMundo})
        .has_value();
}

int ContaPontosConquista(Banco& banco, std::string_view registro) {
    return leInteiro(banco, "SELECT count(*) FROM pontosConquista WHERE registro = ?", {registro})
        .value_or(0);
}
