// The data directory named by the first line of the configuration.
#include "lib/lesson/data_directory.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace zesta {
namespace {

TEST(DataDirectory, FromTheConfigurationLine) {
    const std::string long_piece(60, 'x');
    // A variable missing from the map is one that is not set; the directory is the expected result
    // with its closing backslash.
    struct Case {
        const char* what;
        std::string line;
        std::map<std::string, std::string> environment;
        std::string directory;
    };
    // The pieces go in the order HV, G, D, whatever the map's own order, and a backslash on both
    // sides of a joint becomes one. The limit of 62 is checked before the closing backslash: "A\"
    // and 60 characters make 62 and fit, while "AB\" and 60 make 63, so that piece is skipped and
    // D still follows.
    const Case cases[] = {
        {"current in small letters", "current", {}, ""},
        {"CURRENT", "CURRENT", {}, ""},
        {"a rooted path", "\\STUDENTS", {}, "\\STUDENTS\\"},
        {"a path with its backslash", "STUDENTS\\", {}, "STUDENTS\\"},
        {"several leading backslashes", "\\\\\\NET\\CLASS", {}, "\\NET\\CLASS\\"},
        {"a path that is not a keyword", "currently", {}, "currently\\"},
        {"environment with only G", "ENVIRONMENT", {{"G", "CLASS1"}}, "CLASS1\\"},
        {"environment in any case, all three",
         "Environment",
         {{"HV", "F:\\"}, {"G", "\\CLASS1"}, {"D", "DATA\\"}},
         "F:\\CLASS1\\DATA\\"},
        {"environment with nothing set", "ENVIRONMENT", {}, ""},
        {"an empty variable adds nothing", "ENVIRONMENT", {{"HV", ""}, {"G", "A"}}, "A\\"},
        {"a piece past 62 is left out, later ones still come",
         "ENVIRONMENT",
         {{"HV", "AB"}, {"G", long_piece}, {"D", "CD"}},
         "AB\\CD\\"},
        {"a piece up to 62 in all is taken",
         "ENVIRONMENT",
         {{"HV", "A"}, {"G", std::string(60, 'y')}},
         "A\\" + std::string(60, 'y') + "\\"},
        {"a path line too long leaves the root", "\\" + std::string(62, 'z'), {}, "\\"},
        {"an empty line is the working directory", "", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Plays the environment: nullptr for a name that is not set, otherwise a pointer into the
        // row's map, which outlives the call.
        auto lookup = [&c](const std::string& name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        std::string directory = data_directory_from_line(c.line.c_str(), lookup);
        EXPECT_EQ(directory, c.directory);
        // 62 characters and the closing backslash: the longest result is 63.
        EXPECT_LE(directory.size(), 63u);
    }
}

}  // namespace
}  // namespace zesta
