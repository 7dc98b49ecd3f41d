// The graphics kernel seen from outside: the scenes host draws its `kernel`
// sheet headless, a key script snaps it, and the script's end stops the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/e2e/support/run.h"

namespace {

struct Size {
    unsigned width = 0, height = 0;
};

// The size in a PNG file's header (0x0 when it is no PNG).
Size png_size(const std::string& data) {
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return {};
    auto word = [&data](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(data[at + i]);
        return value;
    };
    return {word(16), word(20)};
}

TEST(KernelScene, SnapShowsTheWholeSheet) {
    e2e::TempDir dir;
    e2e::Run run;
    run.program = e2e::built("tests/scenes/scenes");
    run.arguments = {"kernel"};
    run.folder = dir.path;
    run.keys = "snap:kernel";
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_FALSE(result.timed_out);
    ASSERT_TRUE(e2e::file_exists(dir.file("kernel.png")));
    const std::string png = e2e::read_file(dir.file("kernel.png"));
    Size size = png_size(png);
    EXPECT_EQ(size.width, 640u);
    EXPECT_EQ(size.height, 480u);
    // A sheet of many colours and shapes does not compress to a blank page.
    EXPECT_GT(png.size(), 8000u);
}

TEST(KernelScene, EgaAdapterStillDrawsTheSheet) {
    // Detection reports the adapter named by ZESTA_ADAPTER and initialisation
    // succeeds with it, so programs can refuse it themselves.
    e2e::TempDir dir;
    e2e::Run run;
    run.program = e2e::built("tests/scenes/scenes");
    run.arguments = {"kernel"};
    run.folder = dir.path;
    run.keys = "snap:kernel";
    run.environment = {{"ZESTA_ADAPTER", "EGA"}};
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_GT(e2e::read_file(dir.file("kernel.png")).size(), 8000u);
}

}  // namespace
