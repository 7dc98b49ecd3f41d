// Lines, points and outlines: end points and colours, styles, thickness,
// XOR, viewport-relative coordinates and clipping.
#include <functional>
#include <vector>

#include "tests/unit/platform/graph/graph_fixture.h"

namespace {

struct Pixel {
    int x, y, colour;
};

// Each case is drawn alone on a cleared screen and then probed at chosen pixels. The probes with
// colour 0 sit mostly one pixel past an end, so a line that runs one step too far fails. The
// viewport from SetUp starts at (0, 0), so drawing and probing coordinates agree here.
TEST_F(GraphTest, PrimitivesPutTheirEndPointsInTheirColours) {
    struct Case {
        const char* name;
        std::function<void()> draw;
        std::vector<Pixel> pixels;  // colour 0 means: must stay untouched
    } cases[] = {
        {"horizontal line",
         [] {
             bgi::setcolor(4);
             bgi::line(10, 20, 30, 20);
         },
         {{10, 20, 4}, {30, 20, 4}, {9, 20, 0}, {31, 20, 0}, {20, 21, 0}}},
        {"line drawn right to left",
         [] {
             bgi::setcolor(5);
             bgi::line(30, 20, 10, 20);
         },
         {{10, 20, 5}, {30, 20, 5}, {31, 20, 0}}},
        {"vertical line",
         [] {
             bgi::setcolor(2);
             bgi::line(50, 5, 50, 40);
         },
         {{50, 5, 2}, {50, 40, 2}, {50, 4, 0}, {50, 41, 0}}},
        {"diagonal",
         [] {
             bgi::setcolor(14);
             bgi::line(0, 0, 9, 9);
         },
         {{0, 0, 14}, {5, 5, 14}, {9, 9, 14}, {1, 0, 0}, {10, 10, 0}}},
        {"steep line",
         [] {
             bgi::setcolor(3);
             bgi::line(100, 100, 103, 120);
         },
         {{100, 100, 3}, {103, 120, 3}, {104, 120, 0}}},
        {"lineto and linerel from the current position",
         [] {
             bgi::setcolor(6);
             bgi::moveto(200, 200);
             bgi::lineto(210, 200);
             bgi::linerel(0, 10);
         },
         {{200, 200, 6}, {210, 200, 6}, {210, 210, 6}, {210, 211, 0}}},
        {"rectangle",
         [] {
             bgi::setcolor(7);
             bgi::rectangle(300, 300, 320, 310);
         },
         {{300, 300, 7},
          {320, 300, 7},
          {300, 310, 7},
          {320, 310, 7},
          {310, 305, 0},
          {321, 300, 0}}},
        {"rectangle with swapped corners",
         [] {
             bgi::setcolor(8);
             bgi::rectangle(320, 310, 300, 300);
         },
         {{300, 300, 8}, {320, 310, 8}, {310, 305, 0}}},
        {"putpixel",
         [] {
             bgi::putpixel(639, 479, 13);
             // Column 640 is one past the right edge. An unclipped write would land at offset 640
             // of the framebuffer, which is the pixel (0, 1), hence the probe for 0 there.
             bgi::putpixel(640, 0, 13);
         },
         {{639, 479, 13}, {0, 1, 0}}},
        {"single point line",
         [] {
             bgi::setcolor(9);
             bgi::line(5, 400, 5, 400);
         },
         {{5, 400, 9}}},
    };
    for (const auto& c : cases) {
        bgi::cleardevice();
        c.draw();
        for (auto [x, y, colour] : c.pixels)
            EXPECT_EQ(at(x, y), colour) << c.name << " at " << x << "," << y;
    }
    // Drawing with lineto must also move the current position to the end of the line, since
    // linerel and later lineto calls start from it.
    bgi::cleardevice();
    bgi::moveto(210, 210);
    bgi::lineto(220, 230);
    EXPECT_EQ(bgi::getx(), 220);
    EXPECT_EQ(bgi::gety(), 230);
}

TEST_F(GraphTest, GetPixelReadsViewportRelativeAndZeroOffScreen) {
    bgi::putpixel(110, 60, 12);
    EXPECT_EQ(bgi::getpixel(110, 60), 12u);
    // With the origin at (100, 50), the pixel put at (110, 60) is now read as (10, 10).
    bgi::setviewport(100, 50, 200, 150, 1);
    EXPECT_EQ(bgi::getpixel(10, 10), 12u);
    // -101 + 100 gives column -1, just left of the screen; reading there must return 0 rather than
    // memory outside the framebuffer.
    EXPECT_EQ(bgi::getpixel(-101, 0), 0u);
    EXPECT_EQ(bgi::getpixel(1000, 1000), 0u);
}

// Patterns are 16 bits long, start at the highest bit and repeat. 0xA0F0 is 1010000011110000, so
// pixels 16 to 19 show its first four bits, 1010, again. 0x8001 lights pixels 0 and 15, and then
// 16 as the repeat begins. The pattern argument is 0 for the predefined styles, which bring their
// own bits.
TEST_F(GraphTest, LineStylesFollowTheirBitPatterns) {
    struct Case {
        int style;
        unsigned pattern;
        const char* expected;  // the first 20 pixels of a line drawn from x = 0
    } cases[] = {
        {bgi::SOLID_LINE, 0, "11111111111111111111"},
        {bgi::DOTTED_LINE, 0, "11001100110011001100"},
        {bgi::DASHED_LINE, 0, "11111000111110001111"},
        {bgi::USERBIT_LINE, 0xA0F0, "10100000111100001010"},
        {bgi::USERBIT_LINE, 0x8001, "10000000000000011000"},
    };
    for (auto [style, pattern, expected] : cases) {
        bgi::cleardevice();
        bgi::setlinestyle(style, pattern, bgi::NORM_WIDTH);
        bgi::line(0, 10, 19, 10);
        std::string got;
        for (int x = 0; x < 20; ++x) got += at(x, 10) ? '1' : '0';
        EXPECT_EQ(got, expected) << "style " << style;
        // The same pattern runs down a vertical line.
        bgi::cleardevice();
        bgi::line(30, 0, 30, 19);
        std::string down;
        for (int y = 0; y < 20; ++y) down += at(30, y) ? '1' : '0';
        EXPECT_EQ(down, expected) << "vertical, style " << style;
    }
    // The settings are still those of the last case in the table, so reordering the cases changes
    // what is expected here.
    bgi::linesettingstype settings;
    bgi::getlinesettings(&settings);
    EXPECT_EQ(settings.linestyle, bgi::USERBIT_LINE);
    EXPECT_EQ(settings.upattern, 0x8001u);
}

TEST_F(GraphTest, ThickLinesAreThreePixelsAcross) {
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
    bgi::line(10, 10, 50, 10);
    bgi::line(100, 10, 100, 50);
    bgi::line(200, 10, 240, 30);
    // Columns 10 to 50 are 41 pixels and rows 9 to 11 are three. The counted area is larger than
    // the line, so thickness that also lengthened the ends would break the total.
    EXPECT_EQ(count(15, 0, 0, 60, 20), 41 * 3);
    EXPECT_EQ(count(15, 90, 0, 110, 60), 41 * 3);
    for (int y : {9, 10, 11}) EXPECT_EQ(at(30, y), 15);
    for (int x : {99, 100, 101}) EXPECT_EQ(at(x, 30), 15);
    EXPECT_EQ(at(30, 12), 0);
    EXPECT_EQ(at(102, 30), 0);
    // This line is wider than it is tall, so its thickness is checked vertically: one pixel above
    // and one below the start point.
    EXPECT_EQ(at(200, 9), 15);
    EXPECT_EQ(at(200, 11), 15);
    bgi::cleardevice();
    bgi::rectangle(20, 20, 40, 40);
    EXPECT_EQ(at(19, 19), 15) << "thick corners are square";
    EXPECT_EQ(at(41, 41), 15);
    EXPECT_EQ(at(30, 30), 0);
}

// XOR with the same colour twice gives back the old value, whatever it was. The second pass must
// therefore touch exactly the pixels of the first, also where the shapes cross. The hatched bar
// supplies a background that is not uniform.
TEST_F(GraphTest, XorDrawnTwiceRestoresTheScreen) {
    bgi::setfillstyle(bgi::HATCH_FILL, bgi::LIGHTBLUE);
    bgi::bar(0, 0, 300, 300);
    auto before = screen();
    bgi::setwritemode(bgi::XOR_PUT);
    bgi::setcolor(bgi::YELLOW);
    for (int thickness : {bgi::NORM_WIDTH, bgi::THICK_WIDTH}) {
        bgi::setlinestyle(bgi::SOLID_LINE, 0, thickness);
        for (int pass = 0; pass < 2; ++pass) {
            bgi::line(5, 5, 290, 170);
            bgi::line(20, 100, 280, 100);
            bgi::rectangle(50, 50, 150, 120);
        }
        EXPECT_EQ(screen(), before) << "thickness " << thickness;
    }
    // A single extra stroke on the restored screen shows that XOR really drew something; two
    // passes that drew nothing would have passed the loop above.
    bgi::line(20, 100, 280, 100);
    EXPECT_EQ(at(30, 100), before[100 * 640 + 30] ^ bgi::YELLOW);
}

TEST_F(GraphTest, ViewportCoordinatesAreRelativeAndClipWhenAsked) {
    bgi::setviewport(100, 100, 199, 199, 1);
    bgi::putpixel(0, 0, 10);
    EXPECT_EQ(at(100, 100), 10);
    // The line covers absolute columns 50 to 400 on row 150, of which only 100 to 199 may appear.
    // Its colour is the white chosen in SetUp.
    bgi::line(-50, 50, 300, 50);
    EXPECT_EQ(at(100, 150), 15);
    EXPECT_EQ(at(199, 150), 15);
    EXPECT_EQ(at(99, 150), 0);
    EXPECT_EQ(at(200, 150), 0);
    bgi::putpixel(-1, 0, 10);
    EXPECT_EQ(at(99, 100), 0);
    bgi::viewporttype view;
    bgi::getviewsettings(&view);
    EXPECT_EQ(view.left, 100);
    EXPECT_EQ(view.clip, 1);

    // The same span without clipping must show outside the viewport. It uses row 160 so that
    // pixels left by the clipped line cannot satisfy the checks.
    bgi::setviewport(100, 100, 199, 199, 0);
    bgi::line(-50, 60, 300, 60);
    EXPECT_EQ(at(50, 160), 15);
    EXPECT_EQ(at(400, 160), 15);
}

TEST_F(GraphTest, DrawingNeverLeavesTheFramebuffer) {
    // Without clipping, shapes far off the screen are cut at its edge (the
    // sanitizers watch for writes beyond it).
    bgi::setviewport(600, 400, 639, 479, 0);
    // The origin is now (600, 400), so (39, 79) is the last pixel of the screen, and thick lines
    // along that row and column have one of their three pixels off the screen.
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::THICK_WIDTH);
    bgi::line(-1000, -1000, 5000, 3000);
    bgi::line(0, 79, 100, 79);
    bgi::line(39, 0, 39, 100);
    bgi::rectangle(-700, -500, 2000, 2000);
    // This is (640, 480) in absolute terms, one past the last pixel in both directions.
    bgi::putpixel(40, 80, 15);
    // Adding the viewport's left edge, 600, to the right end exceeds a 32-bit int, as does the
    // length of the line, so neither may be computed in plain int arithmetic.
    bgi::line(-2147483647, 0, 2147483647, 0);
    EXPECT_EQ(at(639, 479), 15);
    EXPECT_EQ(at(639, 400), 15);
}

}  // namespace
