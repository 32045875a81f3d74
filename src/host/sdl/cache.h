// A cache with a bound: what was used longest ago makes room.
#pragma once

#include <list>
#include <unordered_map>

namespace host {

// `Value::cost()` says how much of the budget a value takes.
template <class Key, class Value, class Hash = std::hash<Key>>
class Cache {
public:
    explicit Cache(size_t budget) : budget_(budget) {}

    // The value stays valid until the next call.
    template <class Make>
    const Value& get(const Key& key, const Make& make) {
        if (const auto found = index_.find(key); found != index_.end()) {
            entries_.splice(entries_.begin(), entries_, found->second);
        } else {
            Value value = make();
            used_ += value.cost();
            trim();
            entries_.emplace_front(key, std::move(value));
            index_.emplace(key, entries_.begin());
        }
        return entries_.front().second;
    }

    void setBudget(size_t budget) { budget_ = budget; }

    // Back within the budget, which the latest value alone may exceed.
    void trim() {
        while (used_ > budget_ && !entries_.empty()) dropOldest();
    }

    void clear() {
        while (!entries_.empty()) dropOldest();
    }

private:
    using Entries = std::list<std::pair<Key, Value>>;

    void dropOldest() {
        used_ -= entries_.back().second.cost();
        index_.erase(entries_.back().first);
        entries_.pop_back();
    }

    size_t budget_;
    size_t used_ = 0;
    Entries entries_;  // the latest used first
    std::unordered_map<Key, typename Entries::iterator, Hash> index_;
};

}  // namespace host
