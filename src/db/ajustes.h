// The player's settings. A switch is 1 for on and 0 for off.
#pragma once

#include <optional>
#include <string>

#include "db/banco.h"
#include "texts/lingua.h"

std::optional<int> ObtemSomMusicaAtual(Banco& banco);
void AtualizaSomMusica(Banco& banco, int ligado);

std::optional<int> ObtemSomJogoAtual(Banco& banco);
void AtualizaSomJogo(Banco& banco, int ligado);

// Reminders are on until the player says otherwise: 1 when nothing is stored or the database is closed.
int ObtemAtivaNotifi(Banco& banco);
void AtualizaAtivaNoti(Banco& banco, int ligado);

// The language's code; empty until one is stored.
std::optional<std::string> ObtemLingua(Banco& banco);
void AtualizaLingua(Banco& banco, Lingua lingua);
