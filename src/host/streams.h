// The standard streams of a program that a desktop starts: they may be closed, or read by nobody.
#pragma once

#include <string>

namespace host {

// After this, a line written to a stream that is closed or has lost its reader is merely lost.
void secureStreams();

// One line on standard error, after the name of the program. It never throws for a stream that is broken.
void complain(std::string line);

// While one lives, what any library writes to standard error is dropped.
class QuietErrors {
public:
    QuietErrors();
    ~QuietErrors();
    QuietErrors(const QuietErrors&) = delete;
    QuietErrors& operator=(const QuietErrors&) = delete;

private:
    int saved_;
};

}  // namespace host
