#pragma once
// The class list as the teacher works it, apart from any drawing: the rows
// in their order, the class filter, the highlight bar and its page, the
// letter jump, and the summary line. Every operation is a pure function of
// the list, so the rules can be checked as tables.
#include <string>
#include <vector>

#include "platform/bios/bios.h"
#include "tools/classview/class_row.h"

namespace zesta {

// What one reading of the index gave.
struct ClassIndex {
    std::vector<ClassRow> rows;  // the records in use
    // Class codes (as shown) of the free records that still hold a name:
    // counted in the summary, never listed.
    std::vector<std::string> free_named_classes;
    bool index_missing = false;  // no student has signed in yet
};

struct ClassList {
    ClassIndex index;         // rows sorted by class code, then name
    std::string filter;       // a class code; "" lists every class
    std::vector<int> shown;   // the rows that pass the filter, as indices into index.rows
    int highlight = 0;        // into shown
    int top = 0;              // the first of shown on the page
    int page_rows = 1;
};

// Rows sort by class code, then by name, byte by byte ignoring the case of
// letters; records in index order where both are alike.
bool class_row_before(const ClassRow& a, const ClassRow& b);
// Whether a class code passes the filter: alike as the sign-in compares
// codes (ignoring case and trailing blanks); every code passes the empty filter.
bool class_filter_passes(const std::string& filter, const std::string& class_code);

// Takes a new reading. The highlight stays on the same student (the same
// record holding the same name) when it is still listed, else at the same
// place of the list.
void class_list_set(ClassList& list, ClassIndex index);
void class_list_set_filter(ClassList& list, const std::string& filter);
void class_list_set_page_rows(ClassList& list, int rows);

// Up, Down, PgUp, PgDn, Home and End move the highlight, and the page with
// it; false for any other key.
bool class_list_move(ClassList& list, pc::KeyCode key);
// Moves the highlight to the next listed name (after the highlighted one,
// going round) that begins with the letter in either case; false when none does.
bool class_list_jump(ClassList& list, char letter);

// The highlighted row, or nullptr when the list shows none.
const ClassRow* class_list_current(const ClassList& list);
// The listed rows, in order.
std::vector<const ClassRow*> class_list_rows(const ClassList& list);

// "<n> students, <f> free  pre-writing 4  writing 9 ...  no saved work <k>",
// over the rows and free records that pass the filter: the phases with none
// in them are left out.
std::string class_list_summary(const ClassList& list);

}  // namespace zesta
