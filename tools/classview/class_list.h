#pragma once
// The class list as the teacher works it, apart from any drawing: the rows
// in their order, the class filter, the highlight bar and its page, the
// letter jump, and the summary line. Every operation is a pure function of
// the list, so the rules can be checked as tables.
#include <cstdint>
#include <string>
#include <string_view>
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

// The orders of the list: by class and name; by phase (the earliest first);
// by the time last worked (the longest ago first: who is stuck). The last
// two keep class and name order among equals.
enum class ClassOrder : uint8_t { class_and_name, phase, last_worked };
std::string_view class_order_text(ClassOrder order);
ClassOrder class_order_after(ClassOrder order);

struct ClassList {
    ClassIndex index;         // rows sorted by class code, then name
    std::string filter;       // a class code; "" lists every class
    ClassOrder order = ClassOrder::class_and_name;
    std::vector<int> shown;   // the rows that pass the filter, in the order, as indices into index.rows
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
// Orders the list anew; the highlight stays on the same student.
void class_list_set_order(ClassList& list, ClassOrder order);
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
// in them are left out. "free" counts the free records that still hold a
// name but are not listed (freed by expiry).
std::string class_list_summary(const ClassList& list);
// The summary broken into lines of at most width characters, at the double
// blanks between its counts, so that every count shows whole.
std::vector<std::string> class_summary_lines(const std::string& summary, std::size_t width);

}  // namespace zesta
