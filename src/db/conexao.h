// The SQLite connection behind a Banco, and the statements that the accessors run on it. Private to db/.
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "db/banco.h"

// The values of a statement's parameters. Nothing that varies is ever part of a statement's text.
using Parametros = std::vector<std::variant<std::optional<int>, std::string_view>>;

// One row of a result; valid until the next.
class Linha {
public:
    explicit Linha(sqlite3_stmt* comando) : comando_(comando) {}

    [[nodiscard]] std::optional<int> inteiro(int coluna) const;
    [[nodiscard]] std::optional<std::string> texto(int coluna) const;  // a number gives its digits

private:
    sqlite3_stmt* comando_;
};

using LeLinha = std::function<void(const Linha&)>;

struct Falha {
    int codigo;  // SQLite's primary result code
    std::string mensagem;
};

class Conexao {
public:
    // Opens or creates the file; falha() tells whether that worked.
    Conexao(const std::filesystem::path& arquivo, Banco::Print print);

    // Runs one statement to its end: a query when `leLinha` is given, else a write. Each text is prepared
    // once.
    bool executa(std::string_view sql, const Parametros& parametros = {}, const LeLinha& leLinha = {});
    // `inicio` is the statement that begins it.
    bool transacao(std::string_view inicio, const std::function<void()>& passos);

    // The latest failure; after a transaction that failed, the one that made it fail.
    [[nodiscard]] const std::optional<Falha>& falha() const { return falha_; }
    [[nodiscard]] bool somenteLeitura() const;
    [[nodiscard]] std::string arquivo() const;

private:
    struct Libera {
        void operator()(sqlite3* db) const { sqlite3_close(db); }
        void operator()(sqlite3_stmt* comando) const { sqlite3_finalize(comando); }
    };

    sqlite3_stmt* prepara(std::string_view sql);
    void anotaFalha();
    bool encerraNivel();

    Banco::Print print_;
    std::unique_ptr<sqlite3, Libera> db_;
    std::map<std::string, std::unique_ptr<sqlite3_stmt, Libera>, std::less<>> comandos_;
    std::optional<Falha> falha_;
    int niveis_ = 0;        // nested transactions under way
    bool perdida_ = false;  // the transaction under way will be rolled back
};

// These do nothing, and find nothing, while the database is closed.
bool executa(Banco& banco, std::string_view sql, const Parametros& parametros = {},
             const LeLinha& leLinha = {});

// The first column of the first row.
std::optional<int> leInteiro(Banco& banco, std::string_view sql, const Parametros& parametros = {});
std::optional<std::string> leTexto(Banco& banco, std::string_view sql, const Parametros& parametros = {});
