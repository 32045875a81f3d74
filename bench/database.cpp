// The cost of the first database start.
#include "db/db.h"
#include "figure.h"
#include "support/PlainSql.h"
#include "support/TempDir.h"

namespace {

constexpr const char* kFile = "Duplavo.db";

// The database object lives only for this call, so making and destroying it are part of the
// measured cost.
void start(const TempDir& documents) {
    Banco banco([](const std::string&) {});
    benchmark::DoNotOptimize(IniciaDB(banco, documents.path(), Lingua::en, [] {}));
}

// The statements that rebuild a freshly started file, in one transaction as durable as the game's.
std::string dumpOfAFreshFile() {
    const TempDir documents;
    start(documents);
    const PlainSql sql(documents.path() / kFile);
    // SQLite makes sqlite_sequence by itself and refuses a statement that creates it, so it is
    // left out here and below.
    const std::string schema = sql("SELECT sql FROM sqlite_master WHERE name != 'sqlite_sequence'");
    // Its result is again SQL, one query for each table. A table T with columns a and b gives
    // SELECT 'INSERT INTO T VALUES (' || quote(a) || ',' || quote(b) || ')' FROM T, which in turn
    // yields an INSERT for each row.
    const std::string queries = sql(R"(
        SELECT printf('SELECT ''INSERT INTO %s VALUES ('' || %s || '')'' FROM %s',
                      t.name, group_concat('quote(' || c.name || ')', ' || '','' || '), t.name)
        FROM sqlite_master t, pragma_table_info(t.name) c
        WHERE t.type = 'table' AND t.name != 'sqlite_sequence' GROUP BY t.name)");
    return "PRAGMA synchronous = EXTRA; BEGIN; " + schema + "; " + sql(queries) + "; COMMIT";
}

void inEmptyDirectory(benchmark::State& state, const std::function<void(const TempDir&)>& createFile) {
    const TempDir documents;
    for ([[maybe_unused]] auto _ : state) {
        createFile(documents);
        state.PauseTiming();
        // The next iteration must find no database again. The timer is paused, so the removal is
        // not counted.
        remove(documents.path() / kFile);
        state.ResumeTiming();
    }
}

void firstStart(benchmark::State& state) {
    inEmptyDirectory(state, start);
}

void loadDump(benchmark::State& state) {
    // Made once before the timed loop, so that only the loading is measured.
    const std::string dump = dumpOfAFreshFile();
    inEmptyDirectory(state, [&](const TempDir& documents) { PlainSql(documents.path() / kFile)(dump); });
}

}  // namespace

std::vector<Figure> databaseFigures() {
    return {{.cost = {"first database start", firstStart},
             .floor = {"loading its dump in one transaction", loadDump},
             .allowed = {.ratio = 3}}};
}
