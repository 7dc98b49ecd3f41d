// The Paragraph Draft pop-up of the organizing pages: below the page's
// instruction, whatever its length, and a page at a time when the draft is
// taller than the room left above the key prompt, so every line is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "lib/draft/draft.h"
#include "lib/student/work_file.h"
#include "tests/e2e/support/picture.h"
#include "tests/e2e/writer/progress_run.h"
#include "tests/e2e/writer/screen_checks.h"

namespace {

using e2e::has;

const std::string to_first_page =
    e2e::demo_keys_to_selection() +
    " Enter \"They swim with strong fins.\" Enter Enter \"They live in pods.\" Enter Enter "
    "\"They talk with clicks.\" Enter F10 Space \"That is why I love dolphins.\" Enter Enter "
    "Enter Enter F10";
constexpr const char* first_page_instruction = "Read your paragraph.";

int line_number_of(const e2e::WriterLesson& lesson, const std::string& start) {
    const std::vector<std::string> lines = lesson.lines("PARAGRAF.LSN");
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(start, 0) == 0) return static_cast<int>(i) + 1;
    return 0;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string word; in >> word;) found.push_back(word);
    return found;
}

bool same_pixels(const e2e::Picture& a, const e2e::Picture& b, const e2e::WindowRect& r) {
    if (a.empty() || b.empty()) return false;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (a.at(x, y) != b.at(x, y)) return false;
    return true;
}

// The first page's instruction of one, three (the demo's) and five lines:
// the draft's box starts below it, and the instruction's pixels are the
// same while the box is up as after it went.
TEST(WriterDraftDisplay, TheBoxLeavesThePagesInstructionWhole) {
    const std::string one_line = "Read your paragraph. Press F10 for the next page.";
    const std::string five_lines =
        "Read your paragraph. Does every sentence tell about your topic? If a sentence does not "
        "belong, press F6 to remove it. It stays in the Writing Notepad, so you can add it again "
        "later with F5. When every sentence belongs, press F10 to go to the next page of this "
        "section and look at the order of your sentences.";
    for (const std::string& instruction : {one_line, std::string(), five_lines}) {
        SCOPED_TRACE(instruction.empty() ? "the demo's" : instruction);
        e2e::ProgressLesson lesson;
        if (!instruction.empty())
            lesson.set_line("PARAGRAF.LSN", line_number_of(lesson, first_page_instruction),
                            instruction);
        const e2e::WriterResult result =
            lesson.run("Space " + to_first_page + " snap:during Up snap:after");
        const std::string during = result.snap("during");
        const e2e::WindowRect message = e2e::dump_window_with_line(during, first_page_instruction);
        const e2e::WindowRect box = e2e::dump_window_with_line(during, "title \"Paragraph Draft\"");
        ASSERT_TRUE(message.found && box.found) << during;
        EXPECT_GE(box.y1, message.y2) << during;
        EXPECT_TRUE(same_pixels(e2e::read_picture(result.folder + "/during.png"),
                                e2e::read_picture(result.folder + "/after.png"), message));
    }
}

// The windows of a dump after the one whose first line begins with `line`.
std::vector<e2e::WindowRect> windows_after(const std::string& dump, const std::string& line) {
    std::vector<e2e::WindowRect> after;
    bool found = false;
    std::istringstream in(dump);
    std::string header;
    for (std::string text; std::getline(in, text);) {
        if (text.rfind("window ", 0) == 0) {
            header = text;
            continue;
        }
        if (!found && !header.empty() && text.rfind("  \"" + line, 0) == 0) {
            found = true;
            header.clear();
            continue;
        }
        if (found && !header.empty()) {
            after.push_back(e2e::dump_window(header, header.substr(header.find(' ', 7))));
            header.clear();
        }
    }
    return after;
}

