// Initialisation, detection, results and messages, the palette and
// background colour, viewports and clearing.
#include <cstdlib>
#include <string>

#include "platform/video/video.h"
#include "tests/unit/platform/graph/graph_fixture.h"

namespace {

TEST_F(GraphTest, DetectFindsVgaHighResolution) {
    // Starting from values that are no valid answer shows that detectgraph writes both outputs.
    int driver = -5, mode = -5;
    bgi::detectgraph(&driver, &mode);
    EXPECT_EQ(driver, bgi::VGA);
    EXPECT_EQ(mode, bgi::VGAHI);
    EXPECT_EQ(bgi::getmaxx(), 639);
    EXPECT_EQ(bgi::getmaxy(), 479);
    EXPECT_EQ(bgi::getmaxcolor(), 15);
    EXPECT_EQ(pc::video_mode(), pc::VideoMode::graphics);
}

// The setting is read at each initgraph call and matched without regard to case, as "ega64" shows;
// an unknown name falls back to VGA.
TEST_F(GraphTest, AdapterSettingNamesTheDetectedDriver) {
    struct Case {
        const char* name;
        int driver;
    } cases[] = {{"EGA", bgi::EGA},       {"ega64", bgi::EGA64},  {"CGA", bgi::CGA},
                 {"HERC", bgi::HERCMONO}, {"MCGA", bgi::MCGA},    {"ATT400", bgi::ATT400},
                 {"PC3270", bgi::PC3270}, {"8514", bgi::IBM8514}, {"EGAMONO", bgi::EGAMONO},
                 {"VGA", bgi::VGA},       {"nonsense", bgi::VGA}};
    for (auto [name, expected] : cases) {
        setenv("ZESTA_ADAPTER", name, 1);
        // DETECT has to be set again for each name, because initgraph replaces it with the driver
        // it found.
        int driver = bgi::DETECT, mode = 0;
        bgi::initgraph(&driver, &mode, "");
        EXPECT_EQ(bgi::graphresult(), bgi::grOk) << name;
        EXPECT_EQ(driver, expected) << name;
    }
    // The screen set-up takes mode 0 on an 8514; it draws on the same screen.
    setenv("ZESTA_ADAPTER", "8514", 1);
    int driver = bgi::DETECT, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    bgi::setgraphmode(bgi::IBM8514LO);
    EXPECT_EQ(bgi::graphresult(), bgi::grOk);
    EXPECT_EQ(bgi::getgraphmode(), bgi::IBM8514LO);
    EXPECT_EQ(bgi::getmaxx(), 639);
    EXPECT_EQ(bgi::getmaxcolor(), 15);
    setenv("ZESTA_ADAPTER", "NONE", 1);
    driver = bgi::DETECT, mode = 0;
    bgi::initgraph(&driver, &mode, "");
    // The result is kept in a variable because reading it clears it; a second call inside the
    // message check would see grOk.
    int result = bgi::graphresult();
    EXPECT_EQ(result, bgi::grNotDetected);
    EXPECT_STREQ(bgi::grapherrormsg(result), "Graphics hardware not detected");
    EXPECT_EQ(bgi::graphresult(), bgi::grOk) << "reading the result resets it";
    unsetenv("ZESTA_ADAPTER");
}

TEST_F(GraphTest, ErrorMessagesAsTheClassicKernelWordsThem) {
    struct Case {
        int error;
        const char* text;
    } cases[] = {{bgi::grOk, "No error"},
                 {bgi::grNoInitGraph, "(BGI) graphics not installed"},
                 {bgi::grNotDetected, "Graphics hardware not detected"},
                 {bgi::grFileNotFound, "Device driver file not found"},
                 {bgi::grInvalidDriver, "Invalid device driver file"},
                 {bgi::grNoLoadMem, "Not enough memory to load driver"},
                 {bgi::grFontNotFound, "Font file not found"},
                 {bgi::grInvalidMode, "Invalid graphics mode for selected driver"},
                 {bgi::grInvalidFontNum, "Invalid font number"}};
    for (auto [error, text] : cases) EXPECT_STREQ(bgi::grapherrormsg(error), text) << error;
}

// Each graphresult call consumes the error before it, so every check sees only the call just made.
// Mode 7 lies beyond the VGA modes, font 11 is one past the last BGI font, and 700 is beyond the
// right edge at 639. A valid mode afterwards still succeeds.
TEST_F(GraphTest, InvalidModeAndSettingsReportErrors) {
    bgi::setgraphmode(7);
    EXPECT_EQ(bgi::graphresult(), bgi::grInvalidMode);
    bgi::settextstyle(11, 0, 1);
    EXPECT_EQ(bgi::graphresult(), bgi::grInvalidFontNum);
    bgi::setviewport(10, 10, 700, 20, 1);
    EXPECT_EQ(bgi::graphresult(), bgi::grError);
    bgi::setgraphmode(bgi::VGAHI);
    EXPECT_EQ(bgi::graphresult(), bgi::grOk);
    EXPECT_EQ(bgi::getgraphmode(), bgi::VGAHI);
}

// Entry 0 receives the hardware colour 57 that entry 9 holds by default, as a copy: setting entry
// 9 to 0 afterwards leaves it alone. The background is still reported as 9, the index that was
// asked for, not the hardware value.
TEST_F(GraphTest, BackgroundColourTakesTheHardwareColourOfItsEntry) {
    // The screen set-up of the programs relies on exactly this sequence.
    bgi::setbkcolor(9);
    bgi::setpalette(9, 0);
    EXPECT_EQ(pc::palette_get(0), 57);
    EXPECT_EQ(pc::palette_get(9), 0);
    EXPECT_EQ(bgi::getbkcolor(), 9);
    bgi::palettetype palette;
    bgi::getpalette(&palette);
    EXPECT_EQ(palette.size, 16);
    EXPECT_EQ(palette.colors[0], 57);
    // Default entries are not simply their own index: 6 maps to hardware colour 20, the EGA brown.
    EXPECT_EQ(palette.colors[6], 20);
    // The default palette must not follow the changes made above, since it is what a caller
    // restores from.
    EXPECT_EQ(bgi::getdefaultpalette()->colors[9], 57);
}

TEST_F(GraphTest, SetAllPaletteKeepsEntriesMarkedMinusOne) {
    bgi::palettetype palette;
    palette.size = 16;
    for (int i = 0; i < 16; ++i) palette.colors[i] = 9;
    // Entry 3 keeps the 3 it had by default, while its neighbours all become 9.
    palette.colors[3] = -1;
    bgi::setallpalette(&palette);
    EXPECT_EQ(pc::palette_get(0), 9);
    EXPECT_EQ(pc::palette_get(3), 3);
    bgi::setallpalette(bgi::getdefaultpalette());
    EXPECT_EQ(pc::palette_get(15), 63);
}

// The screen is filled with red first, so the count of colour 0 is exactly the cleared area:
// columns 100 to 199 by rows 50 to 149. The position is moved to (5, 5) beforehand to show that
// clearing returns it to the origin.
TEST_F(GraphTest, ClearViewportClearsOnlyTheViewport) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
    bgi::bar(0, 0, 639, 479);
    bgi::setviewport(100, 50, 199, 149, 1);
    bgi::moveto(5, 5);
    bgi::clearviewport();
    EXPECT_EQ(count(0), 100 * 100);
    EXPECT_EQ(at(100, 50), 0);
    EXPECT_EQ(at(99, 50), bgi::RED);
    EXPECT_EQ(bgi::getx(), 0);
    // Unlike clearviewport, this clears the whole screen even though the small viewport is still
    // set.
    bgi::cleardevice();
    EXPECT_EQ(count(0), 640 * 480);
}

// Once closed, the kernel refuses a mode change until initgraph runs again. The test can end in
// text mode because SetUp calls initgraph for the next one.
TEST_F(GraphTest, CloseGraphReturnsToTextMode) {
    bgi::closegraph();
    EXPECT_EQ(pc::video_mode(), pc::VideoMode::text);
    bgi::setgraphmode(bgi::VGAHI);
    EXPECT_EQ(bgi::graphresult(), bgi::grNoInitGraph);
}

}  // namespace
