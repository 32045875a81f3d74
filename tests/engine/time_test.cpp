// Timers, transitions, sounds and scenes on the game's clock.
#include "engine/EngineTest.h"
#include "engine/image.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Time = EngineTest;

// Runs timers, transitions, sounds, sprites and scenes on a clock that moves when a test advances
// it, so hours or milliseconds cost the same. Callbacks made by note write their name and the game
// time into the log, which makes order and moment checkable together. One long advance has to
// behave like many short ones: each thing due runs with the clock at its own time, and what it
// starts counts from there.
TEST_F(Time, WhatFallsDueRunsInOrderAtItsOwnMomentHoweverLongTheStep) {
    const auto box = square({0, 0});
    const auto goBack = [&] {
        // note builds a callback; the second pair of parentheses runs it at once, so it logs the
        // present moment.
        note("there")();
        engine.transitions.to(*box, {.time = 100ms, .x = 0, .onComplete = note("back")});
    };
    engine.transitions.to(*box, {.time = 100ms, .x = 100, .onComplete = goBack});
    engine.timers.every(70ms, note("tick"), nullptr, 2);
    // The way back began at 100, not at the end of the step, so at 125 a quarter of it is done:
    // 100 - 25 = 75.
    engine.timers.after(125ms, [&] { EXPECT_FLOAT_EQ(box->x, 75); });
    engine.advance(1s);
    EXPECT_THAT(log, ElementsAre("tick@70", "there@100", "tick@140", "back@200"));
    EXPECT_EQ(engine.nextDue(), std::nullopt);
}

TEST_F(Time, ATimerPausedWhenDueOrInItsOwnCallbackFiresAfterItIsResumed) {
    // Declared before the timers exist because the callback captures both by reference and reads
    // them when it fires.
    TimerId repeating{};
    TimerId dueTogether{};
    repeating = engine.timers.every(100ms, [&] {
        note("repeating")();
        // The next round is already set when the callback runs, so a full interval is left to
        // pause.
        EXPECT_EQ(engine.timers.pause(repeating), 100ms);
        if (log.size() == 1) {
            // The other timer is due at this very moment, yet it is held back with 1 ms to go.
            // That is why it fires at 1001 after the resume at 1000.
            EXPECT_EQ(engine.timers.pause(dueTogether), 1ms);
        }
    });
    dueTogether = engine.timers.after(100ms, note("other"));
    engine.advance(1s);
    engine.timers.resumeAll();
    engine.advance(1s);
    EXPECT_THAT(log, ElementsAre("repeating@100", "other@1001", "repeating@1100"));
    EXPECT_EQ(engine.timers.pause(dueTogether), std::nullopt);
}

TEST_F(Time, ItStandsStillWhileSuspended) {
    engine.timers.every(1s, note("tick"));
    engine.send(SystemEvent::Suspend);
    viewer.wait(1min);
    engine.send(SystemEvent::Resume);
    viewer.wait(1500ms);
    // The minute spent suspended adds nothing; counted in, it would have brought sixty ticks more.
    EXPECT_THAT(log, ElementsAre("tick@1000"));
}

TEST_F(Time, WhatIsCancelledStopsWhereItIsAndNeverEnds) {
    const auto box = square();
    const auto fade = engine.transitions.to(*box, {.time = 1s, .alpha = 0, .onComplete = note("faded")});
    engine.transitions.to(*box, {.time = 1s, .x = 0, .onComplete = note("moved")});
    engine.timers.every(1s, note("running"));
    engine.timers.pause(engine.timers.after(1s, note("paused")));
    engine.advance(500ms);
    engine.transitions.cancel(fade);
    engine.timers.cancelAll();
    // The paused timer was cancelled with the rest, so there is nothing left for this to wake.
    engine.timers.resumeAll();
    engine.advance(2s);
    EXPECT_THAT(log, ElementsAre("moved@1000"));
    // Cancelled halfway, the fade leaves alpha where it stood. The move on the same box is a
    // transition of its own and runs on.
    EXPECT_EQ(box->alpha, 0.5F);
}

