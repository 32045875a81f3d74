// Rules that are best checked on their own: the grid, the pair order, and the small shared mechanisms.
#include <set>

#include "common/efeitos.h"
#include "game/GameTest.h"
#include "game/grade.h"
#include "game/memorizacao.h"
#include "game/sorteio.h"

namespace {

constexpr engine::Size kCard{80, 75};

TEST(Grid, EveryTableFitsEveryScreenWithoutOverlap) {
    for (const engine::Size screen :
         {engine::Size{360, 480}, {360, 640}, {360, 800}, {360, 1400}, {600, 800}}) {
        // Sizes are designed for a width of 360, so a screen 600 wide has a scale of about 1.67.
        const float scale = screen.width / 360;
        // On 360x640 this runs from 59 to 640 - 70 - 20 = 550. The 20 at the bottom does not grow
        // with the scale.
        const engine::Rect area{0, 59 * scale, screen.width, screen.height - 70 * scale - 20};
        for (size_t cards = 4; cards <= 128; cards += 2) {
            SCOPED_TRACE(fmt::format("{} cards on {}x{}", cards, screen.width, screen.height));
            const Grade grid = calculaGrade(cards, area, kCard, scale);
            const engine::Size card = kCard * grid.escala;
            // Must hold before the checks below, which place the first row's last column and the
            // last card.
            ASSERT_GE(grid.linhas * grid.colunas, cards);
            EXPECT_LE(grid.escala, scale);
            // Cards do not overlap as long as the step from one to the next is larger than the
            // card, in both directions.
            EXPECT_TRUE(grid.passo.width > card.width && grid.passo.height > card.height);
            EXPECT_GE(grid.casa(0).x - card.width / 2, 0);
            EXPECT_LE(grid.casa(grid.colunas - 1).x + card.width / 2, screen.width);
            EXPECT_GE(grid.casa(0).y - card.height / 2, area.top - 10 * scale);
            EXPECT_LE(grid.casa(cards - 1).y + card.height / 2, area.bottom);
        }
    }
}

TEST(Grid, TakesItsShapeFromTheCountWhileCardsFitAndGrowsAfterThat) {
    const auto layout = [](size_t cards, float bottom) {
        const Grade grid = calculaGrade(cards, {0, 58, 360, bottom}, kCard, 1);
        // Rows come before columns. The columns are centred on 180 with a step of 85 at full
        // scale: two start at 180 - 42.5 = 137.5, four at 180 - 127.5 = 52.5.
        return fmt::format("{}x{} {:.3f} at {:.1f},{:.1f}", grid.linhas, grid.colunas, grid.escala,
                           grid.primeira.x, grid.primeira.y);
    };
    EXPECT_EQ(layout(4, 550), "2x2 1.000 at 137.5,254.0");
    EXPECT_EQ(layout(16, 550), "5x4 1.000 at 52.5,134.0");
    EXPECT_EQ(layout(26, 550), "7x5 0.847 at 36.0,92.2");
    // The same 26 cards on a taller area keep their scale but need one row fewer, as 6 x 5 = 30
    // places are still enough.
    EXPECT_EQ(layout(26, 710), "6x5 0.847 at 36.0,206.1");
    EXPECT_EQ(layout(128, 550), "13x11 0.385 at 16.4,115.3");
}

TEST(Memorising, TakesThreeQuartersOfASecondACardUpToTwenty) {
    // Fractions are rounded up: 6 cards need 4.5 s and get 5, 10 need 7.5 and get 8. For 128 the
    // product would be 96 s, so the limit applies.
    for (const auto& [cards, time] :
         {std::pair{4, 3s}, {6, 5s}, {10, 8s}, {24, 18s}, {26, 20s}, {128, 20s}}) {
        EXPECT_EQ(tempoDeMemorizar(static_cast<size_t>(cards)), time);
    }
}

using Rules = GameTest;

TEST_F(Rules, PairsAreListedFromTheTopLeftAndTwinsByTheirLaterCard) {
    // The result is flat and counts from 0, two entries to a pair: "II" at 0 goes with "2" at 3,
    // "Dó" at 1 with "C" at 5, "1" at 2 with "I" at 4.
    EXPECT_THAT(identificaPares(banco(), {"II", "Dó", "1", "2", "I", "C"}), ElementsAre(0, 3, 1, 5, 2, 4));

    carregaMundoSelecionado(banco(), "Natal I");
    const auto picture = [](int number) { return fmt::format("img/scenes/natal/natal{}.png", number); };
    // The pairs still follow their earlier cards 0, 1 and 2, but the later card is named first in
    // (5, 1) and (4, 2). The pair of card 0 begins with 0.
    EXPECT_THAT(
        identificaPares(banco(), {picture(1), picture(2), picture(3), picture(1), picture(3), picture(2)}),
        ElementsAre(0, 3, 5, 1, 4, 2));
}

TEST_F(Rules, ADrawTakesEachPairAtMostOnceAndAnyMayComeFirst) {
    player->app.opcaoMundo = "Números Romanos";
    std::set<Par> firsts;
    // If all 20 pairs are equally likely to come first, the chance that 300 draws miss one of them
    // is about 4 in a million.
    for (int draws = 0; draws < 300; ++draws) {
        const auto drawn = geraLista(player->app, 20);
        ASSERT_THAT(std::set(drawn.begin(), drawn.end()), SizeIs(20));
        firsts.insert(drawn.front());
    }
    EXPECT_THAT(firsts, SizeIs(20));
}

TEST_F(Rules, TheWalkOverATimerListEndsAtAnEmptySlot) {
    engine::Timers& timers = player->engine.timers;
    const auto below = timers.after(1s, [] {});
    const auto above = timers.after(1s, [] {});
    // The walk goes from the back: it pauses `above`, meets the empty slot, drops it from the list
    // and stops. That is why `below` keeps running.
    ListaDeTempos list{below, engine::TimerId::None, above};
    alteraTempos(timers, list, AcaoTempo::Pausar);
    EXPECT_THAT(list, ElementsAre(below, above));
    EXPECT_TRUE(timers.isRunning(below));
    EXPECT_FALSE(timers.isRunning(above));
}

TEST_F(Rules, AShakeEndsAtHomeAndAFadeEndsInRemoval) {
    const auto shape = newShape(player->engine.stage, {.at = {100.5F, 50}, .size = {10, 10}});
    VibraImagem(*shape, 100ms, 5);
    // Five shakes of 100 ms end at 500 ms, so at 450 the shape is still away from home. The half
    // unit in its position shows that it returns exactly and not to a rounded place.
    player->wait(450ms);
    EXPECT_NE(shape->position(), (Point{100.5F, 50}));
    player->wait(50ms);
    EXPECT_EQ(shape->position(), (Point{100.5F, 50}));

    RemoverTransition(*shape);
    player->wait(1s);
    // The handle turns false once the shape has been removed from the stage.
    EXPECT_FALSE(shape);
}

TEST_F(Rules, AGlowDimsOnceAndThenStaysBright) {
    const auto shape = newShape(player->engine.stage, {.size = {10, 10}});
    EfeitoBrilho(*shape, 100ms);
    // Sampled every 50 ms: 100 ms down to half, 100 ms back up, then level. One transition stays
    // registered even when the brightness no longer changes.
    for (const float alpha : {0.75F, 0.5F, 0.75F, 1.0F, 1.0F, 1.0F}) {
        player->wait(50ms);
        EXPECT_FLOAT_EQ(shape->alpha, alpha);
    }
    EXPECT_EQ(player->engine.transitions.count(), 1);
}

TEST_F(Rules, ASpriteTakesItsPoseAndPlaysOnlyWhenTold) {
    for (const bool plays : {false, true}) {
        const auto sprite =
            ObjetoSprite(player->engine.stage, {"img/scenes/fundo6B.png", {80, 75}, {40, 25}, 6},
                         {.time = 600ms}, {{100, 200}, 2, 4, 90}, plays);
        player->wait(250ms);
        // Six frames in 600 ms are 100 ms each, so 250 ms falls in the third, which has index 2.
        EXPECT_EQ(sprite->currentFrame(), plays ? 2 : 0);
        // The quarter turn swaps the sides. The frame's height of 25, scaled by 4, becomes a width
        // of 100 and puts the left edge at 50; its width of 40, scaled by 2, becomes a height of
        // 80 and puts the top at 160.
        EXPECT_NEAR(sprite->bounds().left, 100 - 25 * 4 / 2.0, 0.01);
        EXPECT_NEAR(sprite->bounds().top, 200 - 40 * 2 / 2.0, 0.01);
    }
}

TEST_F(Rules, AListIsPrintedNumberedFromOne) {
    player->forgetEvents();
    printTable(player->app, {"Dó", "C"});
    EXPECT_THAT(printed(), ElementsAre("Print Tabela", "Item 1: Dó", "Item 2: C"));
}

}  // namespace
