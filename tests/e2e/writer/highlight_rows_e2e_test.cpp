// The selection list's idea marker and the pick screen's blue strip lie on
// their own entry's row, on the pixels: the marker's letters take exactly
// the rows of the entry's letters in the list (seen in a snapshot where the
// marker stands two entries away, on the same page), and the entries above
// and below stay readable. First, middle and last row of a page, after a
// scroll, and after F4 added a sentence.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/support/picture.h"
#include "tests/e2e/writer/progress_run.h"
#include "tests/e2e/writer/screen_checks.h"

namespace {

using e2e::Picture;
using e2e::WindowRect;

constexpr uint32_t black = 0x000000, white = 0xFFFFFF;
// The list boxes' text, clear of their frames and the picture's edge.
constexpr int text_left = 6, text_right = 470;

struct Snapshot {
    std::string dump;
    Picture picture;
};

struct ListCase {
    const char* title;         // of the list box
    const char* marker_colours;  // the marker's dump header tail
    uint32_t text_colour;      // the letters of the list and of the marker
};

// One position: the marker over entry `entry` in `at`, checked against
// `reference`, a snapshot of the same page with the marker elsewhere.
void expect_on_own_row(const ListCase& list, const Snapshot& at, const Snapshot& reference,
                       int entry) {
    SCOPED_TRACE("entry " + std::to_string(entry));
    const std::vector<int> page = e2e::dump_list_rows(at.dump, list.title);
    ASSERT_EQ(page, e2e::dump_list_rows(reference.dump, list.title));
    const auto place = std::find(page.begin(), page.end(), entry);
    ASSERT_NE(place, page.end());
    const std::size_t on_page = static_cast<std::size_t>(place - page.begin());

    const WindowRect marker = e2e::dump_window(at.dump, list.marker_colours);
    ASSERT_TRUE(marker.found) << at.dump;
    // The reference's rows of text inside the list box: its entries are the
    // last bands (above them only the title row's picture), one a row.
    const WindowRect box = e2e::dump_window_with_title(reference.dump, list.title);
    ASSERT_TRUE(box.found) << reference.dump;
    const std::vector<std::set<int>> bands = e2e::row_bands(e2e::text_rows(
        reference.picture, list.text_colour, text_left, text_right, box.y1 + 2, box.y2 - 4));
    ASSERT_GE(bands.size(), page.size());
    const std::vector<std::set<int>> rows(bands.end() - static_cast<long>(page.size()), bands.end());

    const std::set<int> marked = e2e::text_rows(at.picture, list.text_colour, text_left, text_right,
                                                marker.y1 + 2, marker.y2 - 2);
    EXPECT_EQ(marked, rows[on_page]) << "marker " << marker.y1 << "-" << marker.y2;

    // The neighbours keep their letters; the marker's shadow may take the
    // top row of the one below.
    const std::set<int> shown =
        e2e::text_rows(at.picture, list.text_colour, text_left, text_right, box.y1 + 2, box.y2 - 4);
    for (std::size_t i = on_page > 0 ? on_page - 1 : 0; i < rows.size() && i <= on_page + 1; ++i) {
        if (i == on_page) continue;
        int hidden = 0;
        for (int row : rows[i]) hidden += shown.count(row) == 0;
        EXPECT_LE(hidden, i < on_page ? 0 : 1) << "the entry on page row " << i;
    }
}

Snapshot snapshot(const e2e::WriterResult& result, const std::string& name) {
    return {result.snap(name), e2e::read_picture(result.folder + "/" + name + ".png")};
}

TEST(WriterHighlightRows, TheIdeaMarkerLiesOnItsOwnRow) {
    e2e::ProgressLesson lesson;
    // Eight ideas: a page of five, then a scroll.
    std::string keys =
        "Space Space Space Space Space Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" "
        "Enter \"clicks\" Enter \"eyes\" Enter \"tails\" Enter \"jumps\" Enter \"fish\" Enter "
        "\"plays\" Enter F10 Space Space Space \"dolphins are the best.\" Enter \"Dolphins are "
        "my favorite animal.\" Enter snap:m0";
    for (int i = 1; i < 8; ++i) keys += " Down snap:m" + std::to_string(i);
    const e2e::WriterResult result = lesson.run(keys);
    std::vector<Snapshot> at;
    for (int i = 0; i < 8; ++i) at.push_back(snapshot(result, "m" + std::to_string(i)));
    const ListCase list{"My Pre-Writing List", " bg=7 fg=0", black};
    // First, middle and last row of the first page; middle and last row of
    // the page after the scroll (entries 3 to 7).
    const std::pair<int, int> positions[] = {{0, 2}, {2, 4}, {4, 2}, {5, 7}, {7, 5}};
    for (const auto& [entry, reference] : positions)
        expect_on_own_row(list, at[static_cast<std::size_t>(entry)],
                          at[static_cast<std::size_t>(reference)], entry);
}

TEST(WriterHighlightRows, ThePickStripLiesOnItsOwnRowAlsoAfterF4) {
    e2e::ProgressLesson lesson;
    const std::string keys =
        e2e::demo_keys_to_selection() +
        " Enter \"They swim with strong fins.\" Enter Enter \"They live in pods.\" Enter Enter "
        "\"They talk with clicks.\" Enter F10 Space \"That is why I love dolphins.\" Enter "
        "snap:p1 Down snap:p2 Down snap:p3 F4 PgDn PgDn \"A new one.\" F10 snap:p5 Up Up snap:p2b";
    const e2e::WriterResult result = lesson.run("Space " + keys);
    const ListCase list{"Writing Notepad", " bg=1 fg=15", white};
    expect_on_own_row(list, snapshot(result, "p1"), snapshot(result, "p3"), 1);
    expect_on_own_row(list, snapshot(result, "p3"), snapshot(result, "p1"), 3);
    // F4 added "A new one." after the concluding sentence (in the draft).
    const Snapshot after_f4 = snapshot(result, "p5");
    ASSERT_NE(after_f4.dump.find("  row 5 \"A new one.\""), std::string::npos) << after_f4.dump;
    expect_on_own_row(list, after_f4, snapshot(result, "p2b"), 5);
}

}  // namespace
