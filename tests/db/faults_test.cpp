// Bad files and a bad machine.
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <future>
#include <thread>

#include "db/DatabaseTest.h"
#include "support/FullDisk.h"
#include "support/OrdinaryUser.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Faults : DatabaseTest {
    // The reason why a launch gives up. It must leave the file as it was, and no other file.
    std::string refusal() {
        // Taken before the launch, so that the comparison below covers whatever the failed start
        // wrote.
        const std::string before = bytes();
        try {
            launch();
        } catch (const ErroDeInicio& error) {
            EXPECT_TRUE(bytes() == before);
            // One entry means that neither a journal nor a set-aside copy was left beside the
            // database.
            EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), {}), 1);
            EXPECT_FALSE(banco.isIniDB());
            EXPECT_THAT(console, testing::Not(testing::Contains("last steps")));
            return error.what();
        }
        // Matches none of the reasons that the tests look for, so an unexpected start fails them
        // with a readable message.
        return "it started";
    }
};

TEST_F(Faults, ADamagedFileIsKeptAsideAndAFreshOneStarted) {
    launch();
    const std::string sound = bytes();
    const std::string fresh = contents();
    const std::size_t page = std::stoul(sql("PRAGMA page_size"));
    // SQLite numbers pages from 1, so page n starts at byte (n - 1) * page size. With pages of
    // 4096 bytes, page 5 starts at 16384.
    const std::size_t index =
        page * (std::stoul(sql("SELECT rootpage FROM sqlite_master WHERE name = 'index_A_B'")) - 1);
    // Overwrites as many bytes as it is given and moves nothing else, so one spot is damaged and
    // the offsets still hold.
    const auto patched = [&](std::size_t at, const std::string& with) {
        return std::string(sound).replace(at, with.size(), with);
    };

    // The list goes from files that cannot be opened to damage that takes a thorough check. In the
    // last case the page stays well formed, and just a comparison of the index with its table
    // shows that XIX has become XIY.
    const std::pair<const char*, std::string> cases[] = {
        {"not a database", std::string(5000, 'x')},
        {"one byte", "S"},
        {"cut in the header", sound.substr(0, 50)},
        {"cut at a page", sound.substr(0, sound.size() - page)},
        {"cut by a byte", sound.substr(0, sound.size() - 1)},
        {"unknown format", patched(47, "\x09")},
        {"a header that forbids writing", patched(18, "\x09")},
        {"a garbled column name", patched(sound.find("tipoMundo INTEGER"), "tipoMundu")},
        {"a page that the start does not read", patched(index, std::string(page, '\0'))},
        {"an index that disagrees with its table", patched(sound.find("XIX", index), "XIY")},
    };
    // Keyed by path, so two files set aside under one name would collapse into one entry and the
    // count below would fall short.
    std::map<fs::path, std::string> kept;
    for (const auto& [name, damaged] : cases) {
        ASSERT_TRUE(files::replace(file, damaged));
        const auto aside = launch();
        ASSERT_TRUE(aside) << name;
        kept[*aside] = damaged;
        EXPECT_THAT(console, testing::Contains(HasSubstr(aside->string())));
        EXPECT_TRUE(contents() == fresh) << name;
    }
    EXPECT_EQ(kept.size(), std::size(cases));
    for (const auto& [path, damaged] : kept) EXPECT_TRUE(files::read(path) == damaged) << path;
}

TEST_F(Faults, ALockedFileIsNotDamaged) {
    writeEarlyFile();
    // EXCLUSIVE keeps readers out as well. IMMEDIATE lets them in and stops writers, so the start
    // gets as far as the upgrade that the early file needs.
    for (const char* lock : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        // Lives for one turn of the loop, and its lock goes with it.
        const PlainSql otherCopy(file);
        otherCopy(lock);
        EXPECT_THAT(refusal(), HasSubstr("locked")) << lock;
    }
}

TEST_F(Faults, AFileThatAnotherProgramHasExtendedIsNotDamagedAndTakesNewRows) {
    launch();
    const PlainSql tool(file);
    // The other program also leaves the file in WAL mode, with a table that the game does not
    // know.
    tool("PRAGMA journal_mode = WAL; CREATE TABLE notes (a)");
    // Every table gains a column and loses its rows, so that each kind of row is written again.
    tool(
        tool("SELECT printf('ALTER TABLE %s ADD COLUMN note; DELETE FROM %s', name, name) FROM sqlite_master "
             "WHERE type = 'table' AND name != 'sqlite_sequence'"));
    EXPECT_EQ(launch(), std::nullopt);
    // 56 worlds in 3 types make 168 progress rows, and each world has one saved game. An insert
    // that named no columns would fail on the added one.
    EXPECT_EQ(rowCounts(), "168|56");
    EXPECT_TRUE(carregaMundoSelecionado(banco, "Social"));
    IncluiPontosConquista(banco, "Um Mundo", ObtemMundo(banco, "Social"));
    EXPECT_EQ(ContaPontosConquista(banco, "Um Mundo"), 1);
}

