// What is on the screen, described for a program that cannot see.
#pragma once

#include <string>
#include <vector>

#include "engine/frame.h"

namespace host {

struct Seen {
    enum class Kind { Image, Text, Shape };

    Kind kind;
    std::string name;  // the picture's path, the text, or "rect", "rounded", "polygon" or "spinner"
    engine::Color color;
    engine::Rect bounds;
    float alpha;
};

// Bottom to top.
std::vector<Seen> describe(const engine::Frame& frame);

}  // namespace host
