// The background music: a playlist that runs from the first menu on, and is only ever paused.
#pragma once

#include <optional>
#include <vector>

#include "app.h"

// Reserves the music's channel and loads the first track, one of four.
void preparaMusica(App& app);
// At every menu: starts the playlist, held when the music is switched off, or lets it go on.
void iniciaMusica(App& app);

void paraMusica(App& app);
// Resumes the music, if it is switched on and the scene allows it.
void tocaMusica(App& app);

// All the tracks at once.
std::vector<engine::Sound> carregaMusicas(engine::Audio& audio);
// Stops what plays on the channel, if there is one.
void cancelaMusica(engine::Audio& audio, std::optional<int> myAudio);
// Silences all sound or brings it back, and shows the icon that says which.
void muteResumeSound(engine::Audio& audio, engine::Object& iconeComSom, engine::Object& iconeSemSom);
