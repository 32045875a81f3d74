#include "db/banco.h"

#include <utility>

#include "db/conexao.h"

Banco::Banco(Print console) : print(std::move(console)) {}

Banco::~Banco() = default;

bool transacao(Banco& banco, const std::function<void()>& escritas) {
    if (banco.isIniDB()) return banco.db->transacao(escritas);
    escritas();
    return false;
}
