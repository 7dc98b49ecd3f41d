// The `pictures` scene, run headless: every picture comes out of the loader
// onto one screen, snapped for review.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/support/run.h"

namespace {

TEST(PicturesScene, SnapShowsEveryPicture) {
    e2e::TempDir dir;
    e2e::Run run;
    run.program = e2e::built("tests/scenes/scenes");
    run.arguments = {"pictures", e2e::source("lessons/demo")};
    run.folder = dir.path;
    run.keys = "snap:pictures";
    const e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_FALSE(result.timed_out);
    const std::string png = e2e::read_file(dir.file("pictures.png"));
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.compare(1, 3, "PNG"), 0);
    // Forty colourful drawings twice over do not compress like an empty screen.
    EXPECT_GT(png.size(), 12000u);
}

}  // namespace
