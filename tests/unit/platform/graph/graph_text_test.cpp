// Text: glyphs of every font, sizes, justification of the text box, the
// current position, and the extents the library's calibrations rely on.
#include <string>

#include "tests/unit/platform/graph/graph_fixture.h"

namespace {

const int fonts[] = {bgi::DEFAULT_FONT, bgi::TRIPLEX_FONT, bgi::SMALL_FONT};

TEST_F(GraphTest, EveryFontDrawsCharacters31To126) {
    for (int font : fonts) {
        bgi::settextstyle(font, bgi::HORIZ_DIR, 4);
        for (int c = 31; c <= 126; ++c) {
            bgi::cleardevice();
            char text[2] = {char(c), 0};
            bgi::outtextxy(100, 100, text);
            if (c == ' ')
                EXPECT_EQ(lit(), 0) << "font " << font;
            else
                EXPECT_GT(lit(), 0) << "font " << font << " char " << c;
            EXPECT_GT(bgi::textwidth(text), 0) << "font " << font << " char " << c;
        }
    }
}

TEST_F(GraphTest, Character31IsADownPointingMark) {
    // Its lowest ink row is narrower than the rows a little above it (at a
    // size with rows enough to tell: the small font's letters are short).
    for (int font : fonts) {
        bgi::cleardevice();
        bgi::settextstyle(font, bgi::HORIZ_DIR, 6);
        bgi::outtextxy(100, 100, "\x1f");
        int left, top, right, bottom;
        ASSERT_TRUE(ink_box(left, top, right, bottom)) << font;
        int tip = lit(left, bottom, right, bottom);
        int above = lit(left, bottom - (bottom - top) / 4, right, bottom - (bottom - top) / 4);
        EXPECT_LT(tip, above) << "font " << font;
        EXPECT_GE(bottom - top, 6) << "font " << font;
    }
}

TEST_F(GraphTest, TextGrowsWithTheSize) {
    for (int font : fonts) {
        int last_width = 0, last_height = 0;
        for (int size = 1; size <= 10; ++size) {
            bgi::settextstyle(font, bgi::HORIZ_DIR, size);
            int width = bgi::textwidth("Press SPACE to continue. ");
            int height = bgi::textheight("By");
            EXPECT_GT(width, last_width) << "font " << font << " size " << size;
            EXPECT_GT(height, last_height) << "font " << font << " size " << size;
            last_width = width, last_height = height;
        }
    }
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 3);
    EXPECT_EQ(bgi::textheight("x"), 24);
    EXPECT_EQ(bgi::textwidth("abc"), 72);
}

TEST_F(GraphTest, UserSizeScalesFromTheBaseSize) {
    for (int font : {bgi::TRIPLEX_FONT, bgi::SMALL_FONT}) {
        bgi::settextstyle(font, bgi::HORIZ_DIR, 4);
        int base_width = bgi::textwidth("Theme Editor"), base_height = bgi::textheight("By");
        bgi::settextstyle(font, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
        bgi::setusercharsize(1, 1, 1, 1);
        EXPECT_EQ(bgi::textwidth("Theme Editor"), base_width);
        EXPECT_EQ(bgi::textheight("By"), base_height);
        bgi::setusercharsize(3, 2, 2, 1);
        EXPECT_NEAR(bgi::textwidth("Theme Editor"), base_width * 1.5, 12);
        EXPECT_NEAR(bgi::textheight("By"), base_height * 2, 1);
        bgi::textsettingstype settings;
        bgi::gettextsettings(&settings);
        EXPECT_EQ(settings.charsize, bgi::USER_CHAR_SIZE);
        EXPECT_EQ(settings.font, font);
    }
}

TEST_F(GraphTest, JustificationPlacesTheTextBox) {
    // The bitmap font's box is exact: 16 x 8 pixels for "AB" at size 1.
    struct Case {
        int horiz, vert;
        int left, top;  // of the box, for text at (200, 100)
    } cases[] = {
        {bgi::LEFT_TEXT, bgi::TOP_TEXT, 200, 100},    {bgi::CENTER_TEXT, bgi::TOP_TEXT, 192, 100},
        {bgi::RIGHT_TEXT, bgi::TOP_TEXT, 184, 100},   {bgi::LEFT_TEXT, bgi::CENTER_TEXT, 200, 96},
        {bgi::LEFT_TEXT, bgi::BOTTOM_TEXT, 200, 93},  {bgi::CENTER_TEXT, bgi::CENTER_TEXT, 192, 96},
        {bgi::RIGHT_TEXT, bgi::BOTTOM_TEXT, 184, 93},
    };
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    for (auto [horiz, vert, left, top] : cases) {
        bgi::cleardevice();
        bgi::settextjustify(horiz, vert);
        bgi::outtextxy(200, 100, "\x08\x08");  // these glyphs reach every edge of their cell
        int l, t, r, b;
        ASSERT_TRUE(ink_box(l, t, r, b));
        EXPECT_EQ(l, left) << horiz << "/" << vert;
        EXPECT_EQ(t, top) << horiz << "/" << vert;
        EXPECT_EQ(r, left + 15) << horiz << "/" << vert;
        EXPECT_EQ(b, top + 7) << horiz << "/" << vert;
    }
    // Stroked text: the capitals begin some way below the box top (a third
    // of the box: the room the classic stroked fonts left there), the
    // descenders reach its bottom, the horizontal extent is the text width.
    bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 8);
    int height = bgi::textheight("Hy"), width = bgi::textwidth("Hy");
    for (auto [horiz, vert, unused_left, unused_top] : cases) {
        bgi::cleardevice();
        bgi::settextjustify(horiz, vert);
        bgi::outtextxy(300, 200, "Hy");
        int l, t, r, b;
        ASSERT_TRUE(ink_box(l, t, r, b));
        int box_left = 300 - (horiz == bgi::CENTER_TEXT  ? width / 2
                              : horiz == bgi::RIGHT_TEXT ? width
                                                         : 0);
        int box_top = 200 - (vert == bgi::CENTER_TEXT   ? height / 2
                             : vert == bgi::BOTTOM_TEXT ? height
                                                        : 0);
        EXPECT_NEAR(t, box_top + height / 3, 1) << horiz << "/" << vert;
        EXPECT_NEAR(b, box_top + height, 1) << horiz << "/" << vert;
        EXPECT_GE(l, box_left) << horiz << "/" << vert;
        EXPECT_LE(r, box_left + width) << horiz << "/" << vert;
        EXPECT_LT(l - box_left, width / 4);
    }
}

