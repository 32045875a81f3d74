#include "db/placares.h"

#include "config.h"
#include "db/conexao.h"
#include "db/mundos.h"

namespace {

// The one world whose stored id gives way to the configured one.
constexpr std::string_view kMundoComPlacarTrocado = "Insetos I";

}  // namespace

std::optional<std::string> BuscaCodigoPlacar(Banco& banco, IdMundo idMundo) {
    return leTexto(banco, "SELECT codigoPlacar FROM tbPlacaresMundo WHERE idMundo = ? LIMIT 1", {idMundo});
}

void IncluiPlacaresMundo(Banco& banco, IdMundo idMundo, std::string_view codigo) {
    if (idMundo)
        executa(banco, "INSERT INTO tbPlacaresMundo (idMundo, codigoPlacar) VALUES (?, ?)",
                {idMundo, codigo});
}

void AtualizaPlacaresMundo(Banco& banco, IdMundo idMundo, std::string_view codigo) {
    executa(banco, "UPDATE tbPlacaresMundo SET codigoPlacar = ? WHERE idMundo = ?", {codigo, idMundo});
}

void carregaPlacares(Banco& banco) {
    for (const auto& [nome, codigo] : config::leaderboards) {
        const IdMundo idMundo = ObtemMundo(banco, nome);
        const auto guardado = BuscaCodigoPlacar(banco, idMundo);
        if (!guardado) {
            IncluiPlacaresMundo(banco, idMundo, codigo);
        } else if (nome == kMundoComPlacarTrocado && guardado != codigo) {
            AtualizaPlacaresMundo(banco, idMundo, codigo);
        }
    }
}
