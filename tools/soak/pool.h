// Runs a suite's jobs side by side, shows the progress, and reports.
#pragma once

#include "soak/job.h"

namespace soak {

// Whether every job passed and the suite reached all that it must.
bool runSuite(const std::string& title, const Suite& suite, unsigned workers);

}  // namespace soak
