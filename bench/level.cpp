// The cost of building the largest level.
#include <SDL_image.h>
#include <malloc.h>

#include <set>

#include "figure.h"
#include "game/sorteio.h"
#include "program.h"
#include "support/Player.h"
#include "support/TempDir.h"
#include "tables.h"

namespace {

// The table that duplavo-staged deals: both play with the same seed.
struct LargestTable {
    TempDir documents;
    Player player{{.documents = documents.path()}, std::chrono::system_clock::now()};
    std::vector<std::string> cards;

    LargestTable() {
        player.wait(kMenuReady);
        chooseLastLevel(player.app, kLargestWorld, TipoJogo::UmJogador);
        for (const Carta& carta : dealChosenLevel(player.app).cartas) cards.push_back(carta.conteudo);
    }
};

// In a new process, from the menu to the window showing all the cards. In play the deal spreads the drawing
// over seconds; here it all counts.
double build() {
    const TempDir documents;
    Program game({"duplavo-staged", "largest-level", documents.path()}, Program::Vsync::Off);
    return Millis(game.nextFrame().work).count();
}

// Each is freed before the next. It starts as cold as the game: with no memory that is already in place.
double decodePictures() {
    std::set<std::filesystem::path> files;
    for (const host::Seen& seen : LargestTable().player.screen()) {
        if (seen.kind == host::Seen::Kind::Image) files.insert(host::findResources() / seen.name);
    }
    malloc_trim(0);
    const auto began = probe::Steady::now();
    for (const auto& file : files) SDL_FreeSurface(host::checked(IMG_Load(file.c_str()), file));
    return Millis(probe::Steady::now() - began).count();
}

void orderPairs(benchmark::State& state) {
    LargestTable table;
    for ([[maybe_unused]] auto _ : state) {
        benchmark::DoNotOptimize(identificaPares(table.player.app.banco, table.cards));
    }
}

void lookUpEachPair(benchmark::State& state) {
    LargestTable table;
    Banco& banco = table.player.app.banco;
    const auto order = identificaPares(banco, table.cards);
    for ([[maybe_unused]] auto _ : state) {
        transacao(banco, [&] {
            for (size_t i = 0; i < order.size(); i += 2) {
                benchmark::DoNotOptimize(existePar(banco, table.cards[order[i]], table.cards[order[i + 1]]));
            }
        });
    }
}

}  // namespace

std::vector<Figure> levelFigures() {
    return {{.cost = sampled("building the 128-card level, cold", build),
             .floor = sampled("decoding its pictures", decodePictures),
             .allowed = {.ratio = 2}},
            {.cost = {"the pair order of 128 cards", orderPairs},
             .floor = {"one look-up for each pair", lookUpEachPair},
             .allowed = {.ceiling = kOneFrame}}};
}
