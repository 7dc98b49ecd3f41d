// Fills, 3-D bars, polygons and images.
#include <vector>

#include "tests/unit/platform/graph/graph_fixture.h"

namespace {

TEST_F(GraphTest, BarFillsInclusiveCornersWithoutOutline) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::GREEN);
    bgi::bar(10, 10, 19, 14);
    // Both corners count: 10 to 19 is 10 columns and 10 to 14 is 5 rows. The second bar, 30 to 40
    // each way, adds 11 * 11 = 121.
    EXPECT_EQ(count(bgi::GREEN), 10 * 5);
    EXPECT_EQ(at(10, 10), bgi::GREEN);
    EXPECT_EQ(at(19, 14), bgi::GREEN);
    bgi::bar(40, 40, 30, 30);  // corners in either order
    EXPECT_EQ(count(bgi::GREEN), 50 + 121);
}

TEST_F(GraphTest, FillPatternsAreAnchoredToTheScreen) {
    struct Case {
        int style;
        uint8_t row0, row1, row2;
    } cases[] = {
        {bgi::LINE_FILL, 0xFF, 0xFF, 0x00},    {bgi::EMPTY_FILL, 0x00, 0x00, 0x00},
        {bgi::LTSLASH_FILL, 0x01, 0x02, 0x04}, {bgi::INTERLEAVE_FILL, 0xCC, 0x33, 0xCC},
        {bgi::HATCH_FILL, 0xFF, 0x88, 0x88},
    };
    for (auto [style, row0, row1, row2] : cases) {
        // The red ground shows that the clear bits of a pattern are painted in colour 0 and do not
        // let the old picture through.
        bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
        bgi::bar(0, 0, 31, 31);
        bgi::setfillstyle(style, bgi::CYAN);
        bgi::bar(8, 8, 23, 23);  // starts on a pattern cell
        uint8_t rows[3] = {row0, row1, row2};
        // The high bit is the leftmost pixel. HATCH_FILL's second row, 0x88, therefore lights x =
        // 8 and x = 12 at y = 9.
        for (int r = 0; r < 3; ++r)
            for (int bit = 0; bit < 8; ++bit)
                EXPECT_EQ(at(8 + bit, 8 + r), (rows[r] & (0x80 >> bit)) ? bgi::CYAN : 0)
                    << "style " << style << " row " << r << " bit " << bit;
        EXPECT_EQ(at(7, 7), bgi::RED);
    }
    // The window pattern: an 8x8 user pattern.
    const char pattern[8] = {char(0xFF), char(0xFF), char(0xEB), char(0xFF),
                             char(0xFF), char(0xDD), char(0xE3), char(0xFF)};
    bgi::setfillpattern(pattern, bgi::LIGHTGRAY);
    bgi::bar(0, 0, 7, 7);
    // Row 2 is 0xEB, binary 11101011, so x = 3 is its first clear pixel and x = 2 is still set.
    EXPECT_EQ(at(3, 2), 0);
    EXPECT_EQ(at(2, 2), bgi::LIGHTGRAY);
    bgi::fillsettingstype settings;
    bgi::getfillsettings(&settings);
    EXPECT_EQ(settings.pattern, bgi::USER_FILL);
    EXPECT_EQ(settings.color, bgi::LIGHTGRAY);
    char back[8];
    bgi::getfillpattern(back);
    EXPECT_EQ(std::memcmp(back, pattern, 8), 0);
}

TEST_F(GraphTest, Bar3dFillsTheFrontAndOutlinesTheDepth) {
    bgi::setcolor(bgi::CYAN);
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
    // Depth 4 moves the back edges 4 right and 4 up: corner (522, 455) goes to (526, 451) and
    // (107, 455) to (111, 451). The slanted edge between the first two passes through (524, 453).
    // Only the front is filled, so (524, 470) on the side stays 0.
    bgi::bar3d(107, 455, 522, 479, 4, 1);
    struct Case {
        int x, y, colour;
    } cases[] = {
        {107, 455, bgi::CYAN}, {522, 479, bgi::CYAN}, {300, 479, bgi::CYAN}, {300, 466, bgi::RED},
        {526, 451, bgi::CYAN}, {526, 475, bgi::CYAN}, {111, 451, bgi::CYAN}, {300, 451, bgi::CYAN},
        {524, 453, bgi::CYAN}, {527, 451, 0},         {300, 450, 0},         {524, 470, 0},
    };
    for (auto [x, y, colour] : cases) EXPECT_EQ(at(x, y), colour) << x << "," << y;
    bgi::cleardevice();
    bgi::bar3d(10, 10, 50, 50, 4, 0);
    EXPECT_EQ(at(30, 6), 0) << "no top without the flag";
    // The side is drawn even without the top: its far edge is at x = 50 + 4.
    EXPECT_EQ(at(54, 30), bgi::CYAN);
}

