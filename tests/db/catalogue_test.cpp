/*
 * Stores the pairs of the catalogue's worlds by playing them and checks that a game can be dealt
 * from the result. The tests compare the stored rows with catalogo(), look for pairs that could be
 * confused on one table, and recompute the sums. Worlds are filled on demand, so a test that needs
 * them all calls playEveryWorld() first.
 */
#include <algorithm>

#include "db/DatabaseTest.h"

namespace {

struct Catalogue : DatabaseTest {
    Catalogue() { launch(); }

    void playEveryWorld() {
        // The outer transaction turns the many fills into one commit.
        transacao(banco, [&] {
            for (const Mundo& mundo : catalogo()) carregaMundoSelecionado(banco, mundo.nome);
        });
    }
};

TEST_F(Catalogue, AWorldsPairsAreStoredOnceWhenItIsFirstPlayed) {
    EXPECT_TRUE(carregaMundoSelecionado(banco, kTreinamento));
    // A fresh file has 71 pairs (19 + 12 + 20 + 20), so higher ids are the rows that this call
    // added.
    EXPECT_EQ(sql("SELECT idMundo, nivel, itemA, itemB FROM tbItensMundo WHERE id > 71"),
              "6|1|1|I; 6|1|a|A; 6|1|D|Ré; 6|1|Dó|sounds/C.mp3");

    // Música gets its pairs at the launch. Emptying it shows that playing does not refill such a
    // world.
    sql("DELETE FROM tbItensMundo WHERE idMundo = " + idOf("Música"));
    const std::string before = bytes();
    for (const char* world : {"Treinamento", "Música", "letras", ""}) {
        EXPECT_FALSE(carregaMundoSelecionado(banco, world)) << world;
    }
    EXPECT_TRUE(bytes() == before);
}

TEST_F(Catalogue, AFillThatFailsHalfWayIsDoneAgain) {
    // raise(FAIL) keeps the rows inserted before it. D belongs to the third of four pairs, so two
    // would remain without a rollback, and the world would look filled.
    sql("CREATE TRIGGER fault BEFORE INSERT ON tbItensMundo WHEN new.itemA = 'D' BEGIN SELECT raise(FAIL, "
        "'no'); END");
    EXPECT_FALSE(carregaMundoSelecionado(banco, kTreinamento));
    sql("DROP TRIGGER fault");

    EXPECT_TRUE(carregaMundoSelecionado(banco, kTreinamento));
    EXPECT_EQ(VerificaItensMundo(banco, ObtemMundo(banco, kTreinamento)), 4);
}

TEST_F(Catalogue, EveryLevelCanBeDealt) {
    playEveryWorld();
    for (const Mundo& mundo : catalogo()) {
        const auto stored = ObtemTodosItensMundo(banco, ObtemMundo(banco, mundo.nome), 1).value();
        EXPECT_EQ(stored, mundo.pares) << mundo.nome;
        // Música, for instance, has 17 levels and needs 18 pairs; it has 19. Treinamento needs two
        // pairs a level.
        EXPECT_GE(std::ssize(stored), mundo.nome == kTreinamento ? 2 * mundo.levelMax : mundo.levelMax + 1)
            << mundo.nome;
    }
    EXPECT_EQ(sql("SELECT count(*) FROM (SELECT itemA AS item FROM tbItensMundo UNION SELECT itemB FROM "
                  "tbItensMundo) "
                  "WHERE item LIKE 'img/scenes/%'"),
              "1067");
}

TEST_F(Catalogue, OnAnyTableACardMatchesItsPartnerAndNoOther) {
    playEveryWorld();
    transacao(banco, [&] {
        for (const Mundo& mundo : catalogo()) {
            std::vector<std::string> cards;
            for (const auto& [a, b] : mundo.pares) cards.insert(cards.end(), {a, b});
            for (std::size_t i = 0; i < cards.size(); ++i) {
                for (std::size_t j = 0; j < i; ++j) {
                    // The cards lie pair after pair, so halving the index gives the pair: cards 4
                    // and 5 both belong to pair 2.
                    const bool partners = i / 2 == j / 2;
                    ASSERT_EQ(existePar(banco, cards[i], cards[j]), partners)
                        << mundo.nome << ": " << cards[i] << ", " << cards[j];
                    // Equal cards from two pairs would leave the player unable to tell which
                    // partner is meant.
                    ASSERT_TRUE(partners || cards[i] != cards[j]) << mundo.nome << ": " << cards[i];
                }
            }
        }
    });
}

TEST_F(Catalogue, TheSumsAreRightAndFitOnACard) {
    for (const char* world : {"Números", "Números II"}) {
        for (const auto& [number, sum] : buscaNoCatalogo(world)->pares) {
            std::string expression = sum;
            std::ranges::replace(expression, 'x', '*');
            // The factor 1.0 makes SQLite calculate in reals, so a division keeps its fraction and
            // a whole result prints with ".0".
            EXPECT_EQ(sql("SELECT 1.0 * " + expression), number + ".0") << sum;
            EXPECT_LE(sum.size(), 5) << sum;
        }
    }
}

TEST_F(Catalogue, EverySoundLeadsToItsCipher) {
    playEveryWorld();
    for (const std::string cipher : {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}) {
        EXPECT_EQ(ObtemCifraItensMundo(banco, "sounds/" + cipher + ".mp3"), cipher);
    }
    EXPECT_FALSE(ObtemCifraItensMundo(banco, "sounds/H.mp3"));
}

}  // namespace