TEST_F(Faults, ABriefLockIsWaitedFor) {
    const PlainSql otherCopy(file);
    otherCopy("BEGIN EXCLUSIVE");
    // The future is destroyed before otherCopy, and its destructor waits for the task, so COMMIT
    // cannot reach a closed connection.
    const auto release = std::async(std::launch::async, [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        otherCopy("COMMIT");
    });
    EXPECT_FALSE(launch());
}

TEST_F(Faults, AReadOnlyFileOrDirectoryIsRefusedEvenWithNothingToWrite) {
    launch();
    const auto refusalWith = [&](int directoryMode, int fileMode) {
        // Both permissions are set before the ordinary user comes into play. Root is not held back
        // by permission bits, so as root the launch would simply succeed.
        permissions(dir.path(), fs::perms(directoryMode));
        permissions(file, fs::perms(fileMode));
        const OrdinaryUser user;
        return refusal();
    };
    // The file itself is writable here, but SQLite has to create its journal beside it.
    EXPECT_THAT(refusalWith(0555, 0666), HasSubstr("directory cannot be written"));
    EXPECT_THAT(refusalWith(0777, 0444), HasSubstr("read-only"));
}

TEST_F(Faults, AnUpgradeThatFillsTheDiskRunsAgainAtTheNextLaunch) {
    writeEarlyFile();
    {
        // Leaves room for 8192 more bytes, so the upgrade can begin and then fails. The block ends
        // before the next launch, which needs the space.
        const FullDisk disk(file_size(file) + 8192);
        EXPECT_THAT(refusal(), HasSubstr("disk"));
    }
    EXPECT_FALSE(launch());
    EXPECT_EQ(progressOf("Música"), "1|9|300; 2|1|0; 3|1|0");
}

// Only a write or a removal changes what is on disk, so dying before each in turn is dying at any point.
struct Kill : DatabaseTest {
    // Static, since the functions handed to SQLite are plain pointers and carry no object.
    static inline int changesLeft = 0;

    static void countChange() {
        // Counts down before the change is made: with 2, two changes pass and the process dies
        // before the third. SIGKILL cannot be caught, so no cleanup softens the death.
        if (changesLeft-- == 0) raise(SIGKILL);
    }

    static void dieBeforeChange(int number) {
        changesLeft = number;
        const auto write = +[](int fd, const void* data, size_t size, off_t at) {
            countChange();
            return pwrite(fd, data, size, at);
        };
        const auto remove = +[](const char* path) {
            countChange();
            return unlink(path);
        };
        // Replaces two entries in the system call table of SQLite's default file layer. This
        // happens in the child, so the parent's table stays as it was.
        sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
        vfs->xSetSystemCall(vfs, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(write));
        vfs->xSetSystemCall(vfs, "unlink", reinterpret_cast<sqlite3_syscall_ptr>(remove));
    }

    // Launches in a process of its own, since a connection must not cross a fork. Gives its wait status.
    int launchApart(std::optional<int> fatalChange = {}) {
        const pid_t child = fork();
        if (child == 0) {
            if (fatalChange) dieBeforeChange(*fatalChange);
            try {
                // _exit skips destructors and exit handlers. A normal return would carry on with
                // the tests in the child and remove the directory that the parent still uses. A
                // file set aside counts as failure.
                _exit(launch() ? EXIT_FAILURE : EXIT_SUCCESS);
            } catch (...) {
                _exit(EXIT_FAILURE);
            }
        }
        int status = 0;
        waitpid(child, &status, 0);
        return status;
    }

    void expectEveryKillToBeMadeGood() {
        const std::string original = bytes();
        ASSERT_EQ(launchApart(), 0);
        const std::string finished = contents();
        int kills = 0;
        // Each round starts from the original bytes and dies one change later than the round
        // before. The loop ends when a launch gets through with fewer changes than the number
        // given.
        while (files::replace(file, original) && WIFSIGNALED(launchApart(kills))) {
            // Zero also says that the half-written file was recovered and not set aside as
            // damaged.
            ASSERT_EQ(launchApart(), 0) << "after change " << kills;
            ASSERT_TRUE(contents() == finished) << "after change " << kills;
            ++kills;
        }
        // Guards against a loop that proves nothing: if the replaced calls were not reached, the
        // first launch would survive and kills would be 0.
        EXPECT_GT(kills, std::stoi(sql("PRAGMA page_count")) / 2);
    }
};

TEST_F(Kill, AtAnyPointOfTheFirstStart) {
    // No file exists yet, so bytes() gives an empty string and the rounds start from an empty
    // file, which SQLite treats as a new database.
    expectEveryKillToBeMadeGood();
}

TEST_F(Kill, AtAnyPointOfAnUpgrade) {
    writeEarlyFile();
    expectEveryKillToBeMadeGood();
}

}  // namespace
