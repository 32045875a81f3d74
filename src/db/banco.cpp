#include "db/banco.h"

#include <utility>

#include "db/conexao.h"

Banco::Banco(Print console) : print(std::move(console)) {}

Banco::~Banco() = default;

// Taking the write lock first means that two copies of the game take turns instead of deadlocking.
bool transacao(Banco& banco, const std::function<void()>& escritas) {
    if (banco.isIniDB()) return banco.db->transacao("BEGIN IMMEDIATE", escritas);
    escritas();
    return false;
}

void emLote(Banco& banco, const std::function<void()>& leituras) {
    if (banco.isIniDB()) {
        banco.db->transacao("BEGIN", leituras);
    } else {
        leituras();
    }
}
