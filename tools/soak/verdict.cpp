/*
 * Launches the game on a folder of documents, plays through its parts, and sorts the outcome into
 * a kind of verdict. Each part runs inside attempt(), which forgives a failure only if the console
 * gave a reason, and then returns to the menu for the next part. The file's bytes and the marked
 * progress are read before the launch, and compared with what is there later. usedFile() sets that
 * mark, a tempo of 777.
 */
#include "soak/verdict.h"

#include "files.h"

namespace soak {
namespace {

using Kind = Verdict::Kind;

// The progress in the worlds that are not played here; nothing when the file does not give it.
std::optional<std::string> otherProgress(const SavedFile& file) try {
    if (!std::filesystem::exists(file.path)) return std::nullopt;
    return file.sql("SELECT id, nivel, tempo FROM JogadorMundos WHERE tempo = 777");
} catch (const std::runtime_error&) {
    // A file that cannot be read gives nothing, and comeBack() then has no progress to compare.
    return std::nullopt;
}

std::string takeReasons(Player& player) {
    std::string reasons;
    for (const char* start : {"Erro: ", "Database error: ", "No progress is stored"}) {
        for (const std::string& line : printed(player, start)) reasons += line + '\n';
    }
    // Each reason is thus taken once, and the next call reports only what came after this one.
    player.forgetEvents();
    return reasons;
}

// Answering "No" to the question whether to continue is the way out of a level that cannot be dealt.
void winAndSave(Player& player, TipoJogo type) {
    player.choose(kPlayedWorld, type);
    player.enter();
    if (levelOnScreen(player) == 0) {
        player.waitForMenu();
        player.enter(false);
    }
    const int level = levelOnScreen(player);
    require(level > 0, "no level is dealt");
    const auto lastLevel = ObtemMaxNivelMundo(player.app.banco, ObtemMundo(player.app.banco, kPlayedWorld));
    winLevel(player);
    // A last level below 1 is no usable answer, and then a next level is expected. If level 3 is
    // the last, nothing may follow it; if the last is 10, level 4 must.
    if (lastLevel >= 1 && lastLevel <= level) {
        require(!moveOn(player), "the last level is followed by another");
        return;
    }
    require(moveOn(player) && levelOnScreen(player) == level + 1, "level {} is not followed by the next",
            level);
    leave(player);
    if (type != TipoJogo::ContraOTempo) return;
    const SavedFile file(player.engine.system.info().documents);
    // After level 3 is won the row must read "4|TRUE".
    requireEqual("the saved game", file.row("nivel, carregar", "jogoSalvo", kPlayedWorld, type),
                 fmt::format("{}|TRUE", level + 1));
}

// A step may fail if the game says why, and the menu can be had again.
void attempt(Player& player, Verdict& verdict, const Callback& step) {
    if (player.host.hasEnded()) return;
    std::string failure;
    try {
        step();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Taken even when the step went well: an error that was printed but stopped nothing still
    // turns the verdict into Explains.
    const std::string reasons = takeReasons(player);
    verdict.reasons += reasons;
    if (failure.empty() || player.host.hasEnded()) return;
    // This throws out of the whole tour, not just out of the step.
    require(!reasons.empty(), "{}, and the game does not say why", failure);

    // Gives the game time to end by itself before the way back to the menu is tried.
    player.wait(1s);
    if (player.host.hasEnded()) return;
    levelOnScreen(player) > 0 ? leave(player) : player.waitForMenu();
}

void tour(Player& player, const std::optional<std::string>& bytesBefore, Verdict& verdict) {
    attempt(player, verdict, [&] {
        player.waitForMenu();
        if (player.events("alert").empty()) return;
        verdict.kind = Kind::SetAside;
        player.tap("OK");
        // Also drops the error lines printed up to here, so that they do not count among the
        // reasons.
        player.forgetEvents();
    });
    if (verdict.kind == Kind::SetAside) {
        require(files::read(player.engine.system.info().documents / "Duplavo.db.damaged-1") == bytesBefore,
                "the damaged file was not kept as it was");
    }
    for (const TipoJogo type : kTypes) attempt(player, verdict, [&] { winAndSave(player, type); });
    attempt(player, verdict, [&] { playTraining(player); });
    attempt(player, verdict, [&] {
        player.tap("btConfigA.png");
        player.tap("btFecharConfA.png");
    });

    // attempt() has already taken the reasons of each step, so whatever is found after these two
    // minutes came without play.
    player.wait(2min);
    const std::string unprovoked = takeReasons(player);
    require(unprovoked.empty() || player.host.hasEnded(), "errors keep coming at the menu:\n{}", unprovoked);
}

}  // namespace

SavedFile usedFile(const std::filesystem::path& documents) {
    SavedFile file = freshFile(documents);
    {
        // The block ends `banco` before the same file is changed through `file`.
        Banco banco([](const std::string&) {});
        require(!IniciaDB(banco, documents, Lingua::en, [] {}), "a used file reads as damaged");
        carregaMundoSelecionado(banco, kPlayedWorld);
        IncluiPontosConquista(banco, "Um Mundo", ObtemMundo(banco, "Letras"));
    }
    file.setLevel(kPlayedWorld, kPlayedLevel);
    file.setLevel("Letras", 7);
    // The rows are picked by level, so the levels must be set first: 7 finds "Letras", which is
    // not played here and so must keep its 777.
    file.sql(
        "UPDATE JogadorMundos SET tempo = 777 WHERE nivel = 7; UPDATE jogoSalvo SET tempo = 6, cartas = 2, "
        "carregar = 'TRUE' WHERE nivel > 1");
    return file;
}

Verdict comeBack(const host::Options& options, Tally& tally) {
    const SavedFile file(options.documents);
    // Read before the launch, which may put another file in this place.
    const auto bytesBefore = files::read(file.path);
    const auto progressBefore = otherProgress(file);

    Verdict verdict;
    std::optional<Player> player;
    try {
        player.emplace(options, kStart);
    } catch (const std::exception& error) {
        verdict = {Kind::Refuses, error.what()};
    }
    if (player) {
        tour(*player, bytesBefore, verdict);
        // An end of the game overrides what the tour found, even a file set aside, and its reason
        // replaces those collected.
        if (const auto& failure = player->host.failure()) verdict = {Kind::Refuses, *failure};
        // Ends the game before its file is read again below.
        player.reset();
    }
    // A file set aside stays SetAside, even if some part failed with a reason.
    if (verdict.kind == Kind::Works && !verdict.reasons.empty()) verdict.kind = Kind::Explains;
    require(verdict.kind != Kind::Refuses || !verdict.reasons.empty(), "the game ends without a reason");
    require(verdict.kind == Kind::SetAside || !progressBefore || otherProgress(file) == progressBefore,
            "progress is lost");

    // In the order of Kind, whose value is the index here; a new kind needs its name at the same
    // place.
    constexpr std::array kNames{"the game works", "the file is set aside, and the game works",
                                "a part fails, with a reason", "the game ends, with a reason"};
    ++tally[kNames.at(static_cast<size_t>(verdict.kind))];
    return verdict;
}

}  // namespace soak
