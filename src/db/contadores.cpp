#include "db/contadores.h"

#include "db/conexao.h"

std::optional<int> ObtemTempoAvaliacao(Banco& banco) {
    return leInteiro(banco, "SELECT tempo FROM tbTempoJogo");
}

void AtualizaTempoAvaliacao(Banco& banco) {
    executa(banco, "UPDATE tbTempoJogo SET tempo = tempo + 1");
}

void ZerarTempoAvaliacao(Banco& banco) {
    executa(banco, "UPDATE tbTempoJogo SET tempo = 1");
}

std::optional<int> ObtemAvaliouAvaliacao(Banco& banco) {
    return leInteiro(banco, "SELECT avaliou FROM tbTempoJogo");
}

void AtualizaAvaliouAvaliacao(Banco& banco) {
    executa(banco, "UPDATE tbTempoJogo SET avaliou = 1");
}

std::optional<int> ObtemTempoExtra(Banco& banco) {
    return leInteiro(banco, "SELECT tempo FROM tbTempoExtra");
}

void AdicionaTempoExtra(Banco& banco, int segundos) {
    executa(banco, "UPDATE tbTempoExtra SET tempo = tempo + ?", {segundos});
}

std::optional<int> ObtemTempoExtraIncluido(Banco& banco) {
    return leInteiro(banco, "SELECT tempoExtra FROM tbTempoExtra");
}

void AdicionaTempoExtraIncluido(Banco& banco, int segundos) {
    executa(banco, "UPDATE tbTempoExtra SET tempoExtra = coalesce(tempoExtra, 0) + ?", {segundos});
}

void AtualizaTempoExtraIncluido(Banco& banco, int segundos) {
    executa(banco, "UPDATE tbTempoExtra SET tempoExtra = ?", {segundos});
}

std::optional<int> ObtemDataUltimoAcesso(Banco& banco) {
    return leInteiro(banco, "SELECT data FROM tbUltimoAcesso");
}

void AtualizaUltimoAcesso(Banco& banco, int data, int hora) {
    executa(banco, "UPDATE tbUltimoAcesso SET data = ?, hora = ?", {data, hora});
}

std::optional<std::string> ObtemNovidade(Banco& banco) {
    return leTexto(banco, "SELECT novidade FROM tbNovidade");
}

std::optional<std::string> ObtemOlhouNovidade(Banco& banco) {
    return leTexto(banco, "SELECT olhou FROM tbNovidade");
}

void AtualizaOlhouNovidade(Banco& banco, std::string_view olhou) {
    executa(banco, "UPDATE tbNovidade SET olhou = ?", {olhou});
}

std::optional<std::string> ObtemVersao(Banco& banco) {
    return leTexto(banco, "SELECT versao FROM versaoJogo");
}

void AtualizaVersao(Banco& banco, std::string_view versao) {
    executa(banco, "UPDATE versaoJogo SET versao = ?", {versao});
}
