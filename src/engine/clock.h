// Game time, and the one queue of everything that falls due on it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace engine {

using Millis = std::chrono::duration<double, std::milli>;
using Callback = std::function<void()>;

class Clock {
public:
    // A place in the queue. Of two tasks due at the same moment, the one scheduled first runs first.
    struct Ticket {
        Millis due{};
        std::uint64_t serial = 0;

        bool operator<(const Ticket& other) const {
            return std::pair(due, serial) < std::pair(other.due, other.serial);
        }
    };

    Millis now() const { return now_; }

    Ticket schedule(Millis delay, Callback task) {
        const Ticket ticket{now_ + std::max(delay, Millis{0}), ++serials_};
        queue_.emplace(ticket, std::move(task));
        return ticket;
    }

    void cancel(Ticket ticket) { queue_.erase(ticket); }

    std::optional<Millis> nextDue() const {
        if (queue_.empty()) return std::nullopt;
        return queue_.begin()->first.due;
    }

    // Moves to the moment of the first task due by `limit` and hands it over; to `limit` if there is none.
    Callback stepTowards(Millis limit) {
        if (queue_.empty() || queue_.begin()->first.due > limit) {
            now_ = limit;
            return {};
        }
        auto first = queue_.extract(queue_.begin());
        now_ = first.key().due;
        return std::move(first.mapped());
    }

private:
    Millis now_{};
    std::uint64_t serials_ = 0;
    std::map<Ticket, Callback> queue_;
};

}  // namespace engine
