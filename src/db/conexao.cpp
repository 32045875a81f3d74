#include "db/conexao.h"

#include <algorithm>
#include <utility>

namespace {

// Another copy of the game holds the lock for one short write at a time.
constexpr int kEsperaPelaTravaMs = 2000;

int vincula(sqlite3_stmt* comando, int posicao, std::optional<int> numero) {
    return numero ? sqlite3_bind_int(comando, posicao, *numero) : sqlite3_bind_null(comando, posicao);
}

int vincula(sqlite3_stmt* comando, int posicao, std::string_view texto) {
    // An empty view may have no address, which SQLite would take for NULL.
    return sqlite3_bind_text64(comando, posicao, texto.empty() ? "" : texto.data(), texto.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

template <typename T>
std::optional<T> lePrimeiro(Banco& banco, std::string_view sql, const Parametros& parametros,
                            std::optional<T> (Linha::*coluna)(int) const) {
    std::optional<T> valor;
    bool primeira = true;
    executa(banco, sql, parametros, [&](const Linha& linha) {
        if (std::exchange(primeira, false)) valor = (linha.*coluna)(0);
    });
    return valor;
}

}  // namespace

std::optional<int> Linha::inteiro(int coluna) const {
    const int tipo = sqlite3_column_type(comando_, coluna);
    if (tipo != SQLITE_INTEGER && tipo != SQLITE_FLOAT) return std::nullopt;
    return static_cast<int>(
        std::clamp<double>(sqlite3_column_double(comando_, coluna), -kMaiorNumero, kMaiorNumero));
}

std::optional<std::string> Linha::texto(int coluna) const {
    // A blob equals no text, so a card made from one could never be matched.
    if (sqlite3_column_type(comando_, coluna) == SQLITE_BLOB) return std::nullopt;
    const unsigned char* inicio = sqlite3_column_text(comando_, coluna);
    if (inicio == nullptr) return std::nullopt;
    return std::string(inicio, inicio + sqlite3_column_bytes(comando_, coluna));
}

Conexao::Conexao(const std::filesystem::path& arquivo, Banco::Print print) : print_(std::move(print)) {
    sqlite3* db = nullptr;
    // A relative path that begins with "file:" would be read as a URI.
    const int resultado = sqlite3_open(std::filesystem::absolute(arquivo).c_str(), &db);
    db_.reset(db);
    if (resultado != SQLITE_OK) {
        anotaFalha();
        return;
    }
    sqlite3_busy_timeout(db, kEsperaPelaTravaMs);
    // A commit is the removal of the journal; only EXTRA waits for that to reach the disk.
    executa("PRAGMA synchronous = EXTRA");
}

bool Conexao::somenteLeitura() const {
    return sqlite3_db_readonly(db_.get(), "main") == 1;
}

std::string Conexao::arquivo() const {
    return sqlite3_db_filename(db_.get(), "main");
}

bool Conexao::executa(std::string_view sql, const Parametros& parametros, const LeLinha& leLinha) {
    // SQLite ends a transaction by itself after some failures; a later write would then be committed alone.
    const bool escreve = !leLinha;
    if (perdida_ && escreve) return false;

    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> comando(prepara(sql), sqlite3_reset);
    int resultado = comando ? SQLITE_OK : SQLITE_ERROR;
    for (int i = 0; resultado == SQLITE_OK && std::cmp_less(i, parametros.size()); ++i) {
        resultado =
            std::visit([&](auto valor) { return vincula(comando.get(), i + 1, valor); }, parametros[i]);
    }
    if (resultado == SQLITE_OK) {
        while ((resultado = sqlite3_step(comando.get())) == SQLITE_ROW) {
            if (leLinha) leLinha(Linha(comando.get()));
        }
    }
    if (resultado != SQLITE_DONE) anotaFalha();
    // A lock that outlasted one wait is not waited for again by each statement that follows.
    const bool travado = resultado != SQLITE_DONE && sqlite3_errcode(db_.get()) == SQLITE_BUSY;
    sqlite3_busy_timeout(db_.get(), travado ? 0 : kEsperaPelaTravaMs);
    return resultado == SQLITE_DONE;
}

sqlite3_stmt* Conexao::prepara(std::string_view sql) {
    if (const auto pronto = comandos_.find(sql); pronto != comandos_.end()) return pronto->second.get();
    sqlite3_stmt* comando = nullptr;
    sqlite3_prepare_v2(db_.get(), sql.data(), static_cast<int>(sql.size()), &comando, nullptr);
    if (comando != nullptr) comandos_.emplace(sql, comando);
    return comando;
}

void Conexao::anotaFalha() {
    if (perdida_) return;  // only the first failure of a transaction says anything
    perdida_ = niveis_ > 0;
    falha_ = {sqlite3_errcode(db_.get()), sqlite3_errmsg(db_.get())};
    print_("Database error: " + falha_->mensagem);
}

bool Conexao::transacao(std::string_view inicio, const std::function<void()>& passos) {
    if (++niveis_ == 1) executa(inicio);
    try {
        passos();
    } catch (...) {
        perdida_ = true;
        encerraNivel();
        throw;
    }
    return encerraNivel();
}

bool Conexao::encerraNivel() {
    if (--niveis_ > 0) return !perdida_;
    if (!std::exchange(perdida_, false) && executa("COMMIT")) return true;
    if (sqlite3_get_autocommit(db_.get()) == 0) executa("ROLLBACK");
    return false;
}

bool executa(Banco& banco, std::string_view sql, const Parametros& parametros, const LeLinha& leLinha) {
    return banco.isIniDB() && banco.db->executa(sql, parametros, leLinha);
}

std::optional<int> leInteiro(Banco& banco, std::string_view sql, const Parametros& parametros) {
    return lePrimeiro(banco, sql, parametros, &Linha::inteiro);
}

std::optional<std::string> leTexto(Banco& banco, std::string_view sql, const Parametros& parametros) {
    return lePrimeiro(banco, sql, parametros, &Linha::texto);
}
