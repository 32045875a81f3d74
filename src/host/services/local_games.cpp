/*
 * Answers the game's requests for leaderboards and achievements out of one JSON file in the
 * documents directory. Whatever needs the records goes through withRecords, which refuses when
 * offline and otherwise reads the file anew; a request that changes them must call save itself.
 * The work is done during the call, but the listener hears of it later, through answer. Journal
 * entries are made before the connection is checked, so refused requests are entered too.
 */
#include "host/services/local_games.h"

#include <fmt/chrono.h>

#include "config.h"
#include "host/services/game_screens.h"
#include "host/services/json_file.h"

namespace host {
namespace {

using Result = engine::GameServices::Result;

constexpr Traducao kLeaderboards{"Classificações", "Clasificaciones", "Leaderboards"};
constexpr Traducao kAchievements{"Conquistas", "Logros", "Achievements"};
constexpr Traducao kOffline{"Você não está conectado aos serviços de jogos.",
                            "No estás conectado a los servicios de juegos.",
                            "You are not connected to the game services."};
constexpr Traducao kUnreadable{"Não foi possível ler os seus registros.",
                               "No se han podido leer tus registros.", "Your records could not be read."};

Result failure(LocalGames::ErrorCode code, std::string message) {
    return {.isError = true, .errorCode = code, .errorMessage = std::move(message)};
}

Result notConnected() {
    return failure(LocalGames::kNotConnected, "the player is not connected");
}

}  // namespace

// Ids are keys inside the one file, so none of them has a say in any path.
LocalGames::LocalGames(const ServiceContext& context, bool connected)
    : context_(context),
      connected_(connected),
      file_(context.engine.system.info().documents / "game-services.json") {}

// Succeeds offline as well; the result's isConnected tells the two cases apart.
void LocalGames::init(Listener listener) {
    answer(std::move(listener), success());
}

// Signing in changes nothing: connected_ is settled by the constructor, and this only reports it.
void LocalGames::signIn(Listener listener) {
    answer(std::move(listener), connected_ ? success() : notConnected());
}

// Being offline is an answer here and not an error, unlike in signIn.
void LocalGames::askIsConnected(Listener listener) {
    answer(std::move(listener), success());
}

// The boards come from the configuration and not from the file, so they can be listed even when
// the records cannot be read.
void LocalGames::loadBoards(Listener listener) {
    Result result = success();
    for (const config::ServiceId& board : config::leaderboards) result.boards.emplace_back(board.id);
    answer(std::move(listener), connected_ ? result : notConnected());
}

void LocalGames::loadTopScores(const std::string& board, int limit, Listener listener) {
    context_.journal({{"event", "scores-load"}, {"board", board}});
    // Capturing by reference is fine because withRecords runs the function before it returns. A
    // board without times gives a success with no scores.
    const auto load = [&](const Records& records) {
        Result result = success();
        result.scores = bestScores(records, board, limit);
        return result;
    };
    answer(std::move(listener), withRecords(load));
}

void LocalGames::submitScore(const std::string& board, std::int64_t milliseconds, Listener listener) {
    context_.journal({{"event", "score"}, {"board", board}, {"value", milliseconds}});
    const auto post = [&](Records& records) {
        if (board.empty()) return failure(kBadRequest, "the leaderboard has no id");
        if (milliseconds < 0) return failure(kBadRequest, "the time is negative");
        // The first time posted to a board creates its entry. Times are appended even when slower
        // or equal to earlier ones, and bestScores does the sorting. The refusals above return
        // before anything is changed or written.
        records.times[board].push_back(milliseconds);
        return save(records);
    };
    answer(std::move(listener), withRecords(post));
}

void LocalGames::unlock(const std::string& achievement, Listener listener) {
    context_.journal({{"event", "achievement"}, {"id", achievement}});
    const auto grant = [&](Records& records) {
        if (achievement.empty()) return failure(kBadRequest, "the achievement has no id");
        const std::string today = fmt::format("{:%Y-%m-%d}", context_.engine.localTime());
        // emplace leaves an existing entry alone, so unlocking again keeps the first date, skips
        // the write and still counts as a success.
        return records.unlocked.emplace(achievement, today).second ? save(records) : success();
    };
    answer(std::move(listener), withRecords(grant));
}

void LocalGames::showLeaderboards(Listener listener) {
    context_.journal({{"event", "service-screen"}, {"screen", "leaderboards"}});
    answer(std::move(listener), showScreen(kLeaderboards, listLeaderboards));
}

void LocalGames::showAchievements(Listener listener) {
    context_.journal({{"event", "service-screen"}, {"screen", "achievements"}});
    answer(std::move(listener), showScreen(kAchievements, listAchievements));
}

// Tells only that the request did not fail. The player's name is filled in only when connected.
Result LocalGames::success() const {
    return {.isError = false, .isConnected = connected_, .playerName = connected_ ? playerName() : ""};
}

// The records live only for this call, so a change that `request` does not save is lost. A file
// that cannot be read stops here with kStorageFailed and `request` is not run, which keeps a later
// save from overwriting it.
Result LocalGames::withRecords(const std::function<Result(Records&)>& request) {
    if (!connected_) return notConnected();
    Records records;
    try {
        records = loadJsonFile<Records>(file_, std::bind_front(&ServiceContext::print, &context_));
    } catch (const std::runtime_error& error) {
        // Said once, not for each of the boards.
        if (!std::exchange(unreadable_, true)) context_.print(error.what());
        return failure(kStorageFailed, error.what());
    }
    // A successful read rearms the message, so that a new failure is printed again.
    unreadable_ = false;
    return request(records);
}

Result LocalGames::save(const Records& records) const {
    return saveJsonFile(file_, records) ? success()
                                        : failure(kStorageFailed, "cannot write " + file_.string());
}

// Draws a screen even on failure, with a notice in place of the list, while the listener still
// gets the failed result. The function passed to withRecords cannot fail, so when connected the
// only cause left is an unreadable file.
Result LocalGames::showScreen(const Traducao& title, ListFiller fill) {
    ListScreen list{.language = context_.language(), .title = context_.say(title)};
    Result result = withRecords([&](const Records& records) {
        fill(list, records);
        return success();
    });
    if (result.failed()) list.notice = context_.say(connected_ ? kUnreadable : kOffline);
    // The previous screen goes first, so that asking twice does not stack two of them.
    screen_.remove();
    screen_ = drawListScreen(context_.engine, list);
    return result;
}

// Without a listener there is nobody to tell, but the request has already been carried out. The
// closure owns the listener and the result and does not capture this object.
void LocalGames::answer(Listener listener, Result result) const {
    if (!listener) return;
    context_.later(ServiceContext::kAnswerDelay,
                   [listener = std::move(listener), result = std::move(result)] { listener(result); });
}

}  // namespace host