TEST_F(GraphTest, FillPolyFillsTheTitleTriangleAndOutlinesIt) {
    int points[] = {623, 32, 44, 215, 549, 215};
    bgi::setcolor(9);
    bgi::setfillstyle(bgi::SOLID_FILL, 9);
    bgi::fillpoly(3, points);
    // The second triangle lies 4 pixels up and left of the first, leaving a strip of colour 9
    // below and to the right. At x = 300 the base outline is at y = 211, the strip still shows at
    // 214, and 216 is past both triangles.
    for (int& p : points) p -= 4;
    bgi::setfillstyle(bgi::SOLID_FILL, 5);
    bgi::fillpoly(3, points);
    struct Case {
        int x, y, colour;
    } cases[] = {
        {619, 28, 9},  {40, 211, 9},  {545, 211, 9}, {300, 211, 9}, {400, 150, 5},
        {500, 200, 5}, {300, 214, 9}, {300, 216, 0}, {100, 50, 0},  {630, 30, 0},
    };
    for (auto [x, y, colour] : cases) EXPECT_EQ(at(x, y), colour) << x << "," << y;
    // Every row between the apex and the base is filled without gaps.
    for (int y = 40; y < 210; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < 640; ++x)
            if (at(x, y) == 5) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << y;
        // If the number of fill pixels equals the span from first to last, the row has no hole.
        EXPECT_EQ(count(5, first, y, last, y), last - first + 1) << y;
    }
}

TEST_F(GraphTest, ImageSizeIsTheClassicSizeAndMinusOneFrom64K) {
    struct Case {
        int left, top, right, bottom;
        unsigned size;
    } cases[] = {
        {0, 0, 7, 0, 10},
        {0, 0, 8, 0, 14},
        {5, 5, 5, 5, 10},
        {0, 0, 639, 203, 65286},
        {0, 0, 639, 204, 0xFFFF},
        {0, 0, 639, 479, 0xFFFF},
        {20, 30, 0, 0, 6 + 4 * 3 * 31},
        {0, 0, 8191, 0, 4102},
        {0, 0, 16383, 7, 0xFFFF},
        {0, 0, 16375, 1, 6 + 4 * 2047 * 2},
    };
    for (auto [l, t, r, b, size] : cases)
        EXPECT_EQ(bgi::imagesize(l, t, r, b), size) << l << "," << t << "," << r << "," << b;
    // The first size at or over 64 KB for each width gives -1; the row
    // before it still gives its size.
    for (int width : {1, 8, 9, 100, 320, 640}) {
        int bytes_per_row = 4 * ((width + 7) / 8);
        // Rounding up gives the smallest number of rows that reaches 65536 bytes. For width 640
        // that is 65530 / 320, rounded up to 205. The bottom coordinate is inclusive, hence one
        // less in each call below.
        int first_bad = (65536 - 6 + bytes_per_row - 1) / bytes_per_row;
        EXPECT_EQ(bgi::imagesize(0, 0, width - 1, first_bad - 1), 0xFFFFu) << width;
        EXPECT_EQ(bgi::imagesize(0, 0, width - 1, first_bad - 2),
                  6u + bytes_per_row * (first_bad - 1))
            << width;
    }
}