// Lines set one text height apart must not overlap, or a line redrawn later
// (a highlight moving) paints over the one below: descenders end on the
// box's last row.
TEST_F(GraphTest, DescendersEndInsideTheTextBox) {
    for (int font : {bgi::TRIPLEX_FONT, bgi::SMALL_FONT}) {
        for (int size = 1; size <= 10; ++size) {
            bgi::cleardevice();
            bgi::settextstyle(font, bgi::HORIZ_DIR, size);
            bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
            bgi::outtextxy(50, 50, "By gjpqy");
            int left, top, right, bottom;
            ASSERT_TRUE(ink_box(left, top, right, bottom));
            EXPECT_LE(bottom, 50 + bgi::textheight("By") - 1) << "font " << font << " size " << size;
        }
    }
}

TEST_F(GraphTest, OuttextAdvancesOnlyLeftJustifiedText) {
    bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, 4);
    for (int horiz : {bgi::LEFT_TEXT, bgi::CENTER_TEXT, bgi::RIGHT_TEXT}) {
        bgi::settextjustify(horiz, bgi::TOP_TEXT);
        bgi::moveto(50, 60);
        bgi::outtext("Kedy");
        EXPECT_EQ(bgi::getx(), horiz == bgi::LEFT_TEXT ? 50 + bgi::textwidth("Kedy") : 50);
        EXPECT_EQ(bgi::gety(), 60);
    }
    // Letter by letter lands where the whole string does.
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    bgi::cleardevice();
    bgi::outtextxy(50, 60, "Kedy");
    auto whole = screen();
    bgi::cleardevice();
    bgi::moveto(50, 60);
    for (const char* letter : {"K", "e", "d", "y"}) bgi::outtext(letter);
    EXPECT_EQ(screen(), whole);
}

TEST_F(GraphTest, VerticalTextRunsUpwards) {
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::VERT_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::BOTTOM_TEXT);
    bgi::outtextxy(100, 200, "\x08\x08\x08");
    int l, t, r, b;
    ASSERT_TRUE(ink_box(l, t, r, b));
    EXPECT_EQ(r - l + 1, 8);
    EXPECT_EQ(b - t + 1, 24);
    EXPECT_EQ(l, 100);
    EXPECT_LE(b, 200);
}

TEST_F(GraphTest, TextIsClippedToTheViewport) {
    bgi::settextstyle(bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, 6);
    bgi::setviewport(100, 100, 149, 149, 1);
    bgi::outtextxy(-20, -10, "WWWWWW");
    EXPECT_GT(lit(100, 100, 149, 149), 0);
    EXPECT_EQ(lit(0, 0, 639, 99), 0);
    EXPECT_EQ(lit(150, 0, 639, 479), 0);
    bgi::setviewport(600, 440, 639, 479, 0);
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 10);
    bgi::outtextxy(0, 0, "AB");  // runs off the screen's corner
    EXPECT_GT(lit(600, 440, 639, 479), 0);
}

