// Every level of every world, in all game types, played well by what is on the screen and what is heard.
#include <malloc.h>

#include <set>

#include "menu/menu.h"
#include "soak/play.h"

namespace soak {
namespace {

namespace fs = std::filesystem;

// Names are matched whole against the catalogue's, accents included, so a world renamed there
// drops out of the short run unnoticed.
constexpr std::array kShortRun{"Notas Musicais II", "Música", "Natal I"};

// What is alive at a menu that has come to rest. The background's tiles are left out: each pattern has its
// own number of them.
std::string liveCounts(Player& player) {
    // Call this at the menu and nowhere else, since the background that is subtracted belongs to
    // the Menu state. The text is meant for comparing with an earlier one of the same player.
    const engine::Engine& engine = player.engine;
    player.wait(4min);  // by then the ads and the game services have no more steps to take
    player.waitUntil([&] { return engine.transitions.count() == 0; });
    const int tiles = engine.scenes.state<Menu>()->background->countDescendants();
    return fmt::format("{} objects, {} timers", engine.countObjects() - tiles, engine.timers.count());
}

// The player must have the table memorised already, because the cards come from its memory and not
// from a new look at the screen. Level n deals 2n + 2 cards, so level 1 has 4 and level 10 has 22.
void checkTable(const Player& player, int level) {
    require(levelOnScreen(player) == level, "level {} was dealt for {}", levelOnScreen(player), level);
    const auto& cards = player.cards;
    require(std::ssize(cards) == 2 * level + 2, "level {} shows {} cards", level, cards.size());

    const engine::Rect screen = player.engine.screen();
    for (size_t i = 0; i < cards.size(); ++i) {
        const engine::Rect place = cards[i].place;
        // Two opposite corners are enough for an upright rectangle: if both are on the screen, so
        // is the rest.
        require(screen.contains({place.left, place.top}) && screen.contains({place.right, place.bottom}),
                "card {} of level {} is off the screen", i, level);
        // Each card is held against the earlier ones alone, which covers every pair once.
        for (size_t other = 0; other < i; ++other)
            require(!place.touches(cards[other].place), "cards {} and {} of level {} touch", other, i, level);
    }
}

// What the clock of a game for one player reads.
int secondsOnScreen(const Player& player) {
    // The first text that begins with two numbers and a colon between them counts as the clock, so
    // "01:05" gives 65. Other texts make sscanf return less than 2 and are passed over.
    for (const host::Seen& seen : player.screen()) {
        int minutes = 0;
        int seconds = 0;
        if (std::sscanf(seen.name.c_str(), "%d:%d", &minutes, &seconds) == 2) return 60 * minutes + seconds;
    }
    throw std::runtime_error("there is no clock on the screen");
}

// Gives the time that the world's progress row must now hold.
int playWorld(Player& player, const Mundo& world, TipoJogo type, Tally& tally) {
    // Starts at the menu and ends there. The world must stand at level 1 in this game type, or the
    // first table fails the check.
    const SavedFile file(player.engine.system.info().documents);
    // Against the computer the row must hold 10 and against the clock 0, however the levels go.
    // For one player the value is replaced below after each level but the last.
    int storedTime = type == TipoJogo::ContraComputador ? 10 : 0;
    player.choose(world.nome, type);
    player.enter();
    for (int level = 1; level <= world.levelMax; ++level) {
        const bool last = level == world.levelMax;
        // What is recorded from here on belongs to this level, so the scores and errors checked
        // below cannot come from an earlier one.
        player.forgetEvents();
        checkTable(player, level);
        if (last) player.host.draw();  // fonts and pictures fail here if they cannot be drawn
        winLevel(player);
        ++tally["levels won, " + nameOf(type)];
        tally["cards dealt"] += std::ssize(player.cards);

        // This is read while the result is still on the screen, so the game must have saved by
        // then. Winning a level stores the next one, but the last has no next: in a world of 10
        // levels, winning level 9 stores 10, and winning level 10 leaves it at 10.
        require(file.level(world.nome, type) == (last ? level : level + 1), "level {} is not stored", level);
        if (type == TipoJogo::UmJogador) {
            // The clock has to be read before moveOn takes the result away.
            const int seconds = secondsOnScreen(player);
            // The row keeps the time as it stood before the last level; the final time goes into
            // the posted score instead.
            if (!last) storedTime = seconds;
            // The score is in milliseconds, so 75 seconds are posted as 75000. All posted values
            // are joined, so a second post fails the comparison, and so does one before the last
            // level.
            requireEqual("the time posted", fmt::to_string(fmt::join(player.events("score", "value"), " ")),
                         last ? std::to_string(1000 * seconds) : "");
        }
        // The call is needed for more than its answer: it takes the game on to the next table, or
        // to the menu after the last level.
        require(moveOn(player) != last, "the wrong screen follows level {}", level);
        requireNoErrors(player);
    }
    return storedTime;
}

void playInAllTypes(const Mundo& world, const host::Options& phone, Tally& tally) {
    // One player goes through all three types without a restart, so what one type leaves behind is
    // still there in the next.
    Player player(phone, kStart);
    player.waitForMenu();
    const std::string atFirst = liveCounts(player);
    const SavedFile file(phone.documents);
    for (const TipoJogo type : kTypes) {
        const int time = playWorld(player, world, type, tally);
        // Each world played must give back all it made. An object or a timer left over shows up
        // here after the type that left it.
        requireEqual("what is alive", liveCounts(player), atFirst);
        requireEqual("the progress", file.row("nivel, tempo", "JogadorMundos", world.nome, type),
                     fmt::format("{}|{}", world.levelMax, time));
    }
    requireNoErrors(player);

    file.requireSound();
    // The row is that of the last type played, against the clock. The comparison with zero yields
    // 1 for whatever extra time is left, so its exact amount is not checked.
    requireEqual("the saved game",
                 file.row("tempo, tempoExtra > 0, cartas, carregar", "jogoSalvo", world.nome, kTypes.back()),
                 "0|1|0|false");
    // These are the rows of this world, one for each type. A fourth would mean that play has
    // written to the progress of another world.
    requireEqual("the number of rows with progress",
                 file.sql("SELECT count(*) FROM JogadorMundos WHERE nivel != 1 OR tempo != 0"), "3");
    requireEqual("the number of achievements counted", file.sql("SELECT count(*) FROM pontosConquista"), "5");
    ++tally["worlds finished in all types"];
}

void train(const host::Options& phone, Tally& tally) {
    Player player(phone, kStart);
    player.waitForMenu();
    const std::string atFirst = liveCounts(player);
    playTraining(player);
    requireEqual("what is alive", liveCounts(player), atFirst);
    requireNoErrors(player);

    const SavedFile file(phone.documents);
    // Unlike the other worlds, which stay on their last level, the training goes back to level 1
    // when it is finished.
    require(file.level(kTreinamento, TipoJogo::UmJogador) == 1, "the training is not back at its start");
    // Rows would be joined by semicolons, so the bare name also proves that there is just one
    // achievement.
    requireEqual("the achievement", file.sql("SELECT registro FROM pontosConquista"), "Treino");
    ++tally["trainings finished"];
}

long heapInUse() {
    // Large blocks are mapped outside the arenas and counted apart, so both numbers are needed for
    // the whole.
    const auto heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

// The same world again and again. The first rounds fill the caches; later ones must add next to nothing.
void watchMemory(const host::Options& phone, int rounds, Tally& tally) {
    constexpr int kWarmUpRounds = 4;
    constexpr long kAllowance = 64L * 1024;  // the heap's own noise
    const Mundo& world = *buscaNoCatalogo("Natal I");

    Player player(phone, kStart);
    player.waitForMenu();
    player.wait(1h);
    // The hour at the menu gives the music time to go through its tracks. The set drops repeats,
    // so nine different paths must have been heard.
    const auto tracks = player.events("sound", "path");
    require(std::set(tracks.begin(), tracks.end()).size() >= 9 && player.app.sdBackgrounds.size() == 10,
            "a track of the music is missing");

    long warm = 0;
    long grown = 0;
    for (int round = 1; round <= kWarmUpRounds + rounds; ++round) {
        // These counts are thrown away, so that the levels of this job do not swell the totals of
        // levels won.
        Tally ignored;
        // Each round leaves the world finished, while playWorld expects level 1, so all three
        // types are set back first.
        for (const TipoJogo type : kTypes)
            recomecaMundo(player.app.banco, ObtemMundo(player.app.banco, world.nome), type);
        for (const TipoJogo type : kTypes) playWorld(player, world, type, ignored);
        playTraining(player);
        player.engine.scenes.state<Menu>()->background.remove();  // its size is a matter of chance
        // Recorded events would pile up from round to round and pass for a leak.
        player.forgetEvents();
        if (round == kWarmUpRounds) warm = heapInUse();
        // This means something from the last warm-up round on, where it is 0. The value of the
        // final round is the one judged, so a passing rise in between does no harm. With 30 rounds
        // asked for, 34 are played and the growth is that of the last 30.
        grown = heapInUse() - warm;
        fmt::print("round {}: {} bytes in use\n", round, heapInUse());
    }
    require(grown <= kAllowance, "the heap has grown by {} bytes", grown);
    // A round plays the world in three types and the two levels of the training: with 10 levels
    // that makes 32, or 960 in 30 rounds. The warm-up is not counted.
    tally["levels played while watching the heap"] += rounds * (3L * world.levelMax + 2);
    tally["bytes by which it grew"] += grown;
}

}  // namespace

Suite everyLevel(unsigned seed) {
    Suite suite{.mustReach = {"worlds finished in all types", "trainings finished"}};
    // It comes first in the list because jobs are started in order and this one is long. The seed
    // is copied here, before the jobs below count it up.
    suite.jobs.push_back({"memory", false, [=](const fs::path& directory, Tally& tally) {
                              watchMemory(somePhone(directory, seed), 30, tally);
                          }});

    std::vector<const Mundo*> worlds;
    worlds.reserve(kCarrossel.size());
    for (const MundoDoMenu& entry : kCarrossel) worlds.push_back(buscaNoCatalogo(entry.mundo));
    // Worlds of equal length keep the menu's order, so with the same seed a world gets the same
    // draw in every run.
    std::ranges::stable_sort(worlds, std::greater(), &Mundo::levelMax);  // so that the workers end together
    for (const Mundo* world : worlds) {
        suite.jobs.push_back({std::string(world->nome), std::ranges::count(kShortRun, world->nome) > 0,
                              [world, draw = seed++](const fs::path& directory, Tally& tally) {
                                  playInAllTypes(*world, somePhone(directory, draw), tally);
                              }});
    }
    // Sizes and languages are picked by the seed modulo 4 and modulo 3, which share no factor.
    // Twelve seeds in a row therefore join each size with each language once.
    constexpr int kPhones = 12;
    for (int phone = 1; phone <= kPhones; ++phone) {
        suite.jobs.push_back({fmt::format("training {}", phone), phone == 1,
                              [draw = seed++](const fs::path& directory, Tally& tally) {
                                  train(somePhone(directory, draw), tally);
                              }});
    }
    return suite;
}

}  // namespace soak
