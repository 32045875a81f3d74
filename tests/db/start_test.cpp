/*
 * Checks what a launch makes of a missing file, of a current one and of one marked with the
 * previous version. A fresh file is compared with written-out tables and rows. After that,
 * whole-file or whole-contents snapshots taken before a second launch show what it changed. The
 * device language passed to launch() counts when the player's row is created and must not replace
 * a stored one.
 */
#include "config.h"
#include "db/DatabaseTest.h"

namespace {

using Start = DatabaseTest;

TEST_F(Start, AFreshFileHasTheFormatThatPlayersFilesHave) {
    launch();
    // The types are compared as declared, down to STRING against String, because SQLite keeps the
    // spelling and derives from it how values are stored.
    const std::pair<std::string, std::string> tables[] = {
        {"Jogador",
         "id INTEGER, nome STRING, somMusica INTEGER, somJogo INTEGER, ativaNoti INTEGER, lingua STRING"},
        {"JogadorMundos",
         "id INTEGER, idJogador INTEGER, idMundo INTEGER, tipoMundo INTEGER, nivel INTEGER, tempo INTEGER"},
        {"classificacao", "posicao INTEGER, tempo STRING, tipo STRING"},
        {"versaoJogo", "versao STRING"},
        {"conquistas", "registro STRING, codigo STRING"},
        {"pontosConquista", "id INTEGER, registro STRING, idMundo INTEGER"},
        {"tbMundos", "id INTEGER, nome STRING, levelMax INTEGER"},
        {"tbItensMundo", "id INTEGER, idMundo INTEGER, nivel INTEGER, itemA STRING, itemB String"},
        {"tbPlacaresMundo", "id INTEGER, idMundo INTEGER, codigoPlacar String"},
        {"tbTempoJogo", "tempo INTEGER, avaliou INTEGER"},
        {"tbUltimoAcesso", "data INTEGER, hora INTEGER"},
        {"tbNovidade", "novidade String, olhou String"},
        {"tbTempoExtra", "tempo INTEGER, tempoExtra INTEGER"},
        {"jogoSalvo",
         "id INTEGER, idJogador INTEGER, idMundo INTEGER, tipoMundo INTEGER, nivel INTEGER, "
         "tempo INTEGER, tempoExtra INTEGER, cartas INTEGER, carregar STRING"},
    };
    for (const auto& [table, columns] : tables) {
        EXPECT_EQ(
            sql("SELECT group_concat(name || ' ' || type, ', ') FROM pragma_table_info('" + table + "')"),
            columns);
    }
    // Joins each index to its columns, so the order of the columns is checked along with the
    // names.
    EXPECT_EQ(sql("SELECT i.name, group_concat(c.name) FROM pragma_index_list('tbItensMundo') i, "
                  "pragma_index_info(i.name) c GROUP BY 1"),
              "index_A_B|itemA,itemB; index_idMundo|idMundo; index_idMundo_Nivel|idMundo,nivel");
}

TEST_F(Start, AFreshFileHoldsTheDefaultsAndTheWholeCatalogue) {
    EXPECT_FALSE(launch(Lingua::es));

    EXPECT_THAT(console, testing::ElementsAre("Carrega banco de dados - Ini", "last steps",
                                              "Carrega banco de dados - Fim"));
    // The end of a query, and its rows. Four worlds have pairs before they are played. The number
    // 13 is stored as an integer because SQLite gives STRING columns numeric affinity. 61|61 means
    // that no code occurs twice among achievements and leaderboards together.
    const std::pair<std::string, std::string> expected[] = {
        {"* FROM versaoJogo", "2.4.2v"},
        {"* FROM Jogador", "1|JOGADOR|1|1|1|es"},
        {"* FROM tbTempoJogo", "1|0"},
        {"* FROM tbNovidade", "TRUE|FALSE"},
        {"* FROM tbTempoExtra", "30|0"},
        {"* FROM tbUltimoAcesso", "0|0"},
        {"* FROM tbMundos WHERE id IN (1, 5, 16) OR id >= 56",
         "1|Música|17; 5|Letras|15; 16|Esporte II|11; 56|Social|24"},
        {"idJogador, tipoMundo, nivel, tempo, count(DISTINCT idMundo) FROM JogadorMundos GROUP BY 1, 2, 3, 4",
         "1|1|1|0|56; 1|2|1|0|56; 1|3|1|0|56"},
        {"DISTINCT idJogador, tipoMundo, nivel, tempo, tempoExtra, cartas, carregar FROM jogoSalvo",
         "1|3|1|0|0|0|false"},
        {"idMundo, nivel, count(*) FROM tbItensMundo GROUP BY 1, 2", "1|1|19; 2|1|12; 3|1|20; 4|1|20"},
        {"typeof(itemA) FROM tbItensMundo WHERE itemB = 'XIII'", "integer"},
        {"nome FROM tbMundos WHERE id NOT IN (SELECT idMundo FROM tbPlacaresMundo)", "Treinamento"},
        {"count(*), count(DISTINCT codigo) FROM (SELECT codigo FROM conquistas UNION ALL SELECT codigoPlacar "
         "FROM tbPlacaresMundo)",
         "61|61"},
    };
    for (const auto& [query, rows] : expected) EXPECT_EQ(sql("SELECT " + query), rows) << query;
    EXPECT_EQ(rowCounts(), "168|56");
}

TEST_F(Start, TheFirstCommitsOnceAndALaterOneChangesNothing) {
    launch(Lingua::pt);
    constexpr int kChangeCounter = 24;  // where the file's header counts commits
    // The counter is four bytes, highest first, and 1 means that the whole first start was a
    // single commit. The length is passed because the literal begins with a zero byte and would
    // otherwise make an empty string.
    EXPECT_EQ(bytes().substr(kChangeCounter, 4), std::string("\0\0\0\1", 4));

    // A new version would switch this back on, so the 0 also shows that an unchanged version skips
    // that step.
    AtualizaAtivaNoti(banco, 0);
    const std::string before = bytes();
    // Another device language than before: the stored pt has to survive it.
    launch(Lingua::en);
    EXPECT_TRUE(bytes() == before);
    // The two progress lines and the last steps come even when there is nothing to write.
    EXPECT_EQ(console.size(), 3);
}

TEST_F(Start, AWellPlayedFileIsKeptByALaterStartAndByANewVersion) {
    launch();
    // Puts rows into the tables of pairs and achievement points too, so that the snapshot covers
    // them.
    carregaMundoSelecionado(banco, "Social");
    IncluiPontosConquista(banco, "Um Mundo", ObtemMundo(banco, "Social"));
    // Moves the values off their defaults, so that a reset would show. 40 + id gives every
    // progress row its own time and reveals swapped rows. ativaNoti is left at 1, because a new
    // version sets it to 1 anyway.
    sql("UPDATE Jogador SET somMusica = 0, somJogo = 0, lingua = 'es';"
        "UPDATE JogadorMundos SET nivel = 2, tempo = 40 + id;"
        "UPDATE jogoSalvo SET nivel = 2, tempo = 3, tempoExtra = id, cartas = 4, carregar = 'TRUE';"
        "UPDATE tbTempoExtra SET tempo = 0, tempoExtra = 17; UPDATE tbTempoJogo SET tempo = 9, avaliou = 1;"
        "UPDATE tbNovidade SET olhou = 'TRUE'; UPDATE tbUltimoAcesso SET data = 202733, hora = 1001");
    const std::string played = contents();

    // The first marker is the current version and the second an older one. The contents include
    // the marker, so after the second launch it must read 2.4.2v again.
    for (const char* marker : {"2.4.2v", "2.4.1v"}) {
        AtualizaVersao(banco, marker);
        launch();
        EXPECT_TRUE(contents() == played) << marker;
    }
}

TEST_F(Start, ANewVersionSwitchesRemindersOnAndRepairsOnlyTheInsectsLeaderboard) {
    launch(Lingua::pt);
    // Read before the update below overwrites it with 'stored'.
    const auto insects = BuscaCodigoPlacar(banco, ObtemMundo(banco, "Insetos I"));
    // With the same word in every code, a row that the launch rewrites stands out by differing
    // from it.
    sql("UPDATE versaoJogo SET versao = '2.4.1v'; UPDATE Jogador SET somJogo = 0, ativaNoti = 0;"
        "UPDATE tbPlacaresMundo SET codigoPlacar = 'stored'; UPDATE conquistas SET codigo = 'stored';"
        "DELETE FROM conquistas WHERE registro = 'Treino'");

    launch(Lingua::en);

    // ativaNoti goes from 0 to 1, while somJogo stays 0 and the language stays pt on an English
    // device.
    EXPECT_EQ(sql("SELECT * FROM versaoJogo, Jogador"), "2.4.2v|1|JOGADOR|1|0|1|pt");
    EXPECT_EQ(sql("SELECT codigoPlacar FROM tbPlacaresMundo WHERE codigoPlacar != 'stored'"), insects);
    // The deleted achievement returns with its code, and the others keep what was stored.
    EXPECT_EQ(sql("SELECT registro FROM conquistas WHERE codigo != 'stored'"), "Treino");
    EXPECT_EQ(ObtemCodConquista(banco, "Treino"), config::achievements.front().id);
}

TEST_F(Start, MissingAndUnreadableDefaultsAreRestoredWithoutASecondRow) {
    launch();
    const std::string fresh = contents();
    // Covers missing rows, a missing table and values that cannot be used, such as text in a
    // number's column. Each is repaired before the next is applied, and ASSERT stops at the first
    // that is not, so damage does not pile up.
    for (const char* damage : {
             "DELETE FROM Jogador",
             "DELETE FROM versaoJogo",
             "UPDATE versaoJogo SET versao = NULL",
             "UPDATE Jogador SET lingua = NULL",
             "UPDATE tbTempoJogo SET tempo = 0",
             "DROP TABLE tbNovidade",
             "UPDATE tbTempoExtra SET tempo = 'many'",
             "DELETE FROM tbUltimoAcesso",
             "UPDATE tbUltimoAcesso SET data = ''",
         }) {
        sql(damage);
        launch();
        ASSERT_TRUE(contents() == fresh) << damage;
    }
}

}  // namespace
