/*
 * Lays out a student's work as plain rows of text and works out which row a page starts on.
 * work_rows builds all the rows at once, wrapping long texts through add_broken, or gives only a
 * reason when there is no work. The caller keeps the first row shown and passes it through
 * work_page_after with each key, so nothing is remembered here between calls.
 */
#include "tools/classview/work_view.h"

#include <algorithm>

#include "tools/common/text_rows.h"

namespace zesta {
namespace {

// A text broken at blanks under a lead: the lead on its first row, blanks
// of the lead's width before the others.
void add_broken(std::vector<std::string>& rows, const std::string& lead, const std::string& text) {
    // The indent is as wide as the lead, and the text is broken to what the lead leaves of the
    // row, so no row passes work_row_width.
    const std::string indent(lead.size(), ' ');
    bool first = true;
    for (const std::string& piece : break_at_blanks(text, work_row_width - lead.size())) {
        rows.push_back((first ? lead : indent) + piece);
        first = false;
    }
}

std::string unusable_reason(const ClassRow& row) {
    // A freed record is tested before the phase, so a finished student is told so whatever the
    // phase says.
    if (row.record_free) {
        return row.paragraph_file.empty()
                   ? "This student has finished the lesson."
                   : "This student has finished the lesson; the paragraph is saved in " +
                         row.paragraph_file + ".";
    }
    switch (row.phase) {
        case Phase::being_saved:
            return "The work file is not whole: a station may be saving it. Press R in the list "
                   "to read it again.";
        case Phase::damaged:
            return "The work file does not hold a lesson's progress, so it is not shown.";
        default: return "No work has been saved.";
    }
}

}  // namespace

std::vector<std::string> work_rows(const ClassRow& row, const StudentWork* work) {
    std::vector<std::string> rows;
    if (!work) {
        add_broken(rows, "", unusable_reason(row));
        return rows;
    }
    // The topic and the time of the last save share a row: the page keeps
    // room for the draft.
    const std::string worked = "Last worked: " + row.last_worked;
    if (work->topic.empty()) {
        rows.push_back(worked);
    } else if (7 + work->topic.size() + 3 + worked.size() <= work_row_width) {
        rows.push_back("Topic: " + work->topic + "   " + worked);
    } else {
        add_broken(rows, "Topic: ", work->topic);
        rows.push_back(worked);
    }
    rows.push_back("");
    rows.push_back("Answer:");
    add_broken(rows, "  ", work->answer);
    rows.push_back("");
    rows.push_back("Pre-writing ideas (* marks those written about):");
    for (const StudentWork::Idea& idea : work->ideas)
        add_broken(rows, idea.used ? "  * " : "    ", idea.text);
    rows.push_back("");
    rows.push_back("Writing Notepad:");
    for (std::size_t i = 0; i < work->sentences.size(); ++i) {
        std::string number = std::to_string(i + 1);
        // Numbers are set flush right so that the sentences line up: "1" gets three blanks before
        // it, "12" two and "100" one, each lead being five columns.
        add_broken(rows, std::string(4 - std::min<std::size_t>(number.size(), 3), ' ') + number + " ",
                   work->sentences[i]);
    }
    rows.push_back("");
    rows.push_back("Paragraph Draft:");
    add_broken(rows, "  ", work->paragraph);
    return rows;
}

int work_page_after(int first, int row_count, int height, pc::KeyCode key) {
    height = std::max(1, height);
    // Pages start at multiples of height. With 23 rows a page, 46 rows give a last page at 23 and
    // 47 rows one at 46; no rows give 0. The height is held to at least 1 because it divides here.
    const int last_page = std::max(0, (row_count - 1) / height * height);
    switch (key) {
        case pc::key_space:
        case pc::key_page_down: return std::min(first + height, last_page);
        case pc::key_page_up: return std::max(first - height, 0);
        case pc::key_home: return 0;
        case pc::key_end: return last_page;
        default: return first;
    }
}

}  // namespace zesta
