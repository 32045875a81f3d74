// The twelve notes that sound cards and the play-note button play.
#pragma once

#include "game/jogo.h"

// In the order C, D, E, F, G, A, B, then the five sharps. One whose file is missing has no value.
std::vector<std::optional<engine::Sound>> carregaNotas(engine::Audio& audio);

// The note of a sound card, by the card's content.
void playNota(App& app, const std::string& som);

// The play-note button: the note that the attempt's first card names.
void emiteTom(Jogo& jogo);
