// The game on a machine that lets it down: no rights, no room, a second copy, lost assets, no sound.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "files.h"
#include "soak/process.h"
#include "soak/verdict.h"
#include "soak/window.h"
#include "support/FullDisk.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Kind = Verdict::Kind;

constexpr size_t kOneAssetInShortRun = 23;

void requireRefusal(const Verdict& verdict, std::string_view reason) {
    require(verdict.kind == Kind::Refuses && verdict.reasons.find(reason) != std::string::npos,
            R"(expected the game to end with "{}", but got "{}")", reason, verdict.reasons);
}

// Stricter than a mere start: a game that runs after setting the file aside does not pass.
void requireWorks(const fs::path& documents, Tally& tally) {
    const Verdict verdict = comeBack({.documents = documents}, tally);
    require(verdict.kind == Kind::Works, "the game does not work afterwards: {}", verdict.reasons);
}

// Without its capabilities root is bound by permissions like any owner.
void dropCapabilities() {
    // The process id is left at 0, which means the caller. With every set empty, nothing can be
    // taken back, so this holds for the rest of the process.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> none{};
    require(syscall(SYS_capset, &header, none.data()) == 0, "cannot drop the capabilities");
}

// `what` is relative to the documents: "." takes the right to write from the directory itself, a
// file name from that file alone. The used file has to be made first, while writing is still
// allowed.
void readOnly(const char* what, const char* reason, const fs::path& directory, Tally& tally) {
    const fs::path documents = directory / "documents";
    const SavedFile file = usedFile(documents);
    const auto before = files::read(file.path);
    dropCapabilities();

    fs::permissions(documents / what, fs::perms::owner_write, fs::perm_options::remove);
    requireRefusal(comeBack({.documents = documents}, tally), reason);
    require(files::read(file.path) == before, "the file was changed");
    // An owner may change permissions without any capability, so this still works after the drop.
    // It shows that the refusal left nothing behind that keeps the game from starting.
    fs::permissions(documents / what, fs::perms::owner_write, fs::perm_options::add);
    requireWorks(documents, tally);
}

void fullAtFirstStart(rlim_t room, const fs::path& directory, Tally& tally) {
    Verdict verdict;
    {
        // The block bounds the time that the disk is full: requireWorks has to run after it, with
        // room again. The verdict is declared outside to outlive it.
        const FullDisk disk(room);
        verdict = comeBack({.documents = directory}, tally);
    }
    requireRefusal(verdict, "disk");
    requireWorks(directory, tally);
}

// A level that cannot be stored is played again, and counts once there is room.
void fullInPlay(TipoJogo type, const fs::path& directory, Tally& tally) {
    const SavedFile file = usedFile(directory);
    // Started, and brought into its level, before the disk fills up, so that the write at the end
    // of the level is the one to fail.
    Player player({.documents = directory}, kStart);
    player.waitForMenu();
    player.choose(kPlayedWorld, type);
    player.enter();
    {
        const FullDisk disk(0);
        winLevel(player);
        moveOn(player);
    }
    require(!printed(player, "Database error: ").empty(), "the game does not say that a write failed");
    // The win was not stored, so moving on must lead to the same level and not to the next.
    require(levelOnScreen(player) == kPlayedLevel, "the level is not dealt again");
    file.requireSound();

    // The errors from the full disk were expected. They are dropped so that requireNoErrors judges
    // only the second win.
    player.forgetEvents();
    winLevel(player);
    requireNoErrors(player);
    require(file.level(kPlayedWorld, type) == kPlayedLevel + 1, "the level is not stored");
    ++tally["the game recovers from a full disk"];
}

void playLevels(Player& player, int levels) {
    for (int level = 0; level < levels; ++level) {
        winLevel(player);
        moveOn(player);
    }
}

// Both start on no file, and each plays a world of its own to the end.
void twoCopiesAtOnce(TipoJogo type, const fs::path& directory, Tally& tally) {
    constexpr std::array kWorlds{"Natal I", "Baralho"};
    std::vector<pid_t> copies;
    copies.reserve(kWorlds.size());
    // Both copies are started before either is waited for, so that they run side by side and
    // create the file at the same time.
    for (const char* world : kWorlds) {
        copies.push_back(spawn([&] {
            Player player({.documents = directory}, kStart);
            player.waitForMenu();
            player.choose(world, type);
            player.enter();
            // Playing as many levels as the world has brings its stored progress to levelMax,
            // which is checked for both worlds below.
            playLevels(player, buscaNoCatalogo(world)->levelMax);
            requireNoErrors(player);
        }));
    }
    for (const pid_t copy : copies) require(troubleIn(reap(copy)).empty(), "one of the copies went wrong");

    const SavedFile file(directory);
    file.requireSound();
    // Both copies may try to fill the new table. One row for each world in the catalogue shows
    // that neither doubled the other's rows nor left some out.
    requireEqual("the number of worlds", file.sql("SELECT count(*) FROM tbMundos"),
                 std::to_string(catalogo().size()));
    for (const char* world : kWorlds)
        require(file.level(world, type) == buscaNoCatalogo(world)->levelMax, "progress in {} is lost", world);
    ++tally["two copies both work"];
}

