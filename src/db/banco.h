// The game's database, closed until IniciaDB opens it, and the means to make several writes one.
//
// What holds for all accessors: while the database is closed, writers do nothing and readers give no value
// unless they say otherwise. A write is on disk when its call returns. A statement that fails prints one
// console line and counts as having found or changed nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

class Conexao;

struct Banco {
    using Print = std::function<void(const std::string& line)>;

    explicit Banco(Print console);
    ~Banco();
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    [[nodiscard]] bool isIniDB() const { return db != nullptr; }

    Print print;
    std::unique_ptr<Conexao> db;
};

// No reader gives a number further from zero than this, whatever the file holds, so a few of them can be
// added or doubled in an int. Anything but a number in a number's column reads as no value.
inline constexpr int kMaiorNumero = 100'000'000;

// A world's row id, which differs from file to file. No value matches no row, so the result of a look-up
// can be passed on untested.
using IdMundo = std::optional<int>;

// Runs `escritas` and keeps all of its writes or none: none when a statement fails (`escritas` still runs to
// its end) or when it throws (the exception goes on). Inside another transaction it is part of that one.
// Gives false when the writes are lost.
bool transacao(Banco& banco, const std::function<void()>& escritas);

// Runs many reads under one lock of the file, which costs more than a look-up does.
void emLote(Banco& banco, const std::function<void()>& leituras);
