// Drawing a level's pairs, shuffling them, and finding each card's partner again.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app.h"

// A random position in a list that is not empty.
template <class T>
size_t geraElemento(engine::Random& acaso, const std::vector<T>& lista) {
    return acaso.index(lista.size());
}

// `n` different pairs of the world in play, of those that its stored level allows. Throws when it has fewer.
std::vector<Par> geraLista(App& app, int n);

std::vector<std::string> geraListaTela(engine::Random& acaso, std::vector<std::string> lista);

// The contents of a table of `pares` pairs, by position.
std::vector<std::string> sorteiaCartas(App& app, int pares);

// All positions, pair by pair, starting from the top left.
std::vector<size_t> identificaPares(Banco& banco, const std::vector<std::string>& itensTela);

// The last place at which the value stands.
template <class T>
std::optional<size_t> buscaPosItem(const std::vector<T>& lista, const T& valor) {
    const auto achado = std::find(lista.rbegin(), lista.rend(), valor);
    if (achado == lista.rend()) return std::nullopt;
    return static_cast<size_t>(lista.rend() - achado) - 1;
}

template <class T>
bool existeCodigo(const std::vector<T>& lista, const T& valor) {
    return buscaPosItem(lista, valor).has_value();
}

// On the console, numbered from 1.
void printTable(const App& app, const std::vector<std::string>& lista);
