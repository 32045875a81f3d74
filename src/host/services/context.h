// What the stand-ins for the outside services have in common.
#pragma once

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "host/journal.h"
#include "texts/lingua.h"

namespace host {

struct ServiceContext {
    engine::Engine& engine;
    Journal journal;
    std::function<Lingua()> language;

    std::string say(const Traducao& text) const { return text[language()]; }
    void print(const std::string& line) const { engine.system.print(line); }

    // Runs `action` as an event of its own, unless the services are gone by then.
    void later(engine::Millis delay, engine::Callback action) const {
        engine.post(delay, [alive = std::weak_ptr(lifetime), action = std::move(action)] {
            if (!alive.expired()) action();
        });
    }

    // Long enough that the game goes on without the answer, as it must with a real service.
    static constexpr engine::Millis kAnswerDelay{40};

    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

}  // namespace host