TEST_F(Time, RemovingAGroupEndsAllThatBelongsToWhatIsInIt) {
    const auto group = engine.stage.add<Group>();
    const auto box = square();
    group->insert(*box);
    engine.transitions.to(*box, {.time = 1s, .alpha = 0, .onComplete = note("faded")});
    // The third argument makes the box the timer's owner, so the timer goes when the box does.
    engine.timers.after(1s, note("owned"), box.get());
    group.remove();

    EXPECT_EQ(engine.countObjects() + engine.timers.count() + engine.transitions.count(), 0);
    engine.advance(2s);
    EXPECT_THAT(log, IsEmpty());
    // The Ref still points to the removed box, but using it as part of the stage throws.
    EXPECT_THROW(box->toFront(), std::logic_error);
}

TEST_F(Time, AnErrorGoesToItsListenerAndTimeGoesOn) {
    engine.onError = [&](const Error& error) {
        log.push_back(error.message);
        return true;
    };
    engine.timers.after(1s, [&] { engine.stage.add<Image>("img/none.png"); });
    engine.timers.after(2s, note("later"));
    engine.advance(3s);
    EXPECT_THAT(log, ElementsAre(testing::HasSubstr("img/none.png"), "later@2000"));
}

TEST_F(Time, ASceneMayLeaveFromItsOwnCallbackAndIsMadeAfresh) {
    struct Visit {
        Engine& engine;
        Group& view;
        std::vector<int> ticks;
    };
    engine.scenes.define<Visit>("visit", engine, [](Visit& visit) {
        const auto tick = [&visit] {
            if (visit.ticks.size() == 2) visit.engine.scenes.goTo("visit");
            // The first visit ticks at 1, 2 and 3 seconds and leaves at the third. This line then
            // still writes to the old visit, so its state must outlive the callback.
            visit.ticks.push_back(1);  // still its own, though it has left
        };
        visit.engine.timers.every(1s, tick, &visit.view);
    });
    engine.scenes.goTo("visit");
    engine.advance(4s);
    EXPECT_THAT(engine.scenes.state<Visit>()->ticks, ElementsAre(1));
    // The old timer went with its view; the one left belongs to the new visit, which has ticked
    // once, at 4 seconds.
    EXPECT_EQ(engine.timers.count(), 1);
}

TEST_F(Time, ASoundEndsAfterItsLengthLessItsPausesAndHoldsItsChannelUntilThen) {
    Audio& audio = engine.audio;
    EXPECT_FALSE(audio.load("sounds/none.mp3", Sound::Kind::Effect));
    audio.reserveChannels(1);
    const Sound sound = audio.load("sounds/C.mp3", Sound::Kind::Effect).value();
    ASSERT_TRUE(audio.play(sound, audio.findFreeChannel(),
                           [&](bool completed) { note(completed ? "end" : "stop")(); }));
    // Nothing else is pending and the clock stands at 0, so the next due time is the sound's
    // length.
    const Millis length = engine.nextDue().value();
    EXPECT_NEAR(length.count(), 1100, 200);

    engine.advance(500ms);
    audio.pause(2);
    engine.advance(10s);
    // Channel 1 is reserved and the paused sound still holds 2.
    EXPECT_EQ(audio.findFreeChannel(), 3);
    audio.resume(2);
    engine.advance(10s);
    EXPECT_THAT(log, ElementsAre("end@" + std::to_string(std::lround((length + 10s).count()))));
    EXPECT_EQ(audio.findFreeChannel(), 2);
}

TEST_F(Time, ASpriteBouncesThroughItsFramesAndSaysWhenItNextChanges) {
    const auto sprite = engine.stage.add<Sprite>(
        SpriteSheet{"img/scenes/fundo6B.png", {80, 75}, {40, 37.5F}, 4},
        SpriteSequence{
            .firstFrame = 1, .time = 300ms, .loopCount = 1, .direction = SpriteSequence::Direction::Bounce});
    sprite->play();
    std::vector<int> frames{sprite->currentFrame()};
    // Jumping to the end of each frame's validity shows every change once: too late an end would
    // skip a frame, too early a one would repeat it. The loop stops when the sprite has no change
    // to come.
    while (const auto change = engine.frame().validUntil) {
        engine.advanceTo(*change);
        frames.push_back(sprite->currentFrame());
    }
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 2, 1));
}

}  // namespace
