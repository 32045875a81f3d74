/*
 * Draws a level's pairs, mixes their cards and works out again which positions belong together.
 * sorteiaCartas flattens the drawn pairs into one list and shuffles it, which loses the pairing;
 * identificaPares recovers it from the contents by asking the database. One routine, sorteia,
 * serves both the draw and the shuffle, as drawing everything is a shuffle.
 */
#include "game/sorteio.h"

#include <fmt/format.h>

namespace {

// Draws without putting back, from its own copy of the list. `n` must not exceed the list's size,
// or an element would be asked of an empty list: geraLista checks this, and geraListaTela passes
// the size itself.
template <class T>
std::vector<T> sorteia(engine::Random& acaso, std::vector<T> urna, size_t n) {
    std::vector<T> sorteados;
    while (sorteados.size() < n) {
        const auto escolhido = urna.begin() + static_cast<std::ptrdiff_t>(geraElemento(acaso, urna));
        sorteados.push_back(std::move(*escolhido));
        urna.erase(escolhido);
    }
    return sorteados;
}

size_t buscaParceira(Banco& banco, const std::vector<std::string>& itensTela,
                     const std::vector<size_t>& listadas) {
    const std::string& conteudo = itensTela[listadas.back()];
    for (size_t i = 0; i < itensTela.size(); ++i) {
        // The leading card must already be the last in `listadas`. That also keeps it from being
        // found as its own partner.
        if (!existeCodigo(listadas, i) && existePar(banco, conteudo, itensTela[i])) return i;
    }
    throw std::runtime_error(fmt::format("the card \"{}\" has no partner on the table", conteudo));
}

}  // namespace

std::vector<Par> geraLista(App& app, int n) {
    const int nivel = ObtemNivelMundoJogador(app.banco, app.opcaoMundo, app.posTipos).value_or(0);
    auto listaPrincipal = ObtemTodosItensMundo(app.banco, ObtemIdMundos(app.banco, app.opcaoMundo), nivel)
                              .value_or(std::vector<Par>());
    // A level or list that cannot be read becomes 0 or empty, and an empty list always ends in
    // this exception.
    if (n < 1 || n > std::ssize(listaPrincipal)) {
        throw std::out_of_range(
            fmt::format("level {} of \"{}\" cannot be dealt: it needs {} pairs and has {}", nivel,
                        app.opcaoMundo, n, listaPrincipal.size()));
    }
    return sorteia(app.engine.random, std::move(listaPrincipal), static_cast<size_t>(n));
}

std::vector<std::string> geraListaTela(engine::Random& acaso, std::vector<std::string> lista) {
    // The size is read beforehand, because the order in which arguments are evaluated is not fixed
    // and the list may already have been moved away.
    const size_t todos = lista.size();
    return sorteia(acaso, std::move(lista), todos);
}

std::vector<std::string> sorteiaCartas(App& app, int pares) {
    std::vector<std::string> conteudos;
    for (const Par& par : geraLista(app, pares)) conteudos.insert(conteudos.end(), {par.itemA, par.itemB});
    return geraListaTela(app.engine.random, std::move(conteudos));
}

// Each pair is led by the first card not yet listed; but where both cards look alike, and after the very
// first pair, by its twin further down.
std::vector<size_t> identificaPares(Banco& banco, const std::vector<std::string>& itensTela) {
    std::vector<size_t> ordem;
    emLote(banco, [&] {
        for (size_t i = 0; i < itensTela.size(); ++i) {
            if (existeCodigo(ordem, i)) continue;
            const size_t gemea = buscaPosItem(itensTela, itensTela[i]).value_or(i);
            // With twins in the order A, B, A, B, position 0 leads and finds 2. Then B at 1 gives
            // way to its twin at 3, which finds 1, so the result is 0, 2, 3, 1. Where a card has
            // no twin, the search returns its own position.
            ordem.push_back(i == 0 || existeCodigo(ordem, gemea) ? i : gemea);
            ordem.push_back(buscaParceira(banco, itensTela, ordem));
        }
    });
    return ordem;
}

void printTable(const App& app, const std::vector<std::string>& lista) {
    app.print("Print Tabela");
    for (size_t i = 0; i < lista.size(); ++i) app.print(fmt::format("Item {}: {}", i + 1, lista[i]));
}