TEST_F(GraphTest, ImagesComeBackInEveryMode) {
    bgi::setfillstyle(bgi::SOLID_FILL, 0b0101);
    bgi::bar(0, 0, 3, 3);
    bgi::putpixel(1, 1, 0b0011);
    bgi::Image* image = bgi::getimage(0, 0, 3, 3);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 4);
    EXPECT_EQ(image->height, 4);
    struct Case {
        int op;
        int under, expected;  // at the pixel that held 0b0011
    } cases[] = {
        {bgi::COPY_PUT, 0b1000, 0b0011}, {bgi::XOR_PUT, 0b1010, 0b1001},
        {bgi::OR_PUT, 0b1000, 0b1011},   {bgi::AND_PUT, 0b1010, 0b0010},
        {bgi::NOT_PUT, 0b1000, 0b1100},
    };
    // The bar resets the ground for each mode, so no result builds on the one before. For XOR_PUT,
    // 1010 with 0011 gives 1001. NOT_PUT ignores the ground and inverts the image within four
    // bits: 0011 becomes 1100.
    for (auto [op, under, expected] : cases) {
        bgi::setfillstyle(bgi::SOLID_FILL, under);
        bgi::bar(100, 100, 103, 103);
        bgi::putimage(100, 100, image, op);
        EXPECT_EQ(at(101, 101), expected) << "op " << op;
    }
    bgi::freeimage(image);
}

TEST_F(GraphTest, PutImageOrOverAPatternKeepsThePattern) {
    // The hand of the key prompt is ORed over the keyboard picture.
    bgi::setfillstyle(bgi::INTERLEAVE_FILL, bgi::BLUE);
    bgi::bar(0, 0, 15, 15);
    bgi::Image* pattern = bgi::getimage(0, 0, 15, 15);
    bgi::cleardevice();
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::RED);
    bgi::bar(4, 4, 11, 11);
    bgi::Image* hand = bgi::getimage(0, 0, 15, 15);
    bgi::cleardevice();
    bgi::putimage(200, 200, pattern, bgi::COPY_PUT);
    bgi::putimage(200, 200, hand, bgi::OR_PUT);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // Pixels are stored row by row, one element each, so the width of 16 is the stride.
            // Blue (1) under red (4) must come out as 5, while colour 0 in the hand leaves the
            // pattern alone.
            int p = pattern->pixels[y * 16 + x], h = hand->pixels[y * 16 + x];
            EXPECT_EQ(at(200 + x, 200 + y), p | h) << x << "," << y;
        }
    bgi::freeimage(pattern);
    bgi::freeimage(hand);
}

TEST_F(GraphTest, ImagesAreClippedAtEveryEdge) {
    bgi::setfillstyle(bgi::SOLID_FILL, bgi::WHITE);
    bgi::bar(0, 0, 299, 99);
    bgi::Image* image = bgi::getimage(0, 0, 299, 99);
    // Read partly off the screen: the off-screen part is 0.
    bgi::Image* edge = bgi::getimage(-10, -10, 9, 9);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->pixels[0], 0);
    // The image begins at (-10, -10) and is 20 wide, so row 15, column 15 is screen pixel (5, 5),
    // inside the white bar.
    EXPECT_EQ(edge->pixels[15 * 20 + 15], bgi::WHITE);
    bgi::cleardevice();
    bgi::putimage(-100, 400, image, bgi::COPY_PUT);
    // Of the 300 columns, 100 fall off the left, and only rows 400 to 479 fit on the screen.
    EXPECT_EQ(count(bgi::WHITE), 200 * 80);
    bgi::cleardevice();
    bgi::putimage(500, -50, image, bgi::XOR_PUT);
    // Columns 500 to 639 and the lower 50 rows remain.
    EXPECT_EQ(count(bgi::WHITE), 140 * 50);
    bgi::cleardevice();
    bgi::setviewport(100, 100, 199, 199, 1);
    bgi::putimage(-50, -50, image, bgi::COPY_PUT);
    // Positions count from the viewport's corner, so the image starts at screen (50, 50). Clipping
    // leaves columns 100 to 199 and rows 100 to 149.
    EXPECT_EQ(count(bgi::WHITE), 100 * 50);
    EXPECT_EQ(at(100, 100), bgi::WHITE);
    // Unlike imagesize, getimage does not swap reversed corners: right below left gives an image
    // of width 0, not a null pointer, and it still has to be freed.
    bgi::Image* empty = bgi::getimage(10, 10, 9, 20);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->width, 0);
    bgi::putimage(0, 0, empty, bgi::COPY_PUT);
    bgi::putimage(0, 0, nullptr, bgi::COPY_PUT);
    bgi::freeimage(empty);
    bgi::freeimage(edge);
    bgi::freeimage(image);
}

}  // namespace
