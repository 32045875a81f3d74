// The UI kit on the headless host, with a screen whose base unit is a round 48.
#pragma once

#include <gmock/gmock.h>

#include "lib/VardelLibs.h"
#include "support/TempDir.h"
#include "support/Viewer.h"

class KitTest : public testing::Test {
protected:
    static constexpr float kRounding = 0.01F;

    void TearDown() override { EXPECT_EQ(user.host.failure(), std::nullopt); }

    // A callback that writes its name in `calls`.
    engine::Callback note(const std::string& name) {
        return [this, name] { calls.push_back(name); };
    }
    engine::Ref<engine::Shape> block(float width, float height) {
        return engine::newShape(stage, {.size = {width, height}});
    }

    TempDir documents;
    Viewer user{{.documents = documents.path(), .size = {480, 576}}};
    engine::Input& input = user.engine.input;
    engine::Group& stage = user.engine.stage;
    vardel::Vardel kit{user.engine};
    std::vector<std::string> calls;
};

MATCHER_P2(HasSize, width, height, "") {
    *result_listener << "is " << arg.width() << " by " << arg.height();
    return std::abs(arg.width() - width) < 0.01F && std::abs(arg.height() - height) < 0.01F;
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ")";
    return std::abs(arg.x - x) < 0.01F && std::abs(arg.y - y) < 0.01F;
}
