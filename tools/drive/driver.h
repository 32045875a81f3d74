// The whole game without a window, under commands of one line each. docs/driver.md describes them.
#pragma once

#include <string>

#include "app.h"
#include "host/headless/headless.h"
#include "host/services/local_services.h"

class Driver {
public:
    // The game has had its start event when this returns.
    Driver(const host::Options& options, host::Headless::Date start);

    // Carries the command out. One that is not understood changes nothing, and its answer has "error".
    nlohmann::json answer(const std::string& line);

    host::Headless host;
    host::LocalServices services;
    App app;

private:
    // Gives what the command adds to the answer.
    nlohmann::json run(const std::string& command, const std::string& arguments);
};
