// The game killed at a random moment of its first start, of an upgrade, or of play.
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/random.h"
#include "soak/play.h"
#include "soak/process.h"
#include "support/EarlyFile.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kKills = 200;
constexpr int kKillsInShortRun = 15;
constexpr std::string_view kWorld = "Natal I";

// What a process of the game does. It calls `begin` where the kill may start to fall.
using Work = std::function<void(const fs::path& documents, const Callback& begin)>;

void killSelfAfter(std::chrono::nanoseconds delay) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec when{.it_value = {delay / 1s, (delay % 1s).count()}};
    timer_t timer{};
    require(
        timer_create(CLOCK_MONOTONIC, &event, &timer) == 0 && timer_settime(timer, 0, &when, nullptr) == 0,
        "cannot arm the kill");
}

// Runs the work once undisturbed, in "whole", to learn how long it takes; then in "killed" until a kill
// lands.
void killDuring(const Work& work, const fs::path& directory, engine::Random& random, Tally& tally) {
    Clock::time_point began;
    work(directory / "whole", [&] { began = Clock::now(); });
    for (auto span = Clock::now() - began;; span = span * 2 / 3) {
        const auto delay = span * random.between(1, 1000) / 1000;
        fs::remove_all(directory / "killed");
        const int status = reap(spawn([&] { work(directory / "killed", [&] { killSelfAfter(delay); }); }));
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) break;
        require(troubleIn(status).empty(), "the game went wrong before the kill: {}", troubleIn(status));
    }
    ++tally["kills"];
    if (fs::exists(directory / "killed/Duplavo.db-journal")) ++tally["kills inside a write"];
}

// The game must make good by itself what the kill left, so the file is checked in a copy.
void checkRemains(const fs::path& directory) {
    fs::copy(directory / "killed", directory / "remains");
    requireEqual("the integrity check", SavedFile(directory / "remains").sql("PRAGMA integrity_check"), "ok");
}

void startAgain(Player& player) {
    player.waitForMenu();
    require(player.events("alert").empty(), "the file was taken for damaged");
    player.choose(kWorld, TipoJogo::UmJogador);
    player.enter();
    winLevel(player);
    requireNoErrors(player);
}

void killStart(bool upgrade, unsigned seed, const fs::path& directory, Tally& tally) {
    const Work start = [&](const fs::path& documents, const Callback& begin) {
        Player player(somePhone(documents, seed), kStart);
        if (upgrade) SavedFile(documents).sql(kEarlyFile);
        begin();
        player.waitUntil([&] { return player.app.banco.isIniDB(); });
    };
    engine::Random random(seed);
    killDuring(start, directory, random, tally);
    checkRemains(directory);

    const auto contents = [&](const char* documents) {
        Player player(somePhone(directory / documents, seed), kStart);
        startAgain(player);
        const SavedFile file(directory / documents);
        file.requireSound();
        return file.sql(
            "SELECT * FROM Jogador; SELECT * FROM tbMundos; SELECT * FROM tbItensMundo; "
            "SELECT * FROM JogadorMundos; SELECT * FROM jogoSalvo; SELECT * FROM tbPlacaresMundo");
    };
    require(contents("killed") == contents("whole"), "the file differs from that of an undisturbed start");
    ++tally[upgrade ? "kills of an upgrade" : "kills of a first start"];
}

// Lets the time run out, and takes ten seconds from the bank.
void drawOnBank(Player& player) {
    const Textos& texts = player.app.allTexto;
    player.waitUntil([&] { return player.sees(texts[texto::kOpcao1]); });
    player.tap(texts[texto::kOpcao1]);
    leave(player);
    player.enter();
}

// Each level that the player has seen won adds a byte to the file "won".
void killPlay(TipoJogo type, unsigned seed, const fs::path& directory, Tally& tally) {
    constexpr int kLevels = 6;
    const Work play = [&](const fs::path& documents, const Callback& begin) {
        Player player(somePhone(documents, seed), kStart);
        std::ofstream won(documents / "won");
        player.waitForMenu();
        player.choose(kWorld, type);
        begin();
        player.enter();
        if (type == TipoJogo::ContraOTempo) drawOnBank(player);
        for (int level = 1; level <= kLevels; ++level) {
            winLevel(player);
            won << '.' << std::flush;
            moveOn(player);
        }
    };
    engine::Random random(seed);
    killDuring(play, directory, random, tally);
    checkRemains(directory);

    const fs::path documents = directory / "killed";
    Player player(somePhone(documents, seed), kStart);
    player.waitForMenu();
    const SavedFile file(documents);
    file.requireSound();
    // The kill may fall between a level's write and its result.
    const auto won = static_cast<int>(fs::file_size(documents / "won"));
    const int stored = file.level(kWorld, type) - 1;
    require(stored == won || stored == won + 1, "{} levels were won, and {} are stored", won, stored);
    // The bank starts with 30 seconds and has had the day's 10 by now. Play has spent one of them at most.
    const int seconds = std::stoi(file.sql("SELECT tempo + tempoExtra FROM tbTempoExtra"));
    require(seconds == 39 || seconds == 40, "the player has {} bank seconds", seconds);
    startAgain(player);
    ++tally["kills of play"];
}

}  // namespace

Suite kills(unsigned seed) {
    Suite suite{.mustReach = {"kills of a first start", "kills of an upgrade", "kills of play"}};
    for (unsigned kill = 0; kill < kKills; ++kill) {
        const unsigned draw = seed * kKills + kill;
        const unsigned kind = kill % 5;
        Job& job = suite.jobs.emplace_back(Job{fmt::format("kill {:03}", kill), kill < kKillsInShortRun});
        if (kind < kTypes.size()) {
            job.run = std::bind_front(killPlay, kTypes.at(kind), draw);
        } else {
            job.run = std::bind_front(killStart, kind == kTypes.size(), draw);
        }
    }
    return suite;
}

}  // namespace soak
