/*
 * Checks how the two programs end when they refuse to start or have only help or version to print.
 * A refusal means status 1 or 2, nothing on standard output and a single line on standard error
 * that names the cause. The refusal tests build a command line for expectRefusal, which runs it
 * through the base class's shell.
 */
#include "config.h"
#include "programs/ProgramTest.h"

namespace {

class CommandLine : public ProgramTest {
protected:
    void expectRefusal(const std::string& command, const std::string& complaint) {
        SCOPED_TRACE(command);
        const Outcome outcome = shell(command);
        EXPECT_THAT(outcome.status, testing::AnyOf(1, 2));
        EXPECT_THAT(outcome.err, ElementsAre(HasSubstr(complaint)));
        EXPECT_THAT(outcome.out, IsEmpty());
    }
};

TEST_F(CommandLine, BothProgramsNameABadOptionInOneLine) {
    for (const std::string program : {"duplavo", "duplavo-drive"}) {
        for (const std::string mistake :
             {"--colour", "stray", "--locale", "--size 360", "--size 0x640", "--size 360x640x2",
              "--size 640x360", "--seed -1", "--seed 1.5", "--now tomorrow"}) {
            // Cuts at the first blank, so "--size 360" must be answered with "--size". Without a
            // blank find gives npos and the whole word stays, as for "stray".
            expectRefusal(fmt::format("{} --documents saved {}", program, mistake),
                          mistake.substr(0, mistake.find(' ')));
        }
        expectRefusal(program + " --documents ''", "documents");
        // Here "in" is the input file that shell writes, so no directory can be made beneath it.
        // The line break has to be printed as a blank, or the complaint would take two lines.
        expectRefusal(program + " --documents 'in/two\nlines'", "in/two lines");
        expectRefusal(program + " --documents /proc/self", "/proc/self");
    }
    expectRefusal("duplavo-drive", "--documents");
    for (const std::string date : {"2027-02-30T10:00:00", "2027-03-03T24:00:00", "2027-03-03T10:00:00Z"}) {
        expectRefusal("duplavo-drive --documents saved --now " + date, "--now");
    }
}

TEST_F(CommandLine, AProgramAwayFromItsAssetsSaysSo) {
    for (const std::string program : {"duplavo", "duplavo-drive"}) {
        expectRefusal(fmt::format("cp \"$(command -v {0})\" . && ./{0} --documents saved", program),
                      "assets");
    }
}

TEST_F(CommandLine, TheGameNeverRunsWhereNobodyCanSeeIt) {
    // A program that hangs is stopped by timeout with status 124, which expectRefusal does not
    // accept.
    for (const std::string setting : {"", "DISPLAY=:9999", "WAYLAND_DISPLAY=absent", "SDL_VIDEODRIVER=dummy",
                                      "SDL_VIDEODRIVER=offscreen"}) {
        // SDL leaves a block of the message bus library behind when its video fails to start.
        expectRefusal(setting + " ASAN_OPTIONS=detect_leaks=0 timeout 60 duplavo", "no display");
    }
}

TEST_F(CommandLine, HelpAndVersionNeedNoDisplay) {
    const Outcome help = shell("duplavo --help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, Contains(HasSubstr("--documents")));

    const Outcome version = shell("duplavo --version");
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, ElementsAre(HasSubstr(std::string(config::appVersion))));
}

}  // namespace
