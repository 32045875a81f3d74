// The sheet on which a service shows something over the game, until it is closed.
#pragma once

#include <string>

#include "engine/engine.h"
#include "texts/lingua.h"

namespace host {

// What the services show is laid out for a screen of this width, and scaled to the real one.
inline constexpr float kDesignWidth = 360;

namespace palette {

inline constexpr engine::Color kPaper{0.93F, 0.95F, 0.98F};
inline constexpr engine::Color kInk{0.11F, 0.15F, 0.24F};
inline constexpr engine::Color kSoftInk{0.38F, 0.43F, 0.52F};
inline constexpr engine::Color kAccent{0.16F, 0.42F, 0.85F};
inline constexpr engine::Color kDeepAccent{0.1F, 0.3F, 0.65F};
inline constexpr engine::Color kFaint{0.68F, 0.72F, 0.79F};
inline constexpr engine::Color kGold{0.95F, 0.66F, 0.07F};
inline constexpr engine::Color kSilver{0.5F, 0.56F, 0.65F};
inline constexpr engine::Color kBronze{0.74F, 0.46F, 0.25F};

}  // namespace palette

struct Panel {
    engine::Ref<engine::Group> layer;  // removing it closes the panel
    engine::Group& sheet;
    engine::Rect body;  // the room in the sheet between the title and the close button
};

Panel newPanel(engine::Engine& engine, const std::string& title, Lingua language,
               engine::Callback onClose = {});

}  // namespace host
