// duplavo-drive: a command on each line of standard input, an answer in JSON on each line of standard output.
#include <CLI/CLI.hpp>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "drive/driver.h"
#include "host/streams.h"

namespace {

host::Headless::Date parseLocalTime(const std::string& text) {
    std::tm local{};
    std::istringstream stream(text);
    stream >> std::get_time(&local, "%Y-%m-%dT%H:%M:%S");
    // Kept before mktime rewrites the fields. 30 February 2023 comes back as 2 March, and 30
    // against 2 gives the bad date away.
    const int day = local.tm_mday;
    // A negative value leaves it to the C library to find whether summer time applies at that
    // moment.
    local.tm_isdst = -1;
    const std::time_t moment = std::mktime(&local);

    // A day that the month does not have comes back as another one.
    const bool whole = stream && text.size() == std::string_view("YYYY-MM-DDTHH:MM:SS").size();
    const bool inRange = local.tm_year >= 0 && local.tm_year < 300;
    if (!whole || !inRange || local.tm_mday != day) {
        throw CLI::ValidationError("--now", "expected YYYY-MM-DDTHH:MM:SS, from 1900 to 2199");
    }
    return std::chrono::system_clock::from_time_t(moment);
}

void drive(Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        if (line.ends_with('\r')) line.pop_back();
        // Text that is not valid UTF-8 gets replacement characters, where dump would otherwise
        // throw. The flush lets a program at the other end of a pipe wait for this answer before
        // it sends its next command.
        std::cout << driver.answer(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                  << '\n'
                  << std::flush;
        if (driver.host.hasEnded()) break;
    }
    // Comes after the loop, so the last answer is already written when main turns the failure into
    // exit status 1.
    if (const auto& failure = driver.host.failure()) throw std::runtime_error(*failure);
}

}  // namespace

int main(int argc, char** argv) try {
    host::Options options;
    auto start = std::chrono::system_clock::now();
    CLI::App command("Runs Duplavo without a window, on a virtual clock.", "duplavo-drive");
    host::addOptions(command, options);
    command.get_option("--documents")->required();
    // The callback runs during the parsing, so `start` is final only after that, and the driver
    // must be made later.
    command
        .add_option_function<std::string>(
            "--now", [&](const std::string& text) { start = parseLocalTime(text); },
            "The local time at the start")
        ->type_name("YYYY-MM-DDTHH:MM:SS");
    if (const auto status = host::parse(command, argc, argv)) return *status;

    Driver driver(options, start);
    drive(driver);
    return 0;
} catch (const std::exception& error) {
    host::complain(error.what());
    return 1;
}
