// The game started on files that are cut short, garbled, or hold what it never wrote.
#include <span>
#include <sstream>

#include "engine/random.h"
#include "files.h"
#include "soak/verdict.h"
#include "support/TempDir.h"

namespace soak {
namespace {

namespace fs = std::filesystem;
using Kind = Verdict::Kind;

// The length of the header that opens an SQLite database. addDamage changes each of its bytes in a
// case of its own.
constexpr size_t kHeaderBytes = 100;
constexpr size_t kPageBytes = 4096;
constexpr int kGarbledSchemas = 150;
// Jobs 0, 29, 58 and so on are marked for the short run.
constexpr size_t kOneInShortRun = 29;

constexpr std::array kBadValues{"NULL", "x'ff00fe'", "'text'", "-1", "0", "2.5", "9223372036854775807"};
// Counts from the front of kBadValues, so NULL and the blob must stay its first two entries.
constexpr size_t kBadContents = 2;  // the others are good enough to be written on a card

struct Cases {
    unsigned seed;
    std::shared_ptr<const std::string> sound;  // the bytes of a file with nothing wrong
    std::vector<Job> jobs;

    // No file is a reason to end the program: it would end at every launch.
    void add(const std::string& name, bool mustWork, const std::function<void(const SavedFile&)>& spoil) {
        // The seed and the bytes are captured under new names, because using the members would
        // capture `this`, and the jobs outlive the Cases they were built in. The shared pointer
        // spares each job a copy of the whole file.
        const auto run = [=, draw = seed, bytes = sound](const fs::path& directory, Tally& tally) {
            const SavedFile file(directory);
            require(files::replace(file.path, *bytes), "cannot write the file");
            spoil(file);
            const Verdict verdict = comeBack({.documents = directory, .seed = draw}, tally);
            // A refusal to start fails in any case. With `mustWork` the verdict must also come
            // without reasons; otherwise the game may give some, as long as it runs.
            require(verdict.kind != Kind::Refuses && (!mustWork || verdict.reasons.empty()), "{}",
                    verdict.reasons);
        };
        jobs.push_back({name, jobs.size() % kOneInShortRun == 0, run});
    }

    // `length` bytes from `at` on give way to others.
    void addPatch(const std::string& name, size_t at, size_t length, const std::string& others) {
        add(name, true, [=, bytes = sound](const SavedFile& file) {
            // Works on a copy, as the sound bytes are shared by all jobs. A `length` beyond the
            // end stops at the end, so callers pass the whole size to cut the file off at `at`.
            require(files::replace(file.path, std::string(*bytes).replace(at, length, others)),
                    "cannot patch the file");
        });
    }

    void addFlip(size_t at, int bits) {
        // `bits` must not be 0, or the byte stays as it is. For example, 0x41 with bits 1 becomes
        // 0x40.
        addPatch(fmt::format("byte {} ^ {}", at, bits), at, 1, {static_cast<char>(sound->at(at) ^ bits)});
    }

    void addFile(const std::string& name, const std::string& fileName, const std::string& bytes) {
        add(name, true, [=](const SavedFile& file) {
            require(files::replace(file.path.parent_path() / fileName, bytes), "cannot write {}", fileName);
        });
    }

    void addSql(const std::string& statement) {
        // Passes false, so the game may start with reasons given after such a statement, which it
        // may not after a patch.
        add(statement, false, [=](const SavedFile& file) { file.sql(statement); });
    }
};

std::string garbage(engine::Random& random, size_t size) {
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random.between(0, 255));
    return bytes;
}

void addDamage(Cases& cases, engine::Random& random) {
    const std::string& sound = *cases.sound;
    cases.addPatch("an empty file", 0, sound.size(), "");
    // Two cases for each page: the file ends somewhere inside it, or the page is overwritten and
    // the rest is kept. With index 10, the page at 4096 is cut at byte 4106.
    for (size_t page = 0; page < sound.size(); page += kPageBytes) {
        const size_t cut = page + random.index(kPageBytes);
        cases.addPatch(fmt::format("cut at byte {}", cut), cut, sound.size(), "");
        cases.addPatch(fmt::format("garbage in page {}", page / kPageBytes), page, kPageBytes,
                       garbage(random, kPageBytes));
    }
    for (size_t at = 0; at < kHeaderBytes; ++at) cases.addFlip(at, random.between(1, 255));

    // SQLite keeps the text of the CREATE statements in the file. This gathers the position of
    // each byte from a "CREATE " to the next closing bracket: "CREATE TABLE t(a)" gives 17. The
    // inner loop leaves `at` behind the bracket, where the next search begins.
    std::vector<size_t> schema;
    for (size_t at = 0; (at = sound.find("CREATE ", at)) != std::string::npos;) {
        for (const size_t end = sound.find(')', at); at <= end; ++at) schema.push_back(at);
    }
    // One random bit of one random schema byte, so the damage is as small as it can be.
    for (int i = 0; i < kGarbledSchemas; ++i)
        cases.addFlip(schema[random.index(schema.size())], 1 << random.between(0, 7));
}

void addOtherFiles(Cases& cases, engine::Random& random, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        // The garbage is drawn while the list is built, not when the job runs, so it depends on
        // the seed and the order of the draws alone.
        cases.addFile(name + " is garbage", name, garbage(random, 1000));
        for (const char* json : {"", "null", "[[1]]", R"({"times": {"a": ["b"]}})"})
            cases.addFile(fmt::format("{} is '{}'", name, json), name, json);
    }
}

// Splits at semicolons and skips the blanks before each row: "a;\nb;\n" gives "a" and "b". The
// blanks after the last semicolon make no row of their own.
std::vector<std::string> rowsOf(const std::string& result) {
    std::istringstream words(result);
    std::vector<std::string> rows;
    for (std::string row; std::getline(words >> std::ws, row, ';');) rows.push_back(row);
    return rows;
}

// Tables and columns are read from the used file, so a change of the schema brings its own cases
// without a change here.
void addBadRows(Cases& cases, const SavedFile& file) {
    for (const std::string& table : rowsOf(
             file.sql("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"))) {
        cases.addSql("DROP TABLE " + table);
        // Deleting from or updating an empty table would change nothing, so it gets only the DROP.
        if (file.sql("SELECT count(*) FROM " + table) == "0") continue;
        cases.addSql("DELETE FROM " + table);
        // Columns of the primary key are left out: `pk` is 0 for the others.
        for (const std::string& column :
             rowsOf(file.sql(fmt::format("SELECT name FROM pragma_table_info('{}') WHERE NOT pk", table)))) {
            const size_t count = column.starts_with("item") ? kBadContents : kBadValues.size();
            for (const char* value : std::span(kBadValues).first(count))
                cases.addSql(fmt::format("UPDATE {} SET {} = {}", table, column, value));
        }
    }
}

}  // namespace

Suite badFiles(unsigned seed) {
    const TempDir documents;
    const SavedFile file = usedFile(documents.path());
    // The bytes are read into memory here, so the jobs need neither `documents` nor `file` after
    // the return.
    Cases cases{seed, std::make_shared<std::string>(files::read(file.path).value_or(""))};
    // One generator serves both calls below, in this order. A draw added to the first changes the
    // cases of the second for the same seed.
    engine::Random random(seed);
    addDamage(cases, random);
    addOtherFiles(cases, random,
                  {"Duplavo.db", "Duplavo.db-journal", "game-services.json", "reminders.json"});
    addBadRows(cases, file);
    return {std::move(cases.jobs), {"the game works", "the file is set aside, and the game works"}};
}

}  // namespace soak
