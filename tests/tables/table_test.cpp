/*
 * Checks that `copyTable` copies whole graphs of tables, including shared ones, keys, `behaviour`
 * and cycles, and that the dump functions print them in a fixed layout. Identity is compared
 * through `TableRef`, contents through `entries`.
 */
#include "table.h"

#include <gmock/gmock.h>

namespace {

TableRef tableOf(const Value& value) {
    const auto* table = value.as<TableRef>();
    if (table == nullptr) throw std::runtime_error(textForm(value) + " is not a table");
    return *table;
}

TEST(CopyTable, SharesNoTableWithTheOriginal) {
    const TableRef inner = makeTable({{"n", 1}});
    const TableRef original = makeTable({{"a", inner}, {"b", inner}, {inner, "as a key"}});
    original->behaviour = inner;

    const TableRef copy = tableOf(copyTable(original));

    // A set drops equal references, so five members mean that the copies differ from `inner` and
    // from one another, although the original holds `inner` in all four places. The table used as
    // a key sorts after the text keys, hence `rbegin`.
    const std::set<TableRef> tables{inner, tableOf(copy->entries["a"]), tableOf(copy->entries["b"]),
                                    tableOf(copy->entries.rbegin()->first), copy->behaviour};
    EXPECT_EQ(tables.size(), 5);
    for (const TableRef& table : tables) EXPECT_EQ(table->entries, inner->entries);
    EXPECT_EQ(copyTable("text"), "text");
}

TEST(CopyTable, ACycleBecomesACycleOfTheCopy) {
    const TableRef original = makeTable();
    original->entries["child"] = makeTable({{"parent", original}});

    const TableRef copy = tableOf(copyTable(original));

    EXPECT_NE(copy, original);
    EXPECT_EQ(tableOf(copy->entries["child"])->entries["parent"], copy);
    // Parent and child refer to each other; emptying both parents lets the tables go.
    original->entries.clear();
    copy->entries.clear();
}

TEST(Dump, ShowsEachTableOnce) {
    const TableRef inner = makeTable({{1, "one"}, {2.5, false}});
    const TableRef outer = makeTable({{"ab", inner}, {"c", inner}, {"n", 7}});

    // Nested lines are indented by the width of what precedes the value: "  [ab] => " takes 10
    // columns, so the closing brace stands after 10 spaces and the entries after 12. The second
    // meeting with `inner` gives a starred reference in place of its entries.
    const std::string lines[] = {
        textForm(outer) + " {",
        "  [ab] => " + textForm(outer) + " {",
        "            [1] => \"one\"",
        "            [2.5] => false",
        "          }",
        "  [c] => " + textForm(outer) + " {",
        "           *" + textForm(inner),
        "         }",
        "  [n] => 7",
        "}",
    };
    std::string expected;
    for (const std::string& line : lines) expected += line + '\n';
    EXPECT_EQ(print_l(outer), expected);
}

TEST(Dump, OnTheConsoleEndsWithAnEmptyLine) {
    std::vector<std::string> console;
    print_r(42, [&](const std::string& line) { console.push_back(line); });
    EXPECT_THAT(console, testing::ElementsAre("  42", ""));
}

}  // namespace
