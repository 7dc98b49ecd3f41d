/*
 * Keeps a view of the class over one sorted array of rows: shown holds indices into index.rows,
 * while highlight and top are positions in shown. A change of reading, filter or order rebuilds
 * shown through refilter, and settle then brings the highlight and page back into range, so it has
 * to come last. Since indices and row pointers lose their meaning when a new reading replaces the
 * rows, a student is followed across it by a copied row, not by position. The summary counts the
 * same filtered rows that are listed.
 */
#include "tools/classview/class_list.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "lib/student/student_record.h"
#include "platform/charset/cp437.h"

namespace zesta {
namespace {

// Small letters for capitals, other bytes as they are: byte by byte ignoring
// the case of letters.
// Letters of either case alike, the accented ones too ("É" and "é").
unsigned char small_letter(char c) { return pc::cp437_lower(static_cast<unsigned char>(c)); }

// Gives -1, 0 or 1 from the first pair of bytes that differ after lowering. When one text begins
// the other, the shorter comes first: "AB" before "abc".
int compare_ignoring_case(const std::string& a, const std::string& b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = small_letter(a[i]), y = small_letter(b[i]);
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

// Whether a comes before b in the order; the rows are in class and name
// order already, which a stable sort keeps among equals.
bool before_in(ClassOrder order, const ClassRow& a, const ClassRow& b) {
    switch (order) {
        case ClassOrder::phase: return a.phase < b.phase;
        case ClassOrder::last_worked: return a.worked_minutes < b.worked_minutes;
        case ClassOrder::class_and_name: break;
    }
    return false;
}

// Collects the passing rows in ascending index, which is class and name order, then sorts them by
// the chosen order. For class_and_name before_in is false for every pair, so the stable sort
// leaves that order as it is.
void refilter(ClassList& list) {
    list.shown.clear();
    for (int i = 0; i < static_cast<int>(list.index.rows.size()); ++i)
        if (class_filter_passes(list.filter, list.index.rows[i].class_code)) list.shown.push_back(i);
    const std::vector<ClassRow>& rows = list.index.rows;
    std::stable_sort(list.shown.begin(), list.shown.end(), [&](int a, int b) {
        return before_in(list.order, rows[static_cast<std::size_t>(a)],
                         rows[static_cast<std::size_t>(b)]);
    });
}

int last_shown(const ClassList& list) { return std::max(0, static_cast<int>(list.shown.size()) - 1); }

// Keeps the highlight within the list and on the page.
void settle(ClassList& list) {
    // The highlight is clamped first because the page is then moved to contain it. With 25 rows
    // shown, 10 to a page, highlight 24 and top 0, top becomes 15. An empty list ends with both at
    // 0.
    list.highlight = std::clamp(list.highlight, 0, last_shown(list));
    if (list.highlight < list.top) list.top = list.highlight;
    if (list.highlight >= list.top + list.page_rows) list.top = list.highlight - list.page_rows + 1;
    // Keeps the last page full where it can be: 25 rows at 10 to a page allow a top of at most 15,
    // and a list shorter than the page starts at 0.
    list.top = std::clamp(list.top, 0, std::max(0, static_cast<int>(list.shown.size()) - list.page_rows));
}

// The place in the list of the row that holds this student, or -1.
int find_student(const ClassList& list, const ClassRow& student) {
    // Both the record and the name must match, so a record now holding another name does not count
    // as the same student.
    for (int i = 0; i < static_cast<int>(list.shown.size()); ++i) {
        const ClassRow& row = list.index.rows[static_cast<std::size_t>(list.shown[i])];
        if (row.record == student.record && row.name == student.name) return i;
    }
    return -1;
}

}  // namespace

bool class_row_before(const ClassRow& a, const ClassRow& b) {
    // A nonzero result decides at once; zero falls through to the next key. The record number
    // settles full ties.
    if (int order = compare_ignoring_case(a.class_code, b.class_code)) return order < 0;
    if (int order = compare_ignoring_case(a.name, b.name)) return order < 0;
    return a.record < b.record;
}

bool class_filter_passes(const std::string& filter, const std::string& class_code) {
    return filter.empty() || class_codes_equal(filter, class_code);
}

void class_list_set(ClassList& list, ClassIndex index) {
    const ClassRow* current = class_list_current(list);
    // The row is copied because current points into the rows that the move below replaces.
    const ClassRow kept = current ? *current : ClassRow{};
    const bool had_current = current != nullptr;

    std::stable_sort(index.rows.begin(), index.rows.end(), class_row_before);
    list.index = std::move(index);
    refilter(list);
    if (had_current) {
        const int found = find_student(list, kept);
        // When the student is gone the old position stays, and settle pulls it back if the new
        // list is shorter.
        if (found >= 0) list.highlight = found;
    }
    settle(list);
}

void class_list_set_filter(ClassList& list, const std::string& filter) {
    list.filter = filter;
    refilter(list);
    list.highlight = 0;
    list.top = 0;
    settle(list);
}

std::string_view class_order_text(ClassOrder order) {
    switch (order) {
        case ClassOrder::phase: return "where";
        case ClassOrder::last_worked: return "last worked";
        case ClassOrder::class_and_name: break;
    }
    return "class and name";
}

ClassOrder class_order_after(ClassOrder order) {
    switch (order) {
        case ClassOrder::class_and_name: return ClassOrder::phase;
        case ClassOrder::phase: return ClassOrder::last_worked;
        case ClassOrder::last_worked: break;
    }
    return ClassOrder::class_and_name;
}

void class_list_set_order(ClassList& list, ClassOrder order) {
    const ClassRow* current = class_list_current(list);
    const ClassRow kept = current ? *current : ClassRow{};
    list.order = order;
    refilter(list);
    if (current) {
        // Only shown was rebuilt and the rows did not move, but the student's position in shown
        // may have changed and is looked up again.
        const int found = find_student(list, kept);
        if (found >= 0) list.highlight = found;
    }
    settle(list);
}

void class_list_set_page_rows(ClassList& list, int rows) {
    list.page_rows = std::max(1, rows);
    settle(list);
}

bool class_list_move(ClassList& list, pc::KeyCode key) {
    switch (key) {
        case pc::key_up: --list.highlight; break;
        case pc::key_down: ++list.highlight; break;
        case pc::key_page_up:
            // Highlight and top move by the same amount, so the bar keeps its place on the screen
            // until an end of the list is reached. Values out of range here, such as a negative
            // top, are put right by settle.
            list.highlight -= list.page_rows;
            list.top -= list.page_rows;
            break;
        case pc::key_page_down:
            list.highlight += list.page_rows;
            list.top += list.page_rows;
            break;
        case pc::key_home: list.highlight = 0; break;
        case pc::key_end: list.highlight = last_shown(list); break;
        default: return false;
    }
    settle(list);
    return true;
}

bool class_list_jump(ClassList& list, char letter) {
    const int count = static_cast<int>(list.shown.size());
    const unsigned char wanted = small_letter(letter);
    // Starts one past the highlight and ends on it. With 5 rows and the highlight at 3 the order
    // is 4, 0, 1, 2, 3, so a sole match that is already highlighted still gives true. An empty
    // list never enters the loop, which also keeps the modulo from dividing by zero.
    for (int step = 1; step <= count; ++step) {
        const int at = (list.highlight + step) % count;
        const std::string& name = list.index.rows[static_cast<std::size_t>(list.shown[at])].name;
        if (!name.empty() && small_letter(name[0]) == wanted) {
            list.highlight = at;
            settle(list);
            return true;
        }
    }
    return false;
}

const ClassRow* class_list_current(const ClassList& list) {
    if (list.highlight < 0 || list.highlight >= static_cast<int>(list.shown.size())) return nullptr;
    return &list.index.rows[static_cast<std::size_t>(list.shown[list.highlight])];
}

// The pointers lead into index.rows and hold only until class_list_set brings in a new reading.
std::vector<const ClassRow*> class_list_rows(const ClassList& list) {
    std::vector<const ClassRow*> rows;
    for (int at : list.shown) rows.push_back(&list.index.rows[static_cast<std::size_t>(at)]);
    return rows;
}

std::string class_list_summary(const ClassList& list) {
    std::array<int, phase_count> in_phase{};
    for (const ClassRow* row : class_list_rows(list)) ++in_phase[static_cast<std::size_t>(row->phase)];
    const auto free_named = std::count_if(
        list.index.free_named_classes.begin(), list.index.free_named_classes.end(),
        [&](const std::string& code) { return class_filter_passes(list.filter, code); });

    std::string text = std::to_string(list.shown.size()) +
                       (list.shown.size() == 1 ? " student, " : " students, ") +
                       std::to_string(free_named) + " free";
    for (int phase = 0; phase < phase_count; ++phase) {
        // not_saved is passed over here because its count closes the line below, where it is
        // written even when it is 0.
        if (static_cast<Phase>(phase) == Phase::not_saved || in_phase[phase] == 0) continue;
        text += "  ";
        text += phase_text(static_cast<Phase>(phase));
        text += " " + std::to_string(in_phase[phase]);
    }
    // Counts are parted by two blanks and words within a count by one. class_summary_lines breaks
    // at the double blanks, so the two must agree.
    text += "  no saved work " + std::to_string(in_phase[static_cast<std::size_t>(Phase::not_saved)]);
    return text;
}

std::vector<std::string> class_summary_lines(const std::string& summary, std::size_t width) {
    std::vector<std::string> lines(1);
    for (std::size_t at = 0; at < summary.size();) {
        std::size_t end = summary.find("  ", at);
        if (end == std::string::npos) end = summary.size();
        const std::string part = summary.substr(at, end - at);
        std::string& line = lines.back();
        // The 2 is the double blank that joining would add. At width 30, "3 students, 1 free" (18)
        // takes "writing 2" (9) for 29 in all, and "no saved work 1" then starts a new line.
        if (!line.empty() && line.size() + 2 + part.size() > width) {
            lines.push_back(part);
        } else {
            line += (line.empty() ? "" : "  ") + part;
        }
        at = end == summary.size() ? end : end + 2;
    }
    // A single part wider than the line cannot be broken at a double blank, so it is cut to keep
    // the promised width.
    for (std::string& line : lines)
        if (line.size() > width) line.resize(width);
    return lines;
}

}  // namespace zesta
