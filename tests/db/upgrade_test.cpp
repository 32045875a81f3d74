/*
 * Brings files of older versions up to date and checks that the player's progress comes along.
 * Some tests start from the early file. Others let launchOnOlder() make a current file, change it
 * back by hand and launch again, so that one upgrade step can be watched alone. Worlds are found
 * by name, because their ids differ between files: Letras is 4 in the early one and 5 in a fresh
 * one.
 */
#include "db/DatabaseTest.h"

namespace {

struct Upgrade : DatabaseTest {
    // A current file, changed by hand and marked as another version's.
    void launchOnOlder(const std::string& changes) {
        launch();
        // The version is marked last, together with the changes. Without the mark the second
        // launch would take the file for a current one.
        sql(changes + "; UPDATE versaoJogo SET versao = '2.0v'");
        launch();
    }

    std::vector<Par> pairsOf(const char* world, int level) {
        // value() throws when there is no list, which fails the test instead of passing for an
        // empty world.
        return ObtemTodosItensMundo(banco, ObtemMundo(banco, world), level).value();
    }

    static std::string removal(const std::string& world) {
        std::string statements;
        for (const char* table : {"JogadorMundos", "jogoSalvo", "tbItensMundo", "tbPlacaresMundo"}) {
            statements += std::string("DELETE FROM ") + table + " WHERE idMundo = " + idOf(world) + ";";
        }
        // The world's own row goes last, since the statements before it look the id up there by
        // name.
        return statements + "DELETE FROM tbMundos WHERE id = " + idOf(world) + ";";
    }
};

TEST_F(Upgrade, AnEarlyFileKeepsItsPlayerOnTheNewLevels) {
    writeEarlyFile();
    launch(Lingua::pt);

    EXPECT_EQ(sql("SELECT * FROM Jogador"), "1|JOGADOR|0|1|1|pt");
    EXPECT_EQ(sql("SELECT nome, levelMax FROM tbMundos WHERE id <= 7"),
              "Música|17; Números|19; Notas Musicais II|11; Letras|25; Placas II|51; Frutas I|20; Números "
              "Romanos|19");
    EXPECT_EQ(sql("SELECT count(*) FROM tbMundos"), "56");
    EXPECT_EQ(progressOf("Música"), "1|9|300; 2|1|0; 3|1|0");
    EXPECT_EQ(progressOf("Números"), "1|5|40; 2|3|7; 3|1|0");
    EXPECT_EQ(progressOf("Placas II"), "1|51|900; 2|1|0; 3|1|0");
    EXPECT_EQ(progressOf("Letras"), "2|7|9; 3|1|0") << "a missing row is skipped";
    EXPECT_EQ(progressOf("Frutas I"), "1|8|50; 3|1|0") << "neither the old levels nor the new";
    EXPECT_EQ(rowCounts(), "166|56");
}

TEST_F(Upgrade, AnEarlyFileGetsTheCurrentPairsAndIsThenLeftAlone) {
    writeEarlyFile();
    launch();

    for (const char* world : {"Números", "Números Romanos", "Notas Musicais II"}) {
        EXPECT_EQ(pairsOf(world, 1), buscaNoCatalogo(world)->pares) << world;
    }
    EXPECT_EQ(ObtemCifraItensMundo(banco, "sounds/C.mp3"), "C");

    const std::string upgraded = contents();
    // Runs the upgrade a second time on a file that already has its results. Equal contents show
    // that nothing is moved or inserted twice.
    launchOnOlder("");
    EXPECT_TRUE(contents() == upgraded);
}

TEST_F(Upgrade, TheWrongThirteenIsReplacedFromLevelSix) {
    // Puts the old mistake back, 13 paired with XII.
    launchOnOlder("UPDATE tbItensMundo SET itemB = 'XII' WHERE itemB = 'XIII'");

    EXPECT_FALSE(existePar(banco, "13", "XII"));
    // The wrong pair is gone, which leaves 19 up to level 5. Its replacement counts from level 6
    // and makes 20.
    EXPECT_EQ(pairsOf("Números Romanos", 5).size(), 19);
    EXPECT_THAT(pairsOf("Números Romanos", 6),
                testing::AllOf(testing::SizeIs(20), testing::Contains(Par{"13", "XIII"})));
}

TEST_F(Upgrade, TheNewLevelsLeaveTheGameAgainstTheClockAlone) {
    // One world gets a lower top level than the catalogue gives it, and every progress row is set
    // to level 4.
    launchOnOlder(
        "UPDATE tbMundos SET levelMax = 12 WHERE nome = 'Frutas II'; UPDATE JogadorMundos SET nivel = 4");

    // The raised top level moves types 1 and 2 from 4 to 7, and type 3 stays. Letras, whose top
    // level was not changed, stays at 4 throughout.
    EXPECT_EQ(progressOf("Frutas II"), "1|7|0; 2|7|0; 3|4|0");
    EXPECT_EQ(progressOf("Letras"), "1|4|0; 2|4|0; 3|4|0");
}

TEST_F(Upgrade, AWorldThatArrivesLateCanBePlayedInEveryType) {
    // Works on the same file in each turn, so every world taken out comes back behind the ones
    // before it.
    for (const char* world : {"Música", "Animais III", "Social"}) {
        launchOnOlder(removal(world));

        const IdMundo id = ObtemMundo(banco, world);
        // The first 56 ids belong to the original catalogue, so a world that returns gets a new
        // one, the highest so far.
        EXPECT_GT(id, 56);
        EXPECT_EQ(id, ObtemIdMundos(banco));
        EXPECT_EQ(progressOf(world), "1|1|0; 2|1|0; 3|1|0") << world;
        EXPECT_EQ(ObtemJogoSalvo(banco, id, TipoJogo::ContraOTempo), JogoSalvo{}) << world;
        EXPECT_TRUE(BuscaCodigoPlacar(banco, id)) << world;
        // The full counts again: the late world has its three types and one saved game, and no
        // other world got a second set.
        EXPECT_EQ(rowCounts(), "168|56") << world;
    }
}

TEST_F(Upgrade, TheOldWorldsGetSavedGamesOnTheirOwnTest) {
    launch();
    // The remaining games go to level 3, so the rows found on level 1 are those that the launch
    // created.
    sql("DELETE FROM jogoSalvo WHERE idMundo IN (1, 6, 19); UPDATE jogoSalvo SET nivel = 3");
    // The version mark is untouched, so the missing saved games are noticed without it.
    launch();

    EXPECT_EQ(sql("SELECT idMundo FROM jogoSalvo WHERE nivel = 1"), "1; 19; 6");
    EXPECT_EQ(rowCounts(), "168|56");
}

}  // namespace