// On every organizing page of the demo, and on the first again after F9,
// no window drawn after the page's instruction covers any of it.
TEST(WriterDraftDisplay, NoBoxCoversAnOrganizingPagesInstruction) {
    e2e::ProgressLesson lesson;
    const e2e::WriterResult result = lesson.run(
        "Space " + to_first_page + " snap:p1 Space snap:p2 F10 snap:p3 F10 snap:p4 F9 F9 F9 snap:again");
    const std::pair<const char*, const char*> pages[] = {
        {"p1", first_page_instruction},    {"p2", "Are your sentences"},
        {"p3", "Could your paragraph"},    {"p4", "Now check your spelling"},
        {"again", first_page_instruction},
    };
    for (const auto& [snap, instruction] : pages) {
        SCOPED_TRACE(snap);
        const std::string dump = result.snap(snap);
        const e2e::WindowRect message = e2e::dump_window_with_line(dump, instruction);
        ASSERT_TRUE(message.found) << dump;
        for (const e2e::WindowRect& other : windows_after(dump, instruction)) {
            const bool apart = other.y1 >= message.y2 || other.y2 <= message.y1 ||
                               other.x1 >= message.x2 || other.x2 <= message.x1;
            EXPECT_TRUE(apart) << other.x1 << "," << other.y1 << "," << other.x2 << "," << other.y2
                               << "\n" << dump;
        }
    }
    // The first page's checks took in its Paragraph Draft box.
    EXPECT_FALSE(windows_after(result.snap("p1"), first_page_instruction).empty());
    EXPECT_TRUE(has(result.snap("again"), "title \"Paragraph Draft\"")) << result.snap("again");
}

// Eighteen sentences of about 230 characters: the box never runs past the
// key prompt, Down and Pg-Down turn the pages, Up goes back, and the pages'
// lines together are the whole draft.
TEST(WriterDraftDisplay, ADraftTallerThanTheRoomLeftIsShownAPageAtATime) {
    e2e::ProgressLesson lesson;
    ASSERT_EQ(lesson.run("Space " + to_first_page + " S-F10 \"y\"").status(), 0);
    const zesta::StudentRecord record = lesson.records().at(0);
    const std::string path = lesson.work_file_of(record);
    std::optional<zesta::WorkFile> work = zesta::work_file_decode(e2e::read_file(path));
    ASSERT_TRUE(work.has_value());
    constexpr int sentences = 18;
    for (int i = 0; i < sentences; ++i) {
        std::string sentence = "Sentence " + std::to_string(i + 1) + " tells";
        while (sentence.size() < 220) sentence += " more about the dolphins";
        zesta::list_entry_set(work->lists.notepad[static_cast<std::size_t>(i)], sentence + ".");
        work->lists.draft_position[static_cast<std::size_t>(i)] = static_cast<uint8_t>(i + 1);
    }
    work->resume.notepad_count = work->resume.draft_count = sentences;
    work->lists.draft_count = sentences;
    work->resume.draft_highlight = sentences;
    const zesta::WorkFileBytes bytes = zesta::work_file_encode(*work);
    e2e::write_file(path, std::string(bytes.data(), bytes.size()));
    const std::string draft = zesta::draft_text(work->lists);

    lesson.sign_in = e2e::sign_in_keys("Ann Lee") + " Enter";
    std::string keys = "Space snap:page0";
    for (int page = 1; page < 8; ++page) keys += (page % 2 ? " Down" : " PgDn") + std::string(" snap:page") + std::to_string(page);
    keys += " Up snap:back";
    const e2e::WriterResult result = lesson.run(keys);

    std::vector<std::string> distinct;
    std::string seen;
    const int prompt_top = 479 - 3 * 479 / 28;
    for (int page = 0; page < 8; ++page) {
        const std::string dump = result.snap("page" + std::to_string(page));
        const e2e::WindowRect box = e2e::dump_window_with_line(dump, "title \"Paragraph Draft\"");
        ASSERT_TRUE(box.found) << dump;
        EXPECT_LE(box.y2, prompt_top) << dump;
        if (!distinct.empty() && dump == distinct.back()) continue;  // the last page stays
        distinct.push_back(dump);
        std::istringstream lines(dump.substr(dump.find("title \"Paragraph Draft\"")));
        std::string line;
        std::getline(lines, line);
        while (std::getline(lines, line) && line.rfind("  \"", 0) == 0)
            seen += line.substr(3, line.size() - 4) + " ";
    }
    EXPECT_GE(distinct.size(), 3u);
    EXPECT_EQ(words(seen), words(draft));
    ASSERT_GE(distinct.size(), 2u);
    EXPECT_EQ(result.snap("back"), distinct[distinct.size() - 2]);
}

}  // namespace
