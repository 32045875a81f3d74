// The settings overlay: language, music, game sounds, reminders and the pause of ads.
#pragma once

#include "common/pecas.h"

// What the overlay needs of the scene that it is drawn over.
struct CenaDeBaixo {
    Group& group;
    Ref<Button> btConfig;
    std::function<Callback()> segura;  // holds the scene still, and gives what lets it go on
    Callback sai;                      // leaves it for a fresh menu
};

void telaConfig(App& app, const CenaDeBaixo& cena);

// Pausing ads takes no action: `App::pauseAds` is read where an interstitial would be asked for.
inline void pausaAds() {}
