/*
 * Checks reading, replacing and setting aside of files in a fresh directory for each test.
 * Counting the directory's entries shows whether an operation left a stray file behind or lost
 * one.
 */
#include "files.h"

#include <gtest/gtest.h>

#include "support/FullDisk.h"
#include "support/TempDir.h"

namespace {

struct Files : testing::Test {
    TempDir dir;
    std::filesystem::path file = dir.path() / "scores";

    [[nodiscard]] auto fileCount() const {
        return std::distance(std::filesystem::directory_iterator(dir.path()), {});
    }
};

TEST_F(Files, ReadGivesBackEveryByteOrNothing) {
    EXPECT_FALSE(files::read(file));
    EXPECT_FALSE(files::read(dir.path()));
    // The zero bytes would cut short anything that treats the contents as a C string; the empty
    // file must differ from a failed read.
    for (const std::string& contents : {std::string(100'000, '\0') + "end", std::string()}) {
        ASSERT_TRUE(files::replace(file, contents));
        EXPECT_EQ(files::read(file), contents);
    }
}

TEST_F(Files, AWriteThatFailsLeavesTheOldFileAndNothingElse) {
    ASSERT_TRUE(files::replace(file, "old"));
    {
        // With a limit of 10 bytes, writing 100 must fail. The block restores the limit before the
        // checks.
        const FullDisk disk(10);
        EXPECT_FALSE(files::replace(file, std::string(100, 'x')));
    }
    EXPECT_EQ(files::read(file), "old");
    EXPECT_EQ(fileCount(), 1);
}

TEST_F(Files, SettingAsideNeverOverwrites) {
    ASSERT_TRUE(files::replace(file, "first"));
    const auto first = files::setAside(file);
    ASSERT_TRUE(files::replace(file, "second"));
    const auto second = files::setAside(file);

    EXPECT_FALSE(files::setAside(file));
    EXPECT_EQ(files::read(first.value()), "first");
    EXPECT_EQ(files::read(second.value()), "second");
    EXPECT_EQ(fileCount(), 2);
}

}  // namespace
