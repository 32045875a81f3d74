/*
 * Runs the functions that read or write single values of the player's database, then compares
 * their results with rows that plain SQL reads from the same file. A test on Closed starts before
 * a launch, while one on Accessors starts after it. Transaction adds a small two-step payment and
 * watches one row of tbTempoExtra to learn what was committed and what was undone.
 */
#include "db/DatabaseTest.h"

namespace {

using enum TipoJogo;
using Closed = DatabaseTest;

struct Accessors : DatabaseTest {
    Accessors() {
        launch();
        // Drops the launch's own lines, so that a test can claim that its calls printed nothing,
        // or exactly one line.
        console.clear();
        letters = ObtemMundo(banco, "Letras");
    }

    // The id is 5 in a fresh file, and the SQL literals below rely on that.
    IdMundo letters;
};

// With no database open a reader still answers: some give a plain number such as 1 or 0, others an
// empty optional or false.
TEST_F(Closed, ReadersGiveTheirDefaultsAndWritersDoNothing) {
    AtualizaAtivaNoti(banco, 0);
    IncluiMundo(banco, "Letras", 3);
    EXPECT_FALSE(carregaMundoSelecionado(banco, "Letras"));
    EXPECT_FALSE(transacao(banco, [&] { AdicionaTempoExtra(banco, 10); }));
    // The callback must not run here, and FAIL() would report it if it did.
    AtualizaBase(banco, Lingua::en, [] { FAIL(); });

    EXPECT_EQ(ObtemAtivaNotifi(banco), 1);
    EXPECT_EQ(ObtemNivelMundoJogador(banco, "Letras", UmJogador), 0);
    EXPECT_EQ(VerificaItensMundo(banco, 1), 0);
    EXPECT_EQ(ContaPontosConquista(banco, "Treino"), 0);
    EXPECT_FALSE(existePar(banco, "1", "I"));
    EXPECT_FALSE(ObtemIdMundos(banco, "Letras"));
    EXPECT_FALSE(ObtemTodosItensMundo(banco, 1, 1));
    EXPECT_FALSE(ObtemLingua(banco));
    EXPECT_TRUE(console.empty() && is_empty(dir.path()));
}

TEST_F(Accessors, EachSettingAndCounterHasItsOwnColumn) {
    AtualizaSomMusica(banco, 0);
    AtualizaLingua(banco, Lingua::es);
    AtualizaTempoAvaliacao(banco);
    AtualizaTempoAvaliacao(banco);
    AtualizaAvaliouAvaliacao(banco);
    // The bank starts at 30, so this leaves 20.
    AdicionaTempoExtra(banco, -10);
    AtualizaTempoExtraIncluido(banco, 4);
    // Adds to what the line before has set: 4 + 30 = 34. In the opposite order the column would
    // end at 4.
    AdicionaTempoExtraIncluido(banco, 30);
    AtualizaUltimoAcesso(banco, 20241225, 9530);
    AtualizaOlhouNovidade(banco, "TRUE");

    // The comma join gives a single line just because each of the five tables holds one row. An
    // extra row would double the output and an empty table would leave none. The review counter
    // starts at 1, so two steps make 3.
    EXPECT_EQ(sql("SELECT * FROM Jogador, tbTempoJogo, tbTempoExtra, tbUltimoAcesso, tbNovidade"),
              "1|JOGADOR|0|1|1|es|3|1|20|34|20241225|9530|TRUE|TRUE");
    EXPECT_THAT((std::vector{ObtemSomMusicaAtual(banco), ObtemSomJogoAtual(banco), ObtemTempoAvaliacao(banco),
                             ObtemAvaliouAvaliacao(banco), ObtemTempoExtra(banco),
                             ObtemTempoExtraIncluido(banco), ObtemDataUltimoAcesso(banco)}),
                testing::ElementsAre(0, 1, 3, 1, 20, 34, 20241225));

    // A second round with other values tells apart columns that were equal above: somJogo from
    // ativaNoti, and olhou from novidade, which both read TRUE.
    AtualizaSomJogo(banco, 0);
    AtualizaOlhouNovidade(banco, "FALSE");
    EXPECT_EQ(sql("SELECT somJogo, ativaNoti FROM Jogador"), "0|1");
    EXPECT_EQ(ObtemOlhouNovidade(banco), "FALSE");
    EXPECT_EQ(ObtemNovidade(banco), "TRUE");
}

TEST_F(Accessors, ProgressIsKeptByWorldAndType) {
    AlteraMundoJogador(banco, kJogador, letters, ContraComputador, 4, 9);
    AlteraJogoSalvo(banco, kJogador, letters, ContraOTempo, {5, 6, 7, 8, "TRUE"});
    // Replaces the 7 of the saved game by 2 and must leave its other fields as they were.
    AlteraTempoExtraJogoSalvo(banco, kJogador, letters, ContraOTempo, 2);

    // Fresh rows are all on level 1, so this filter shows precisely the rows that were touched. A
    // write to a wrong world or type would add a line.
    EXPECT_EQ(sql("SELECT idMundo, tipoMundo, nivel, tempo FROM JogadorMundos WHERE nivel > 1"), "5|2|4|9");
    EXPECT_EQ(
        sql("SELECT idMundo, nivel, tempo, tempoExtra, cartas, carregar FROM jogoSalvo WHERE nivel > 1"),
        "5|5|6|2|8|TRUE");
    EXPECT_EQ(ObtemNivelMundoJogador(banco, "Letras", ContraComputador), 4);
    EXPECT_EQ(buscaTempo(banco, kJogador, letters, ContraComputador), 9);
    EXPECT_EQ(ObtemJogoSalvo(banco, letters, ContraOTempo), (JogoSalvo{5, 6, 2, 8, "TRUE"}));
}

TEST_F(Accessors, WhatIsNotThereIsNeitherFoundNorCreated) {
    // Takes away the row that the next update aims at. The update must not insert it again.
    sql("DELETE FROM JogadorMundos WHERE idMundo = 5 AND tipoMundo = 1");
    const std::string before = contents();
    AlteraMundoJogador(banco, kJogador, letters, UmJogador, 4, 9);
    AlteraJogoSalvo(banco, kJogador, std::nullopt, ContraOTempo, {.nivel = 2});
    IncluiMundoJogador(banco, kJogador, std::nullopt, UmJogador, 1, 0);

    EXPECT_TRUE(contents() == before);
    // A missing progress row gives no value, while an unknown world, as in the next check, gives
    // 0.
    EXPECT_FALSE(ObtemNivelMundoJogador(banco, "Letras", UmJogador));
    EXPECT_EQ(ObtemNivelMundoJogador(banco, "Musica", UmJogador), 0);
    EXPECT_EQ(ObtemIdMundos(banco, "música"), 0);
    // Spliced into the statement, this text would match the first world. As a bound value it
    // matches none.
    EXPECT_FALSE(ObtemMundo(banco, "' OR 1 --"));
    EXPECT_FALSE(ObtemJogoSalvo(banco, 0, ContraOTempo));
    // An open database without pairs for the world gives an empty list. A closed one gives no
    // list.
    EXPECT_EQ(ObtemTodosItensMundo(banco, letters, 1), std::vector<Par>{});
    EXPECT_THAT(console, testing::IsEmpty());
}

TEST_F(Accessors, ContentsAreValuesAndMatchExactlyInEitherOrder) {
    // The texts are picked to go wrong if they were read as SQL: quotes, a statement, a
    // parameter's name. The pair of 47s checks that digits come back as text, although SQLite
    // keeps them as integers in a column declared STRING.
    const std::vector<Par> pairs{{"d'água", "'); DROP TABLE tbMundos; --"}, {"47", "47"}, {"?1", ""}};
    IncluiItensMundo(banco, letters, 1, pairs);
    EXPECT_EQ(ObtemTodosItensMundo(banco, letters, 1), pairs);
    for (const auto& [a, b] : pairs) EXPECT_TRUE(existePar(banco, a, b) && existePar(banco, b, a)) << a;
    EXPECT_FALSE(existePar(banco, "1", "i"));
    EXPECT_FALSE(existePar(banco, "1", "1"));
}

TEST_F(Closed, ThePairTestIsPreparedOnceAndScansNothing) {
    // Static, because SQLite takes a plain function pointer, for which the lambda may not capture
    // anything.
    static sqlite3* connection = nullptr;
    const auto remember = +[](sqlite3* db, char**, const sqlite3_api_routines*) {
        connection = db;
        return SQLITE_OK;
    };
    // SQLite calls the registered function for each connection it opens, which hands over the
    // handle that banco keeps to itself.
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(remember));
    launch();
    // Without this, connections that later tests open in the same process would run the hook too.
    sqlite3_reset_auto_extension();

