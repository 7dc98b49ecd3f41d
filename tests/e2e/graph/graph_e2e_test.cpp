// The graphics kernel seen from outside: the scenes host draws its `kernel`
// sheet headless, a key script snaps it, and the script's end stops the run.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/e2e/support/run.h"

namespace {

TEST(KernelScene, SnapShowsTheWholeSheet) {
    e2e::TempDir dir;
    e2e::Run run = e2e::scene_run(dir, {"kernel"}, "snap:kernel");
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_FALSE(result.timed_out);
    ASSERT_TRUE(e2e::file_exists(dir.file("kernel.png")));
    const std::string png = e2e::read_file(dir.file("kernel.png"));
    EXPECT_EQ(e2e::png_size(dir.file("kernel.png")), (e2e::PngSize{640, 480}));
    // A sheet of many colours and shapes does not compress to a blank page.
    EXPECT_GT(png.size(), 8000u);
}

TEST(KernelScene, EgaAdapterStillDrawsTheSheet) {
    // Detection reports the adapter named by ZESTA_ADAPTER and initialisation
    // succeeds with it, so programs can refuse it themselves.
    e2e::TempDir dir;
    e2e::Run run = e2e::scene_run(dir, {"kernel"}, "snap:kernel");
    run.environment = {{"ZESTA_ADAPTER", "EGA"}};
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_GT(e2e::read_file(dir.file("kernel.png")).size(), 8000u);
}

}  // namespace
