/*
 * Runs the game on the headless host and answers text commands with JSON. `answer` splits a line
 * into command and arguments, `run` parses the arguments and acts on the engine, and the small
 * parsers above them throw on bad input. `answer` turns an exception into an "error" field, then
 * adds the time and the events gathered so far, so a failed command gets a complete reply too.
 */
#include "drive/driver.h"

#include <sstream>

#include "host/headless/screen.h"
#include "startup.h"

namespace {

using nlohmann::json;

// Bounds what the parsers accept, so that later conversions to float and to durations stay within
// range.
constexpr double kLargestNumber = 1e12;

// Reads exactly `count` numbers: for two, "3 4" passes, while "3", "3 x" and "3 4 5" throw. The
// attempt to read one more word is what finds the surplus.
template <size_t count>
std::array<double, count> numbers(const std::string& arguments) {
    std::istringstream words(arguments);
    std::array<double, count> values{};
    const auto read = [&](double& value) { return words >> value && std::abs(value) <= kLargestNumber; };
    std::string surplus;
    if (!std::ranges::all_of(values, read) || words >> surplus) {
        throw std::invalid_argument("expected " + std::to_string(count) + " numbers");
    }
    return values;
}

void none(const std::string& arguments) {
    if (arguments.find_first_not_of(' ') != std::string::npos)
        throw std::invalid_argument("expected no argument");
}

Point point(const std::string& arguments) {
    const auto [x, y] = numbers<2>(arguments);
    return {static_cast<float>(x), static_cast<float>(y)};
}

Millis duration(const std::string& arguments) {
    const auto [milliseconds] = numbers<1>(arguments);
    if (milliseconds < 0) throw std::invalid_argument("time does not go back");
    return Millis(milliseconds);
}

engine::SystemEvent systemEvent(const std::string& name) {
    if (name == "suspend") return engine::SystemEvent::Suspend;
    if (name == "resume") return engine::SystemEvent::Resume;
    throw std::invalid_argument("expected suspend or resume");
}

// To a thousandth, and without a fraction where there is none.
json number(double value) {
    // 12.3456 becomes 12346 / 1000 = 12.346; 2.0004 becomes 2 and is written as an integer.
    const double rounded = std::round(value * 1000) / 1000;
    return rounded == std::floor(rounded) ? json(static_cast<std::int64_t>(rounded)) : json(rounded);
}

json toJson(const host::Seen& seen) {
    using Kind = host::Seen::Kind;
    const Point centre = seen.bounds.center();
    // Alpha is kept to at least a thousandth, since 0.0003 would otherwise round to 0 and look
    // invisible.
    json object{{"x", number(centre.x)},
                {"y", number(centre.y)},
                {"w", number(seen.bounds.width())},
                {"h", number(seen.bounds.height())},
                {"alpha", number(std::max(seen.alpha, 0.001F))}};
    // The key itself tells the kind of object, and its value is the name, text or path.
    object[seen.kind == Kind::Image ? "image" : seen.kind == Kind::Text ? "text" : "shape"] = seen.name;
    if (seen.kind != Kind::Image)
        object["color"] = {number(seen.color.r), number(seen.color.g), number(seen.color.b)};
    if (seen.color.a < 1) object["colorAlpha"] = number(seen.color.a);
    return object;
}

json objects(const engine::Engine& engine) {
    // Starts as an array so that an empty screen gives [] and not null.
    json all = json::array();
    for (const host::Seen& seen : host::describe(engine.frame())) all.push_back(toJson(seen));
    return all;
}

}  // namespace

Driver::Driver(const host::Options& options, host::Headless::Date start)
    : host(options, start),
      services(host.engine, options, host.journal()),
      app{host.engine, services.clients()} {
    // Comes before the game is started, so the services can ask for the language from the first
    // event on.
    services.setLanguageSource([this] { return app.setLanguage; });
    iniciaApp(app);
    host.engine.send(engine::SystemEvent::Start);
}

json Driver::answer(const std::string& line) {
    // Only the first blank separates: "tap 10 20" gives "tap" and "10 20". Without a blank,
    // `substr` takes the whole line and the arguments are empty.
    const size_t blank = line.find(' ');
    json reply;
    try {
        reply = run(line.substr(0, blank), blank == std::string::npos ? "" : line.substr(blank + 1));
    } catch (const std::exception& error) {
        reply["error"] = error.what();
    }
    reply["time"] = number(host.elapsed().count());
    // Taking the events empties the host's list, so each is reported in one answer only.
    reply["events"] = host.takeEvents();
    return reply;
}

json Driver::run(const std::string& command, const std::string& arguments) {
    engine::Engine& engine = host.engine;
    if (command == "wait") {
        host.wait(duration(arguments));
    } else if (command == "tap") {
        // The arguments are parsed before the press is made, so a malformed point throws without
        // leaving the pointer down.
        engine.input.press(point(arguments));
        engine.input.release(point(arguments));
    } else if (command == "press") {
        engine.input.press(point(arguments));
    } else if (command == "move") {
        engine.input.move(point(arguments));
    } else if (command == "release") {
        engine.input.release(point(arguments));
    } else if (command == "cancel") {
        none(arguments);
        engine.input.cancel();
    } else if (command == "type") {
        // The text goes in as it stands, with its inner and trailing spaces.
        engine.input.type(arguments);
    } else if (command == "system") {
        engine.send(systemEvent(arguments));
    } else if (command == "fail") {
        none(arguments);
        // Raises the exception inside a callback given to the engine, so it takes the path of a
        // failure in the game's own code.
        engine.dispatch("driver", [] { throw std::runtime_error("raised by the driver"); });
    } else if (command == "shot") {
        host.screenshot(arguments);
    } else if (command == "screen") {
        none(arguments);
        return {{"objects", objects(engine)}};
    } else if (command == "stats") {
        none(arguments);
        return {{"live",
                 {{"objects", engine.countObjects()},
                  {"timers", engine.timers.count()},
                  {"transitions", engine.transitions.count()}}}};
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
    // Commands that only act add nothing of their own, and the empty object leaves room for time
    // and events.
    return json::object();
}