    constexpr int kCalls = 1000;
    for (int i = 0; i < kCalls; ++i) existePar(banco, std::to_string(i), "X");

    sqlite3_stmt* statement = sqlite3_next_stmt(connection, nullptr);  // the one prepared last
    // A thousand runs on one statement show that it was reused. The next two counters show that it
    // was not compiled again and that its lookups went through an index.
    EXPECT_GE(sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_RUN, 0), kCalls);
    EXPECT_EQ(sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0), 0);
    EXPECT_EQ(sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0), 0);
}

TEST_F(Accessors, AWorldCountsOnceForEachAchievement) {
    IncluiPontosConquista(banco, "Quatro Mundos", 1);
    // The repeated call must not count: worlds 1 and 1 and 2 make 2.
    IncluiPontosConquista(banco, "Quatro Mundos", 1);
    IncluiPontosConquista(banco, "Quatro Mundos", 2);
    IncluiPontosConquista(banco, "Um Mundo", 3);

    EXPECT_EQ(ContaPontosConquista(banco, "Quatro Mundos"), 2);
    EXPECT_TRUE(BuscaPontosConquista(banco, "Quatro Mundos", 2));
    EXPECT_FALSE(BuscaPontosConquista(banco, "Quatro Mundos", 3));
}

TEST_F(Accessors, AnAbsurdStoredNumberIsBoundedOrNoValue) {
    // Stored value and expected reading. 4294967303 is 2^32 + 7, so cutting it to 32 bits would
    // give a believable 7, and the largest 64-bit number would become -1. Both must stop at the
    // bound instead. -9e999 is minus infinity to SQLite.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"NULL", {}},
        {"'seven'", {}},
        {"x'07'", {}},
        {"7.5", 7},
        {"4294967303", kMaiorNumero},
        {"9223372036854775807", kMaiorNumero},
        {"-9e999", -kMaiorNumero},
    };
    for (const auto& [stored, read] : cases) {
        sql("UPDATE JogadorMundos SET nivel = " + stored + "; UPDATE jogoSalvo SET cartas = " + stored);
        EXPECT_EQ(ObtemNivelMundoJogador(banco, "Letras", UmJogador), read) << stored;
        // One unreadable column is enough for the saved game as a whole to have no value.
        EXPECT_EQ(ObtemJogoSalvo(banco, letters, ContraOTempo).has_value(), read.has_value()) << stored;
    }
}

