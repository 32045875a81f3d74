// A loosely typed value with nested tables, for JSON files and console dumps.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

struct Table;

// Tables are shared, and equal only to themselves. A cycle keeps itself alive until its maker breaks it.
using TableRef = std::shared_ptr<Table>;

// Nothing, a boolean, a number, a text or a table.
class Value {
public:
    Value() = default;
    Value(bool boolean) : data_(boolean) {}
    Value(int number) : data_(static_cast<double>(number)) {}
    Value(double number) : data_(number) {}
    Value(const char* text) : data_(std::string(text)) {}
    Value(std::string text) : data_(std::move(text)) {}
    Value(const TableRef& table) : data_(table ? Data(table) : Data()) {}

    // Null unless the value is a T: bool, double, std::string or TableRef.
    template <typename T>
    [[nodiscard]] const T* as() const {
        return std::get_if<T>(&data_);
    }

    bool operator==(const Value&) const = default;
    bool operator<(const Value& other) const { return data_ < other.data_; }

private:
    using Data = std::variant<std::monostate, bool, double, std::string, TableRef>;
    Data data_;
};

struct Table {
    std::map<Value, Value> entries;  // numbers in rising order, then texts; a list has the keys 1 to n
    TableRef behaviour;              // the operations that tables of one kind share, if any
};

TableRef makeTable(std::map<Value, Value> entries = {});

// Copies keys, values and the behaviour table at every depth. A table reached twice is copied twice, but a
// way back to an enclosing table leads to that table's copy.
Value copyTable(const Value& value);

// "nil", "true", a number in decimal, a text as it is, or "table: " and an address.
std::string textForm(const Value& value);

// The value as an indented tree: print_r prints its lines and then an empty one, print_l returns them.
void print_r(const Value& value, const std::function<void(const std::string& line)>& print);
std::string print_l(const Value& value);
