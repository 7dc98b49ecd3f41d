#pragma once
// A student's work as the teacher reads it, apart from any drawing: the rows
// of the answer, the pre-writing ideas, the Writing Notepad and the
// Paragraph Draft, and how the pages step through them.
#include <string>
#include <vector>

#include "platform/bios/bios.h"
#include "tools/classview/class_row.h"

namespace zesta {

// The texts of a usable work file, as shown (shown_text).
struct StudentWork {
    struct Idea {
        std::string text;
        bool used = false;  // a sentence was written about it
    };
    std::string topic;  // the chosen theme's title, "" when unknown
    std::string answer;
    std::vector<Idea> ideas;
    std::vector<std::string> sentences;  // the Writing Notepad, in order
    std::string paragraph;               // the draft sentences in their order, as one paragraph
};

// Rows stand in columns 2 to 80, as the pages of wpdemo.
constexpr std::size_t work_row_width = 79;

// The rows of the view. work is nullptr when the row's work file could not
// be used: the rows then say why.
std::vector<std::string> work_rows(const ClassRow& row, const StudentWork* work);

// The first row of the page that a key leads to from the page starting at
// first, with height rows a page: Space and PgDn go on (not past the last
// page), PgUp goes back, Home and End go to the first and last page. Other
// keys leave it where it is.
int work_page_after(int first, int row_count, int height, pc::KeyCode key);

}  // namespace zesta
