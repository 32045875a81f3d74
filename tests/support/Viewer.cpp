/*
 * Looks things up in a fresh description of the frame and turns taps into press and release at the
 * engine's input. Events taken from the host are gone from there, so they gather in `events_`,
 * where later questions of another kind still find them.
 */
#include "support/Viewer.h"

#include <fmt/format.h>

std::vector<host::Seen> Viewer::findAll(std::string_view name) const {
    auto all = screen();
    // A picture needs a dot in the name and matches by its ending; anything else must match in
    // full.
    std::erase_if(all, [&](const host::Seen& seen) {
        return seen.kind == host::Seen::Kind::Image
                   ? !(name.find('.') != name.npos && seen.name.ends_with(name))
                   : seen.name != name;
    });
    return all;
}

host::Seen Viewer::find(std::string_view name) const {
    if (const auto found = findAll(name); !found.empty()) return found.back();
    std::string texts;
    for (const host::Seen& seen : screen()) {
        if (seen.kind == host::Seen::Kind::Text) texts += fmt::format(" [{}]", seen.name);
    }
    throw std::runtime_error(fmt::format("\"{}\" is not on the screen, which reads{}", name, texts));
}

void Viewer::tap(engine::Point point) {
    drag(point, point);
}

void Viewer::drag(engine::Point from, engine::Point to) {
    engine.input.press(from);
    engine.input.release(to);
}

std::vector<std::string> Viewer::events(std::string_view kind, const std::string& field) {
    for (auto& event : host.takeEvents()) events_.push_back(std::move(event));
    std::vector<std::string> values;
    for (const auto& event : events_) {
        if (event.at("event").get<std::string>() != kind) continue;
        const auto& value = event.at(field);
        values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    return values;
}

void Viewer::forgetEvents() {
    // Drains the host too, or events still waiting there would turn up in the next answer.
    host.takeEvents();
    events_.clear();
}
