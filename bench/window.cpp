// What the game costs in its window: the launch, frames, processor time and memory.
#include <algorithm>
#include <numeric>

#include "figure.h"
#include "game/carta.h"
#include "program.h"
#include "support/TempDir.h"
#include "tables.h"

namespace {

using Command = std::vector<std::string>;
using Frames = std::vector<probe::Frame>;
using probe::Steady;

// The turn that ends the memorising takes twice as long as a tapped card's.
constexpr Millis kWholeTurn = 4 * viraCarta;

// The clock starts before the process does, so spawning and loading count. Both processes read the
// same monotonic clock, which makes the frame's moment comparable with this one. Ending the
// program is not counted, since the frame carries its own time.
double timeToFirstFrame(const Command& command) {
    const auto began = Steady::now();
    return Millis(Program(command).nextFrame().shown - began).count();
}

// Frames of 2, 4 and 6 ms give 4. The list must not be empty, which framesFor guarantees.
double meanWork(const Frames& frames) {
    const auto add = [](Millis sum, const probe::Frame& frame) { return sum + frame.work; };
    return std::accumulate(frames.begin(), frames.end(), Millis{}, add).count() /
           static_cast<double>(frames.size());
}

double mostWork(const Frames& frames) {
    return Millis(std::ranges::max(frames, {}, &probe::Frame::work).work).count();
}

// Processor time of 30 ms within 3 s gives 1. Several busy threads can take it above 100. Reading
// the frames serves as the wait, and throws if the program shows none.
double percentOfACore(Program& program, Millis span = 3s) {
    const Millis before = program.cpuTime();
    program.framesFor(span);
    return 100 * (program.cpuTime() - before) / span;
}

// The game at the first frame of one of duplavo-staged's scenes.
struct Staged {
    // The order of the members matters. The directory must exist before the program is given its
    // path, and the first frame is read from the running program. Destruction goes the other way,
    // so the program is gone before its directory is.
    TempDir documents;
    Program program;
    probe::Frame first = program.nextFrame();

    explicit Staged(const std::string& scene, Program::Vsync vsync = Program::Vsync::AsAsked)
        : program({"duplavo-staged", scene, documents.path()}, vsync) {}
};

Frames framesOfScene(const std::string& scene, Millis span) {
    Staged game(scene, Program::Vsync::Off);
    Frames frames = game.program.framesFor(span);
    // The constructor has already taken the first frame from the pipe. It is put back because it
    // holds the work of the scene's first measured step, which may be the slowest.
    frames.insert(frames.begin(), game.first);
    return frames;
}

// The bare loop, past the frames in which it makes its textures and the driver its shaders.
struct BareLoop : Program {
    explicit BareLoop(int cards) : Program({"duplavo-bare", std::to_string(cards)}) {
        // The first of the ten is the empty frame that is shown before the textures are made.
        for (int frame = 0; frame < 10; ++frame) nextFrame();
    }
};

Figure launch() {
    return {
        .cost = sampled("launch to first frame",
                        [] {
                            // A new directory for each sample, so that none finds files left by an
                            // earlier launch.
                            const TempDir documents;
                            return timeToFirstFrame({"duplavo", "--documents", documents.path()});
                        }),
        .floor = sampled("a bare window and audio device", [] { return timeToFirstFrame({"duplavo-bare"}); }),
        .allowed = {.ratio = 1.5}};
}

Figure turning(const std::string& name, double (*summary)(const Frames&), Allowance allowed) {
    // Captured by copy, because the sample runs long after this function has returned. The same
    // summary is applied to the cost and to its floor.
    return {.cost = sampled(name, [=] { return summary(framesOfScene("turning-cards", kWholeTurn)); }),
            .floor = sampled("the same of a bare loop, 128 quads",
                             [=] { return summary(BareLoop(128).framesFor(kWholeTurn)); }),
            .allowed = allowed};
}

Figure movingObjects() {
    // The first frame, which includes adding the extra cards, is taken by the constructor and
    // stays out of the mean. The ratio is left infinite, so the floor is shown for comparison and
    // the ceiling alone decides.
    return {.cost = sampled(
                "mean frame of 400 moving objects",
                [] { return meanWork(Staged("moving-objects", Program::Vsync::Off).program.framesFor(2s)); }),
            .floor = sampled("the same of a bare loop, 400 quads",
                             [] { return meanWork(BareLoop(400).framesFor(2s)); }),
            .allowed = {.ceiling = kOneFrame}};
}

// One change to a frame, so about sixty are seen.
Figure menuBackground() {
    // The floor's name repeats this number, so the two must change together.
    constexpr int kMostTiles = 112;
    // The first change is included, since the frames of a scene begin with its first one.
    return {.cost = sampled("slowest change of menu background",
                            [] { return mostWork(framesOfScene("menu-backgrounds", 1s)); }),
            .floor = sampled("slowest bare frame, 112 quads",
                             [] { return mostWork(BareLoop(kMostTiles).framesFor(1s)); }),
            .allowed = {.ceiling = kOneFrame}};
}

// A ratio below 1 asks the game to need less than the loop that draws all the time: at 0.1, a
// floor of 20 % allows 2 %.
Figure processorTime(const std::string& name, double (*percent)(), double ratio) {
    return {.cost = sampled(name, percent),
            .floor = sampled("the bare loop at 60 frames a second",
                             [] {
                                 BareLoop bare(128);
                                 return percentOfACore(bare);
                             }),
            .allowed = {.ratio = ratio},
            .unit = "%"};
}

double stillTable() {
    // Returns from construction after the scene's first frame, so launching and dealing are not in
    // the processor time.
    Staged game("still-table");
    return percentOfACore(game.program);
}

// The game itself, on no documents, for one round of all that moves by itself: two changes of background and
// a shake of the logo. The boards are still being read meanwhile.
double idleMenu() {
    const TempDir documents;
    Program game({"duplavo", "--documents", documents.path()});
    game.nextFrame();
    // Two seconds are let pass unmeasured, so that the launch and the logo's rise do not count.
    game.framesFor(kMenuReady + 1s);
    return percentOfACore(game, 6s);
}

// That scene reports its first frame only at its last step, so the peak is read after each world
// has been shown. A floor of 100 MiB allows 164.
Figure memory() {
    return {.cost = sampled("peak memory after every world",
                            [] { return Staged("every-world").program.peakMebibytes(); }),
            .floor = sampled("a bare window and audio device",
                             [] {
                                 Program bare({"duplavo-bare"});
                                 // Without this wait the memory could be read before the window
                                 // exists.
                                 bare.nextFrame();
                                 return bare.peakMebibytes();
                             }),
            .allowed = {.ratio = 1, .margin = 64},
            .unit = "MiB"};
}

}  // namespace

// The table keeps this order. Each name is also the key to its results, so no two may be alike.
std::vector<Figure> windowFigures() {
    return {launch(),
            turning("mean frame while 128 cards turn", meanWork, {.ratio = 1.5, .ceiling = kOneFrame}),
            turning("slowest frame while 128 cards turn", mostWork, {.ceiling = kOneFrame}),
            movingObjects(),
            menuBackground(),
            processorTime("CPU on a still table, clock running", stillTable, 0.1),
            processorTime("CPU on a new player's idle menu", idleMenu, 0.2),
            memory()};
}
