// The bare engine on the headless host, with a log for listeners to write in.
#pragma once

#include <gmock/gmock.h>

#include "engine/shape.h"
#include "support/TempDir.h"
#include "support/Viewer.h"

class EngineTest : public testing::Test {
protected:
    TempDir documents;
    Viewer viewer{{.documents = documents.path()}};
    engine::Engine& engine = viewer.engine;
    std::vector<std::string> log;

    engine::Callback note(const std::string& what) {
        return
            [this, what] { log.push_back(what + "@" + std::to_string(std::lround(engine.now().count()))); };
    }
    engine::Ref<engine::Shape> square(engine::Point at = {50, 50}) {
        return newShape(engine.stage, {.at = at, .size = {40, 40}});
    }
};
