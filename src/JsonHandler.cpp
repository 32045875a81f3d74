/*
 * Turns tables into JSON text and back, and keeps that text in files below two directories. On the
 * way out encode walks the table, dump makes the text and only then is a file replaced; on the way
 * in the text is read, parsed and decoded. Unfit can be thrown from any depth of the recursion and
 * is caught in save and parse, which turn it into false and null.
 */
#include "JsonHandler.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Keeps the recursion off the end of the stack. A cycle is nested deeper than any limit.
constexpr int kMaxDepth = 200;

// Up to here a double holds every whole number, which is then written without a fraction.
constexpr double kMaxWhole = 0x1p53;

struct Unfit : std::exception {};

// Counts along with the entries, so it relies on their order: the keys 1, 2, 3 pass, while 1, 3
// fail at the second entry, where 2 is expected. An empty table passes too and is written as an
// empty array.
bool isList(const Table& table) {
    int position = 0;
    for (const auto& entry : table.entries) {
        if (entry.first != ++position) return false;
    }
    return true;
}

json encode(const Table& table, int depth);

json encode(const Value& value, int depth) {
    if (const auto* table = value.as<TableRef>()) return encode(**table, depth);
    if (const auto* text = value.as<std::string>()) return *text;
    if (const auto* boolean = value.as<bool>()) return *boolean;
    const auto* number = value.as<double>();
    if (number == nullptr) return nullptr;
    // JSON has no infinity or NaN, and the library would write null in their place without an
    // error.
    if (!std::isfinite(*number)) throw Unfit();
    // So 3.0 is written as 3, while 2.5 stays a fraction. 1e300 is whole but above the limit, and
    // stays a double because the cast to 64 bits could not hold it.
    const bool whole = std::abs(*number) <= kMaxWhole && std::trunc(*number) == *number;
    return whole ? json(static_cast<std::int64_t>(*number)) : json(*number);
}

json encode(const Table& table, int depth) {
    // The outermost table has depth 1, so 200 tables inside one another pass and the next one
    // throws.
    if (depth > kMaxDepth) throw Unfit();
    json encoded = isList(table) ? json::array() : json::object();
    for (const auto& [key, value] : table.entries) {
        if (encoded.is_array()) {
            encoded.push_back(encode(value, depth + 1));
            continue;
        }
        // The keys 1 and "1" would be one, and an entry lost.
        const bool nameable = key.as<std::string>() != nullptr || key.as<double>() != nullptr;
        if (!nameable || !encoded.emplace(textForm(key), encode(value, depth + 1)).second) throw Unfit();
    }
    return encoded;
}

Value decode(const json& encoded, int depth) {
    if (encoded.is_string()) return encoded.get<std::string>();
    if (encoded.is_number()) return encoded.get<double>();
    if (encoded.is_boolean()) return encoded.get<bool>();
    if (encoded.is_null()) return {};
    if (depth > kMaxDepth) throw Unfit();

    const TableRef table = makeTable();
    int position = 0;
    for (const auto& item : encoded.items()) {
        // The position also advances over a null that is then left out, so later items keep their
        // index: [5, null, 7] gives the keys 1 and 3.
        const Value key = encoded.is_array() ? Value(++position) : Value(item.key());
        if (!item.value().is_null()) table->entries.emplace(key, decode(item.value(), depth + 1));
    }
    return table;
}

bool save(const Table& table, const fs::path& path) {
    try {
        return files::replace(path, encode(table, 1).dump());
    } catch (const Unfit&) {
        return false;
    } catch (const json::type_error&) {  // a text that is not UTF-8
        return false;
    }
}

TableRef parse(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is not structured and so
    // ends as null below, as does a bare number or text.
    const json encoded = json::parse(text, nullptr, /*allow_exceptions=*/false);
    try {
        return encoded.is_structured() ? *decode(encoded, 1).as<TableRef>() : nullptr;
    } catch (const Unfit&) {
        return nullptr;
    }
}

// A name that begins with a slash still lies inside the directory.
fs::path inside(const fs::path& directory, const std::string& name) {
    return directory / fs::path(name).relative_path();
}

}  // namespace

bool JsonHandler::saveTable(const Table& table, const std::string& name) const {
    return save(table, inside(documents, name));
}

TableRef JsonHandler::loadTable(const std::string& name) const {
    const auto text = files::read(inside(documents, name));
    return text ? parse(*text) : nullptr;
}

bool JsonHandler::saveTableFromDir(const Table& table, const std::string& name,
                                   const std::string& folder) const {
    return save(table, inside(resources, folder + name));
}

TableRef JsonHandler::loadTableFromDir(const std::string& name, const std::string& folder) const {
    // A line is printed just for a file that cannot be read; text that does not parse gives null
    // without one.
    if (const auto text = files::read(inside(resources, folder + name))) return parse(*text);
    print("Error opening table from file " + name + " at " + folder + ".");
    return nullptr;
}
