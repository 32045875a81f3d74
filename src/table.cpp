/*
 * Copies and prints values whose tables may contain themselves. copyTable and the two printers
 * walk the tree recursively and stop at cycles differently: copyOf remembers only the tables it is
 * inside, dumpEntries remembers each table it has met. print_r and print_l share dump and differ
 * only in where the lines go.
 */
#include "table.h"

#include <fmt/format.h>

#include <set>

namespace {

using Print = std::function<void(const std::string&)>;

// `enclosing` holds the tables that are being copied, each with its copy.
TableRef copyOf(const TableRef& table, std::map<TableRef, TableRef>& enclosing) {
    // A table without a behaviour table ends the recursion here.
    if (!table) return nullptr;
    if (const auto cycle = enclosing.find(table); cycle != enclosing.end()) return cycle->second;

    const auto deep = [&](const Value& value) {
        const auto* inner = value.as<TableRef>();
        return inner != nullptr ? Value(copyOf(*inner, enclosing)) : value;
    };
    // Registered before the entries are visited, so that a reference back to this table finds its
    // copy instead of recursing without end.
    auto copy = enclosing[table] = makeTable();
    for (const auto& [key, value] : table->entries) copy->entries.emplace(deep(key), deep(value));
    copy->behaviour = copyOf(table->behaviour, enclosing);
    // Once the table is done, a second reference beside the first gets a copy of its own: {1: t,
    // 2: t} yields two copies of t.
    enclosing.erase(table);
    return copy;
}

void dumpEntries(const TableRef& table, const std::string& indent, std::set<TableRef>& seen,
                 const Print& print) {
    // Nothing is taken out of `seen`, so a table shared by two entries is written out once and
    // then shown as a single line with a star.
    if (!seen.insert(table).second) {
        print(indent + "*" + textForm(table));
        return;
    }
    for (const auto& [key, value] : table->entries) {
        const std::string name = textForm(key);
        const std::string head = fmt::format("{}[{}] => ", indent, name);
        if (const auto* inner = value.as<TableRef>()) {
            // The header names the table that holds the entry, not the inner one.
            print(head + textForm(table) + " {");
            // Nested lines start under the value. With an indent of 2 and the key 1, the head "
            // [1] => " has 9 characters: the closing brace follows 9 blanks and inner entries
            // follow 11.
            const std::string underValue(head.size(), ' ');
            dumpEntries(*inner, underValue + "  ", seen, print);
            print(underValue + "}");
        } else if (const auto* text = value.as<std::string>()) {
            print(head + '"' + *text + '"');
        } else {
            print(head + textForm(value));
        }
    }
}

void dump(const Value& value, const Print& print) {
    const auto* table = value.as<TableRef>();
    if (table == nullptr) {
        print("  " + textForm(value));
        return;
    }
    std::set<TableRef> seen;
    print(textForm(value) + " {");
    dumpEntries(*table, "  ", seen, print);
    print("}");
}

}  // namespace

TableRef makeTable(std::map<Value, Value> entries) {
    return std::make_shared<Table>(Table{std::move(entries), nullptr});
}

Value copyTable(const Value& value) {
    const auto* table = value.as<TableRef>();
    if (table == nullptr) return value;
    std::map<TableRef, TableRef> enclosing;
    return copyOf(*table, enclosing);
}

std::string textForm(const Value& value) {
    if (const auto* boolean = value.as<bool>()) return fmt::to_string(*boolean);
    if (const auto* number = value.as<double>()) return fmt::to_string(*number);
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* table = value.as<TableRef>()) return fmt::format("table: {}", fmt::ptr(*table));
    return "nil";
}

void print_r(const Value& value, const Print& print) {
    dump(value, print);
    print("");
}

std::string print_l(const Value& value) {
    std::string lines;
    dump(value, [&](const std::string& line) { lines += line + '\n'; });
    return lines;
}
