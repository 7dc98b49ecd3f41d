// Where a row of text stands against the bars drawn behind it: the list
// views' highlight bar (y + 2 to y + cell height), the edit box's wipe
// (row top + 4 to row top + cell height + 5) and the row below, which begins
// one cell height down. Each font at the size its search settles on, with
// the accented letters of the PC set as well as the plain ones.
#include <functional>
#include <string>

#include "lib/title/title.h"
#include "lib/window/window_draw.h"
#include "platform/graph/graph.h"
#include "tests/unit/lib/window/screen_fixture.h"

namespace zesta {
namespace {

struct InkRows {
    int top = -1, bottom = -1;
};

InkRows ink_rows(int colour) {
    InkRows rows;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (bgi::getpixel(x, y) == static_cast<unsigned>(colour)) {
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
                break;
            }
    return rows;
}

struct TextRows : ScreenTest {};

TEST_F(TextRows, EveryLetterStandsInsideItsRowsBars) {
    struct Case {
        const char* font;
        std::function<float()> select;  // selects the font; returns the row's height
        int horizontal;                 // justification, as the widget sets it
    };
    const Case cases[] = {
        {"window font, as the edit box draws it",
         [&] {
             window_select_font(table);
             return table.cell_height;
         },
         bgi::CENTER_TEXT},
        {"window font, as the list views draw it",
         [&] {
             window_select_font(table);
             return table.cell_height;
         },
         bgi::LEFT_TEXT},
        {"key prompt font",
         [&] {
             bgi::settextstyle(screen.prompt_font, bgi::HORIZ_DIR, screen.prompt_size);
             return static_cast<float>(bgi::textheight("Ag|y"));
         },
         bgi::CENTER_TEXT},
        {"title font",
         [&] {
             title_size_search(screen, "Let's Write a Paragraph", 0, screen.max_x);
             return static_cast<float>(bgi::textheight("Ag|y"));
         },
         bgi::CENTER_TEXT},
    };
    const int ink = 14;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        bgi::cleardevice();
        const float row_height = c.select();
        bgi::settextjustify(c.horizontal, bgi::TOP_TEXT);
        bgi::setcolor(ink);
        // A row top as the windows work it out, a fraction below a pixel.
        const float y = 100 + row_height / 2 - 3;
        const int top = static_cast<int>(y);
        // The accented letters too: accents above capitals and small
        // letters, the cedilla and the descender of y-diaeresis.
        bgi::outtextxy(320, top, "Ag|y\x90\xA5\x8F\x87\x98\x82\xE1");
        const InkRows rows = ink_rows(ink);
        ASSERT_GE(rows.top, 0);
        EXPECT_GE(rows.top, top + 2) << "above the highlight bar";
        EXPECT_LE(rows.bottom, static_cast<int>(y + row_height)) << "below the highlight bar";
        EXPECT_GE(rows.top, top + 4) << "above the edit box's wipe";
        EXPECT_LE(rows.bottom, static_cast<int>(static_cast<float>(top) + row_height + 5))
            << "below the edit box's wipe";
        EXPECT_LT(rows.bottom, static_cast<int>(y + row_height)) << "in the next row";
    }
}

// The student's accented sample in the window font, the key prompt's and
// the title's: every character is drawn, and the line is as wide as its
// plain letters make it, so it measures and wraps as they do.
TEST_F(TextRows, EveryCharacterOfAnAccentedLineIsDrawnInEachFont) {
    const std::string accented = "Caf\x82, na\x8Bve, Zo\x89, \xA5" "and\xA3, Stra\xE1" "e, 3 \x9C";
    const std::string plain = "Cafe, naive, Zoe, Nandu, Stra\xE1" "e, 3 \x9C";
    const std::function<void()> fonts[] = {
        [&] { window_select_font(table); },
        [&] { bgi::settextstyle(screen.prompt_font, bgi::HORIZ_DIR, screen.prompt_size); },
        [&] { title_size_search(screen, accented, 0, screen.max_x); },
    };
    for (const auto& select : fonts) {
        select();
        EXPECT_EQ(bgi::textwidth(accented.c_str()), bgi::textwidth(plain.c_str()));
        bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
        bgi::setcolor(14);
        for (const char c : accented) {
            if (c == ' ') continue;
            SCOPED_TRACE(testing::Message() << "char " << int(static_cast<unsigned char>(c)));
            bgi::cleardevice();
            const char one[2] = {c, '\0'};
            bgi::outtextxy(100, 100, one);
            EXPECT_GE(ink_rows(14).top, 0) << "nothing drawn";
        }
    }
}

// The wipe of a row reaches 5 pixels into the row below it, and a redraw
// wipes the cells a wrap left empty in rows it does not draw again: the
// letters of the row below must begin lower than that.
TEST_F(TextRows, TheWindowFontsLettersBeginBelowTheWipeOfTheRowAbove) {
    window_select_font(table);
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::TOP_TEXT);
    bgi::setcolor(14);
    bgi::outtextxy(320, 100, "ABCDbdfhijklt!?0\x90\xA5\x8F\x99\x82\x8B\x88\xA4");
    EXPECT_GE(ink_rows(14).top, 100 + 6);
}

}  // namespace
}  // namespace zesta