// One copy is left in a level while the other goes further in the same world.
void twoCopiesInOneWorld(TipoJogo type, const fs::path& directory, Tally& tally) {
    constexpr int kFurther = 3;
    const SavedFile file = usedFile(directory);
    Player slow({.documents = directory}, kStart);
    Player quick({.documents = directory}, kStart);
    for (Player* player : {&slow, &quick}) {
        player->waitForMenu();
        player->choose(kPlayedWorld, type);
        player->enter();
    }
    // The order makes the conflict: the quick copy stores kPlayedLevel + 3, then the slow one wins
    // kPlayedLevel, whose own next step would be only kPlayedLevel + 1. The stored level must not
    // fall back to that.
    playLevels(quick, kFurther);
    require(playLevel(slow), "the slow copy lost its level");
    require(file.level(kPlayedWorld, type) >= kPlayedLevel + kFurther, "the slow copy set the world back");
    file.requireSound();
    ++tally["two copies both work"];
}

// Directories are made for real and files are linked, so a job can take away or exchange an asset
// in its copy without touching the real one. A directory is visited before what it holds, so the
// parent of a link already exists.
void linkAssets(const fs::path& copy) {
    const fs::path root = host::findResources();
    fs::create_directory(copy);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path twin = copy / entry.path().lexically_relative(root);
        if (entry.is_directory()) {
            fs::create_directory(twin);
        } else {
            fs::create_symlink(entry, twin);
        }
    }
}

// A sound is done without. A picture or a font is named in the error that its loss brings.
void lostAsset(const fs::path& asset, bool garbled, const fs::path& directory, Tally& tally) {
    const fs::path assets = directory / "assets";
    linkAssets(assets);
    require(fs::remove(assets / asset), "there is no such asset");
    // The link was removed above, before this write, which might otherwise follow it into the real
    // asset.
    if (garbled) require(files::replace(assets / asset, std::string(1000, 'x')), "cannot garble the asset");
    usedFile(directory);

    const Verdict verdict = comeBack({.documents = directory, .resources = assets}, tally);
    const bool named = verdict.reasons.find(asset.filename()) != std::string::npos;
    // The game may always work without the asset. If it does not, the reasons must name the file,
    // and for an .mp3 even that is not accepted.
    require(verdict.kind == Kind::Works || (named && asset.extension() != ".mp3"), "{}", verdict.reasons);
}

// All but the cards' pictures and the levels' backgrounds, for which one of each stands.
std::vector<fs::path> assetsToLose() {
    const fs::path root = host::findResources();
    // The loop's filter turns both of these down, so neither gets into the list twice.
    std::vector<fs::path> assets{"img/scenes/natal/natal1.png", "img/scenes/fundoEspecial2.jpg"};
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path asset = entry.path().lexically_relative(root);
        const std::string name = asset.string();
        const bool ofTheTable = name.starts_with("img/scenes/fundo") && name.ends_with(".png");
        // Everything outside img/scenes/ is wanted. Inside it, only names that begin with "parte",
        // or that begin with "fundo" and end in .png, are kept.
        const bool wanted =
            !name.starts_with("img/scenes/") || name.starts_with("img/scenes/parte") || ofTheTable;
        if (entry.is_regular_file() && wanted && !name.starts_with("licences/")) assets.push_back(asset);
    }
    // Directories are listed in no fixed order. Sorting gives each asset the same job number in
    // every run, and badMachine chooses the damage and the short run by that number.
    std::ranges::sort(assets);
    return assets;
}

}  // namespace

Suite badMachine(unsigned seed) {
    std::vector<Job> jobs{
        {"no audio device", true, playWithoutAudioDevice},
        {"a read-only directory", true, std::bind_front(readOnly, ".", "cannot write to")},
        {"a read-only file", true, std::bind_front(readOnly, "Duplavo.db", "read-only")},
    };
    for (const rlim_t room : {0, 5'000, 60'000}) {
        jobs.push_back({fmt::format("a disk with room for {} bytes", room), true,
                        std::bind_front(fullAtFirstStart, room)});
    }
    for (const TipoJogo type : kTypes) {
        jobs.push_back({"a disk that fills, " + nameOf(type), true, std::bind_front(fullInPlay, type)});
        jobs.push_back({"two copies at once, " + nameOf(type), true, std::bind_front(twoCopiesAtOnce, type)});
        jobs.push_back(
            {"two copies in one world, " + nameOf(type), true, std::bind_front(twoCopiesInOneWorld, type)});
    }
    for (const fs::path& asset : assetsToLose()) {
        // Neighbouring jobs alternate, and the seed shifts the pattern: job 20 is garbled with
        // seed 0 and missing with seed 1. Two seeds, one even and one odd, cover both kinds of
        // loss for each asset.
        const bool garbled = (jobs.size() + seed) % 2 == 0;
        jobs.push_back({fmt::format("{} is {}", asset.string(), garbled ? "garbled" : "missing"),
                        jobs.size() % kOneAssetInShortRun == 0, std::bind_front(lostAsset, asset, garbled)});
    }
    return {std::move(jobs), {"the game works", "the game ends, with a reason"}};
}

}  // namespace soak
