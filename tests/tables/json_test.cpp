/*
 * Checks how tables travel to JSON files and back, with documents and resources in separate
 * temporary directories. Console lines are collected, so the tests also show which failures are
 * reported and which stay silent.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "JsonHandler.h"
#include "files.h"
#include "support/TempDir.h"

namespace {

struct Json : testing::Test {
    TempDir documents;
    TempDir resources;
    std::vector<std::string> console;
    JsonHandler json{documents.path(), resources.path(),
                     [this](const std::string& line) { console.push_back(line); }};
    std::filesystem::path file = documents.path() / "t.json";
};

TEST_F(Json, ATableComesBackWithItsEntries) {
    const TableRef list = makeTable({{1, "Dó"}, {2, 0.1}, {3, 7}});
    ASSERT_TRUE(
        json.saveTable(*makeTable({{"list", list}, {"again", list}, {"on", true}, {5, 1e300}}), "t.json"));
    // Keys 1 to 3 in sequence become an array, while a lone 5 becomes the text key "5" and comes
    // back as text. The table held twice is written out twice.
    EXPECT_EQ(files::read(file), R"({"5":1e+300,"again":["Dó",0.1,7],"list":["Dó",0.1,7],"on":true})");

    const TableRef loaded = json.loadTable("t.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->entries["on"], true);
    EXPECT_EQ(loaded->entries["5"], 1e300);
    EXPECT_EQ((*loaded->entries["list"].as<TableRef>())->entries, list->entries);
}

TEST_F(Json, WhatJsonCannotHoldLeavesTheOldFile) {
    ASSERT_TRUE(json.saveTable(*makeTable({{1, "old"}}), "t.json"));
    const TableRef cycle = makeTable();
    // Two references to itself double the number of paths at each level, so following them to a
    // mere depth limit would take far too long.
    cycle->entries = {{"left", cycle}, {"right", cycle}};

    // After the cycle come a number that is not finite, a byte that is not UTF-8, a boolean key,
    // and the keys 2 and "2", which would both be written as "2".
    for (const TableRef& table : {cycle, makeTable({{"n", std::nan("")}}), makeTable({{"text", "\xff"}}),
                                  makeTable({{true, 1}}), makeTable({{2, "number"}, {"2", "text"}})}) {
        EXPECT_FALSE(json.saveTable(*table, "t.json")) << print_l(table);
        EXPECT_EQ(files::read(file), R"(["old"])");
    }
    // Breaks the references from the table to itself, so that it can be released.
    cycle->entries.clear();
}

TEST_F(Json, AFileThatIsNotATableLoadsAsNothing) {
    EXPECT_FALSE(json.loadTable("t.json"));
    // Well-formed, but 200,000 levels deep, which a reader that recurses without limit could not
    // survive.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "[1] x", "[1e999]", "7", deep}) {
        ASSERT_TRUE(files::replace(file, text));
        EXPECT_FALSE(json.loadTable("t.json")) << text.substr(0, 20);
    }
    EXPECT_THAT(console, testing::IsEmpty());
}

TEST_F(Json, AResourceIsItsFolderAndNameJoinedAsTheyAre) {
    const TableRef table = makeTable({{"n", 1}});
    ASSERT_TRUE(json.saveTableFromDir(*table, "t.json", "level-"));
    EXPECT_TRUE(exists(resources.path() / "level-t.json"));
    EXPECT_TRUE(json.loadTableFromDir("t.json", "level-"));

    EXPECT_FALSE(json.saveTableFromDir(*table, "t.json", "absent/"));
    EXPECT_FALSE(json.loadTableFromDir("t.json", "absent/"));
    // Two calls failed, yet only one line is expected.
    EXPECT_THAT(console, testing::ElementsAre("Error opening table from file t.json at absent/."));
}

}  // namespace