struct Transaction : Accessors {
    // Moves 10 from the first column to the second, 30|0 to 20|10. The first write stands outside
    // the inner transaction, so both a bare write and a nested one are exercised.
    void spendFromTheBank() {
        AdicionaTempoExtra(banco, -10);
        transacao(banco, [&] { AdicionaTempoExtraIncluido(banco, 10); });
    }

    // Reads through a connection of its own and therefore sees committed data alone.
    [[nodiscard]] std::string bank() const { return sql("SELECT * FROM tbTempoExtra"); }
};

TEST_F(Transaction, NestedWritesAreCommittedWithTheOutermost) {
    EXPECT_TRUE(transacao(banco, [&] {
        spendFromTheBank();
        // The inner transaction has ended, yet nothing may be visible before the outer one
        // commits.
        EXPECT_EQ(bank(), "30|0");
    }));
    EXPECT_EQ(bank(), "20|10");
}

TEST_F(Transaction, AnExceptionUndoesAllOfIt) {
    const auto interrupted = [&] {
        spendFromTheBank();
        transacao(banco, [] { throw std::logic_error("bug"); });
    };
    EXPECT_THROW(transacao(banco, interrupted), std::logic_error);
    EXPECT_EQ(ObtemTempoExtra(banco), 30);

    // The nesting must be back at its start after the exception. Otherwise this payment would stay
    // uncommitted and bank() would still read 30|0.
    spendFromTheBank();
    EXPECT_EQ(bank(), "20|10");
}

// ROLLBACK is how SQLite itself answers a full disk: the transaction is over before its owner knows.
TEST_F(Transaction, AFailedStatementPrintsOneLineAndUndoesAllOfIt) {
    // ABORT undoes the failing statement and leaves the transaction open, whereas ROLLBACK ends it
    // at once.
    for (const std::string failure : {"ABORT", "ROLLBACK"}) {
        sql("DROP TRIGGER IF EXISTS fault; CREATE TRIGGER fault BEFORE UPDATE ON Jogador "
            "BEGIN SELECT raise(" +
            failure + ", 'out of luck'); END");
        console.clear();

        EXPECT_FALSE(transacao(banco, [&] {
            spendFromTheBank();
            AtualizaSomJogo(banco, 0);
            // After a ROLLBACK SQLite commits each statement by itself, so this payment would
            // stick if the writes after a failure were let through.
            spendFromTheBank();
        }));

        EXPECT_EQ(bank(), "30|0") << failure;
        EXPECT_THAT(console, testing::ElementsAre("Database error: out of luck"));
    }
    // The trigger is still there but guards Jogador, which a payment does not touch.
    spendFromTheBank();
    EXPECT_EQ(bank(), "20|10");
}

}  // namespace