TEST_F(GraphTest, UserSizesBeyondTheLargestFixedSizeDrawAsIt) {
    // Any factors a caller passes give extents and strokes that stay within
    // integer range (the sanitizers watch the arithmetic).
    for (int font : {bgi::TRIPLEX_FONT, bgi::SMALL_FONT}) {
        bgi::settextstyle(font, bgi::HORIZ_DIR, 255);
        const int width = bgi::textwidth("WWWW"), height = bgi::textheight("W");
        bgi::settextstyle(font, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
        bgi::setusercharsize(2147483647, 1, 2147483647, 1);
        EXPECT_EQ(bgi::textwidth("WWWW"), width) << font;
        EXPECT_EQ(bgi::textheight("W"), height) << font;
        bgi::cleardevice();
        bgi::settextjustify(bgi::LEFT_TEXT, bgi::CENTER_TEXT);
        bgi::outtextxy(-100, 240, "WWWW");
        EXPECT_GT(lit(), 0) << font;
    }
}

// The library sizes its text with these loops; the extents must let them
// settle on sizes that fit its screens.

TEST_F(GraphTest, WindowFontCalibrationSettles) {
    const double cell_width = 639.0 / 82, cell_height = 479.0 / 28;
    bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
    bgi::setusercharsize(1, 1, 1, 1);
    double average = bgi::textwidth("I Kedy") / 6.0;
    EXPECT_LT(average, cell_width - 1.5) << "well under the cell at the user size 1/1";
    int mult_x = 1, div_x = 1, spacing = 1, rounds = 0;
    double f = 0;
    do {
        bgi::setusercharsize(mult_x, div_x, 1, 1);
        average = bgi::textwidth("I Kedy") / 6.0;
        f = average + 1;
        spacing = int(cell_width - average);
        if (f >= cell_width)
            ++div_x, mult_x = 1;
        else if (f < cell_width - 2.0)
            ++mult_x;
        ASSERT_LT(++rounds, 100);
    } while (!(cell_width - 2.0 <= f && f < cell_width));
    EXPECT_GE(spacing, 0);
    int mult_y = 1, div_y = 1, h = 0;
    rounds = 0;
    do {
        bgi::setusercharsize(mult_x, div_x, mult_y, div_y);
        h = bgi::textheight("By");
        if (h > cell_height)
            ++div_y, mult_y = 1;
        else if (h < cell_height - 2.0)
            ++mult_y;
        ASSERT_LT(++rounds, 100);
    } while (!(cell_height - 2.0 <= h && h <= cell_height));
}

TEST_F(GraphTest, PromptSizeLandsBetweenFourAndEight) {
    int size = 1;
    bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, size);
    do {
        ++size;
        bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, size);
    } while (bgi::textheight("Press SPACE to continue. ") < 16);
    EXPECT_GE(size, 4);
    EXPECT_LE(size, 8);
    EXPECT_LT(bgi::textwidth("Press SPACE to continue. "), 639 - 120) << "the box fits the screen";
}

TEST_F(GraphTest, TitleSizeSearchLeavesRoomForTheNarrowRedraw) {
    const char* titles[] = {
        "Paragraph Writing Tut",     // 21
        "The Writing Workshop",      // 20
        "Welcome to Zesta Writer!",  // 24
        "WRITING WITH CAPITALS",     // 21
        "Write a paragraph today",   // 23
        "Theme Editor for Zesta",    // 22
    };
    for (const char* title : titles) {
        std::string a = title;
        ASSERT_GE(a.size(), 20u);
        ASSERT_LE(a.size(), 24u);
        int size = 0, length = int(a.size());
        do {
            ++size;
            bgi::settextstyle(bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, size);
        } while (639 > bgi::textwidth(a.c_str()) / length * (length + 2));
        --size;
        EXPECT_GE(size, 6) << title;
        EXPECT_LE(size, 9) << title;
        // The glove's redraw at (size - 5) / 2 wide is narrower and visible.
        bgi::settextstyle(bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, size);
        int full = bgi::textwidth("Zesta");
        bgi::settextstyle(bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
        bgi::setusercharsize(size - 5, 2, size - 5, 1);
        EXPECT_GT(bgi::textwidth("Zesta"), 0) << title;
        EXPECT_LT(bgi::textwidth("Zesta"), full) << title;
    }
    // A short line still ends the search, well above the classic sizes.
    int size = 0;
    do {
        ++size;
        bgi::settextstyle(bgi::TRIPLEX_FONT, bgi::HORIZ_DIR, size);
        ASSERT_LT(size, 200);
    } while (639 > bgi::textwidth(".") / 1 * 3);
    EXPECT_GT(size, 10);
}

}  // namespace
