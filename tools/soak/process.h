// Running a function in a process of its own.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

namespace soak {

// The process fails when `work` throws, and dies with its parent. No open database may cross this call.
pid_t spawn(const std::function<void()>& work);

// Waits for the process, and gives its wait status.
int reap(pid_t process);

// What went wrong, by a wait status; empty when nothing did.
std::string troubleIn(int status);

}  // namespace soak
