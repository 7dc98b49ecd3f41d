#pragma once
// A set-up screen and window table for each test, in the flavour asked
// for, with a key script of the test's own; pixel helpers read the
// framebuffer directly.
#include <gtest/gtest.h>

#include <string>

#include "lib/flavor.h"
#include "lib/screen/screen.h"
#include "lib/window/window.h"

namespace zesta {

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override { start(Program::writer, ""); }
    void TearDown() override;
    // Sets up the screen and the table again, with this flavour and script.
    void start(Program program, const std::string& script);
    // Installs a new key script (the virtual clock starts again at 0).
    void play(const std::string& script);

    static int at(int x, int y);
    static int count(int colour, int x0, int y0, int x1, int y1);
    // The framebuffer rectangle, row by row.
    static std::string pixels(int x0, int y0, int x1, int y1);

    ScreenContext screen;
    WindowTable table;
};

}  // namespace zesta
