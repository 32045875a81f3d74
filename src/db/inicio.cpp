#include "db/inicio.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include "db/ajustes.h"
#include "db/catalogue/registro.h"
#include "db/conexao.h"
#include "db/conquistas.h"
#include "db/contadores.h"
#include "db/esquema.h"
#include "db/placares.h"
#include "files.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kNomeDoArquivo = "Duplavo.db";

// A file with any other marker is seeded again: change it when the catalogue gains a world.
constexpr std::string_view kVersaoDaBase = "2.4.2v";

constexpr int kTempoExtraInicial = 30;

[[noreturn]] void desiste(Banco& banco, const std::string& arquivo, std::string_view motivo) {
    const std::string mensagem = fmt::format("cannot use {}: {}", arquivo, motivo);
    banco.db.reset();
    throw ErroDeInicio(mensagem);
}

std::string explica(const Falha& falha) {
    return falha.codigo == SQLITE_BUSY ? "it is locked by another program" : falha.mensagem;
}

// A header with an impossible format number gives the plain error code.
bool indicaDano(const Falha& falha) {
    return falha.codigo == SQLITE_CORRUPT || falha.codigo == SQLITE_NOTADB || falha.codigo == SQLITE_ERROR;
}

// Reads the whole file, which is small: damage that showed only in play could not be set aside.
bool estaInteiro(Banco& banco, const fs::path& arquivo) {
    bool inteiro = false;
    const auto confere = [&](const Linha& linha) {
        // SQLite pads a file that was cut inside its last page, and takes a single byte for an empty file.
        std::error_code ignorado;
        const auto tamanho = fs::file_size(arquivo, ignorado);
        const auto esperado = static_cast<std::uintmax_t>(linha.inteiro(1).value_or(0));
        const bool completo = esperado == 0 ? tamanho == 0 : tamanho >= esperado;
        // Where another program has turned a write-ahead log on, the latest pages are in that.
        const bool temDiario = fs::exists(arquivo.string() + "-wal", ignorado);
        inteiro = linha.texto(0) == "ok" && (completo || temDiario);
    };
    return executa(banco,
                   "SELECT integrity_check, page_count * page_size "
                   "FROM pragma_integrity_check, pragma_page_count, pragma_page_size",
                   {}, confere) &&
           inteiro;
}

bool gravavel(const fs::path& caminho) {
    return faccessat(AT_FDCWD, caminho.c_str(), W_OK, AT_EACCESS) == 0;
}

// False, with the database closed, when the file is damaged.
bool abre(Banco& banco, const fs::path& arquivo) {
    banco.db = std::make_unique<Conexao>(arquivo, banco.print);
    // A later start writes nothing, so it would not find this out, and the player's progress would be lost.
    if (!gravavel(arquivo.parent_path())) desiste(banco, arquivo, "its directory cannot be written");
    if (!gravavel(arquivo) && errno != ENOENT) desiste(banco, arquivo, "the file is read-only");

    // A file that may be written is read-only to SQLite when its header is garbled.
    if (!banco.db->falha() && estaInteiro(banco, arquivo) && !banco.db->somenteLeitura() &&
        esquemaConfere(banco))
        return true;
    const auto& falha = banco.db->falha();
    if (falha && !indicaDano(*falha)) desiste(banco, arquivo, explica(*falha));
    banco.db.reset();
    return false;
}

void garanteLinhaUnica(Banco& banco, std::string_view tabela, std::string_view colunas,
                       std::string_view valores) {
    if (leInteiro(banco, fmt::format("SELECT count(*) FROM {}", tabela)) == 0) {
        executa(banco, fmt::format("INSERT INTO {} ({}) VALUES ({})", tabela, colunas, valores));
    }
}

void semeia(Banco& banco) {
    garanteLinhaUnica(banco, "versaoJogo", "versao", "NULL");
    AtualizaVersao(banco, kVersaoDaBase);
    AtualizaAtivaNoti(banco, 1);
    carregaMundos(banco);
    carregaPlacares(banco);
    carregaConquistas(banco);
}

// An unreadable value is reset in its row: a second row would never be read.
void garanteContadores(Banco& banco) {
    if (ObtemTempoAvaliacao(banco).value_or(0) == 0) {
        garanteLinhaUnica(banco, "tbTempoJogo", "tempo, avaliou", "1, 0");
        ZerarTempoAvaliacao(banco);
    }
    garanteLinhaUnica(banco, "tbNovidade", "novidade, olhou", "'TRUE', 'FALSE'");
    if (!ObtemTempoExtra(banco)) {
        garanteLinhaUnica(banco, "tbTempoExtra", "tempo, tempoExtra", "NULL, 0");
        executa(banco, "UPDATE tbTempoExtra SET tempo = ?", {kTempoExtraInicial});
    }
    if (!ObtemDataUltimoAcesso(banco)) {
        garanteLinhaUnica(banco, "tbUltimoAcesso", "data, hora", "0, 0");
        AtualizaUltimoAcesso(banco, 0, 0);
        incluiProgressoDosMundosAntigos(banco);
    }
}

}  // namespace

std::optional<fs::path> IniciaDB(Banco& banco, const fs::path& documentos, Lingua linguaDoAparelho,
                                 const std::function<void()>& ultimosPassos) {
    banco.print("Carrega banco de dados - Ini");
    const fs::path arquivo = documentos / kNomeDoArquivo;
    std::optional<fs::path> danificado;
    if (!abre(banco, arquivo)) {
        danificado = files::setAside(arquivo);
        if (!danificado) desiste(banco, arquivo, "it is damaged, and cannot be renamed");
        banco.print(fmt::format("The database was damaged, and has been kept as {}", danificado->string()));
        if (!abre(banco, arquivo)) desiste(banco, arquivo, "a fresh file reads as damaged too");
    }
    AtualizaBase(banco, linguaDoAparelho, ultimosPassos);
    banco.print("Carrega banco de dados - Fim");
    return danificado;
}

void AtualizaBase(Banco& banco, Lingua linguaDoAparelho, const std::function<void()>& ultimosPassos) {
    if (!banco.isIniDB()) return;
    const bool gravou = transacao(banco, [&] {
        criaEsquema(banco);
        garanteLinhaUnica(banco, "Jogador", "id, nome, somMusica, somJogo, ativaNoti, lingua",
                          "1, 'JOGADOR', 1, 1, 1, ''");
        if (ObtemVersao(banco) != kVersaoDaBase) semeia(banco);
        if (ObtemLingua(banco).value_or("").empty()) AtualizaLingua(banco, linguaDoAparelho);
        garanteContadores(banco);
        garanteNiveisDosMundos(banco);
        incluiJogosSalvosDosMundosAntigos(banco);
    });
    if (!gravou) desiste(banco, banco.db->arquivo(), explica(*banco.db->falha()));
    ultimosPassos();
}
