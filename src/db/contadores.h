// The small counters: the rating prompt, the bank of extra seconds, the daily bonus, the badge, the version.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "db/banco.h"

// Games started since the rating prompt was last put off, counted from 1.
std::optional<int> ObtemTempoAvaliacao(Banco& banco);
void AtualizaTempoAvaliacao(Banco& banco);  // one more
void ZerarTempoAvaliacao(Banco& banco);     // back to 1

// 1 once the player has rated the game, else 0.
std::optional<int> ObtemAvaliouAvaliacao(Banco& banco);
void AtualizaAvaliouAvaliacao(Banco& banco);

// The seconds that the player owns. A negative number subtracts; there is no bound.
std::optional<int> ObtemTempoExtra(Banco& banco);
void AdicionaTempoExtra(Banco& banco, int segundos);

// The extra seconds brought into the game against the clock and not yet spent.
std::optional<int> ObtemTempoExtraIncluido(Banco& banco);
void AdicionaTempoExtraIncluido(Banco& banco, int segundos);
void AtualizaTempoExtraIncluido(Banco& banco, int segundos);

// 0 in a fresh file, 1 after the first menu, then the day of the last bonus: the digits of year, month and
// day without leading zeros. `hora` is made likewise from hour, minute and second.
std::optional<int> ObtemDataUltimoAcesso(Banco& banco);
void AtualizaUltimoAcesso(Banco& banco, int data, int hora);

// The badge that marks the game against the clock as new: `olhou` is "FALSE" until it is seen, then "TRUE".
std::optional<std::string> ObtemNovidade(Banco& banco);
std::optional<std::string> ObtemOlhouNovidade(Banco& banco);
void AtualizaOlhouNovidade(Banco& banco, std::string_view olhou);

// The marker of the version that last brought the file up to date.
std::optional<std::string> ObtemVersao(Banco& banco);
void AtualizaVersao(Banco& banco, std::string_view versao);
