// The clients of the outside services, as narrow as the game's use of them.
// Listeners are always called later, as events of their own, never from inside the request.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Leaderboards and achievements.
class GameServices {
public:
    struct Score {
        std::string formatted;
        int rank = 0;
        std::string player;
    };

    struct Result {
        std::optional<bool> isError;  // a result without the flag says nothing
        int errorCode = 0;
        std::string errorMessage;

        // Filled by the requests that they answer.
        bool isConnected = false;
        std::string playerName;
        std::vector<std::string> boards;
        std::vector<Score> scores;  // best first

        bool succeeded() const { return isError == false; }
        bool failed() const { return isError == true; }
    };

    // May be empty wherever one is taken.
    using Listener = std::function<void(const Result&)>;

    virtual ~GameServices() = default;

    virtual void init(Listener listener) = 0;
    virtual void signIn(Listener listener) = 0;
    virtual bool isConnected() const = 0;
    virtual void askIsConnected(Listener listener) = 0;

    // Both go past the client's cache. The scores are the best of all players, of all time.
    virtual void loadBoards(Listener listener) = 0;
    virtual void loadTopScores(const std::string& board, int limit, Listener listener) = 0;

    virtual void submitScore(const std::string& board, std::int64_t milliseconds, Listener listener) = 0;
    virtual void unlock(const std::string& achievement, Listener listener) = 0;
    virtual void showLeaderboards(Listener listener) = 0;
    virtual void showAchievements(Listener listener) = 0;
};

enum class AdKind { Banner, Interstitial, RewardedVideo };

class AdNetwork {
public:
    struct Event {
        enum class Phase { Init, Loaded, Failed, Displayed, Closed };

        Phase phase = Phase::Init;
        std::optional<bool> isError;  // an event without the flag says nothing
        std::string response;
    };

    virtual ~AdNetwork() = default;

    virtual void init(const std::string& appId, bool testMode,
                      std::function<void(const Event&)> listener) = 0;
    virtual void load(AdKind kind, const std::string& unitId) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    // A banner goes in the band at the bottom of the screen, and stays.
    virtual void show(AdKind kind) = 0;
};

// Local notifications. The pending ones outlive the run.
class Notifications {
public:
    struct Reminder {
        std::chrono::sys_seconds utc;
        std::string text;
        int badge = 0;
        std::string sound;  // a path among the resources
    };

    virtual ~Notifications() = default;

    virtual void cancelAll() = 0;
    virtual void schedule(const Reminder& reminder) = 0;
};

class Store {
public:
    struct Listing {
        std::string iosAppId;
        std::string androidPackage;
        std::vector<std::string> androidStores;
    };

    virtual ~Store() = default;

    virtual void showPage(const Listing& listing) = 0;
};

struct Services {
    GameServices& games;
    AdNetwork& ads;
    Notifications& notifications;
    Store& store;
};

}  // namespace engine
