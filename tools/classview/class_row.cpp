/*
 * Turns a student's progress figures, dates and file bytes into the texts and sort numbers of a
 * class list row. The functions keep no state: where_text builds on phase_text, the class code on
 * shown_text, and last_worked_text compares times through local_minutes, leaving days other than
 * today and yesterday to date_text.
 */
#include "tools/classview/class_row.h"

#include <cstdio>

namespace zesta {

std::string_view phase_text(Phase phase) {
    switch (phase) {
        case Phase::topic: return "topic";
        case Phase::pre_writing: return "pre-writing";
        case Phase::writing: return "writing";
        case Phase::organizing: return "organizing";
        case Phase::finished: return "finished";
        case Phase::not_saved: return "not saved";
        case Phase::being_saved: return "being saved";
        case Phase::damaged: return "damaged";
    }
    return "";
}

// The furthest step is tested first, because the flags can hold together: five sentences with no
// body in the draft give writing, whatever has_answer says.
Phase phase_of(const WorkSummary& work) {
    if (work.text_saved) return Phase::finished;
    if (work.body_in_draft) return Phase::organizing;
    if (work.sentences > 0) return Phase::writing;
    if (work.has_answer) return Phase::pre_writing;
    return Phase::topic;
}

std::string shown_text(std::string_view bytes) {
    std::string text(bytes);
    for (char& c : text) {
        // As a signed char, a byte from 0x80 up would be negative, fall below the blank and be
        // replaced.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == 0x7F) c = '?';
    }
    return text;
}

std::string shown_class_code(std::string_view bytes) {
    std::string text = shown_text(bytes);
    // For blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string date_text(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
    return text;
}

std::string where_text(const ClassRow& row) {
    std::string text(phase_text(row.phase));
    if (!row.paragraph_file.empty()) return text + ": " + row.paragraph_file;
    if (!row.heading.empty() && phase_has_work(row.phase)) text += ": " + row.heading;
    return text;
}

int64_t local_minutes(int year, int month, int day, int hour, int minute) {
    // Days since 1970-01-01 in the proleptic Gregorian calendar.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t m = month;
    // The year is counted from March, so a leap day falls last: 1 March gives 0, 1 January 306.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    const int64_t days = era * 146097 + doe - 719468;
    return (days * 24 + hour) * 60 + minute;
}

std::string last_worked_text(int year, int month, int day, int hour, int minute,
                             int64_t now_minutes) {
    constexpr int64_t minutes_a_day = 24 * 60;
    // The second remainder keeps the result from going negative before 1970; at 10:42 it takes off
    // 642 minutes, back to midnight.
    const int64_t today = now_minutes - (now_minutes % minutes_a_day + minutes_a_day) % minutes_a_day;
    const int64_t at = local_minutes(year, month, day, hour, minute);
    if (at >= today && at < today + minutes_a_day) {
        char text[16];
        std::snprintf(text, sizeof text, "today %02d:%02d", hour % 100, minute % 100);
        return text;
    }
    if (at >= today - minutes_a_day && at < today) return "yesterday";
    return date_text(year, month, day);
}

}  // namespace zesta
