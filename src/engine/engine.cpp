/*
 * Runs what happens to the game as events and moves its clock from one due task to the next. Each
 * event goes through dispatch, which turns exceptions into reports and drops retired things once
 * the outermost event is over.
 */
#include "engine/engine.h"

#include <fmt/format.h>

namespace engine {

Engine::Engine(Media& hostMedia, Speaker& speaker, System& hostSystem)
    : root_(std::make_shared<Group>(*this)),
      media(hostMedia),
      system(hostSystem),
      stage(*root_->add<Group>()),
      overlay(*root_->add<Group>()),
      audio(clock_, speaker),
      random(hostSystem.info().seed) {}

std::tm Engine::localTime() const {
    const std::time_t moment = std::chrono::system_clock::to_time_t(system.now());
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

void Engine::dispatch(std::string_view kind, const Callback& action) {
    // Taken before the action runs, since that may change the scene; the trace names the one where
    // the event began.
    const std::string scene = scenes.current();
    const auto trace = [&] { return fmt::format("{} event, in scene \"{}\"", kind, scene); };
    ++depth_;
    try {
        action();
    } catch (const std::exception& error) {
        report({error.what(), trace()});
    } catch (...) {
        report({"", trace()});
    }
    if (--depth_ == 0) retired_.clear();
}

void Engine::report(const Error& error) {
    if (!onError || !onError(error)) system.abort(error.message);
}

void Engine::send(SystemEvent event) {
    if (event == SystemEvent::Suspend) input.cancel();
    suspended_ = event == SystemEvent::Suspend;
    dispatch("system", [&] {
        if (onSystemEvent) onSystemEvent(event);
    });
}

void Engine::coverWith(Ref<Object> cover) {
    input.cancel();
    cover_ = std::move(cover);
}

void Engine::advanceTo(Millis moment) {
    // Asked again before each task, because the last one may have suspended or covered the game.
    // The clock then stays at that task's moment, short of the target.
    while (!standsStill()) {
        const Callback task = clock_.stepTowards(moment);
        // Transitions catch up with the clock first, so the task finds them at its own moment.
        transitions.update();
        if (!task) break;
        dispatch("clock", task);
    }
}

Frame Engine::frame() const {
    Frame frame{background};
    root_->drawTree(frame);
    return frame;
}

}  // namespace engine
