#pragma once
// One row of the class list: a student of the index and what the work file
// the record names shows of the student's progress. Rows are plain values,
// built by the index reading and by tests alike.
#include <cstdint>
#include <string>
#include <string_view>

namespace zesta {

// Where a student is, as the saved work shows it, and the states of a
// work file that shows nothing.
enum class Phase : uint8_t {
    topic,        // no answer yet
    pre_writing,  // an answer, no notepad sentence
    writing,      // sentences; the draft holds no more than the writing steps put there
    organizing,   // a body sentence was picked into the draft
    finished,     // the paragraph was saved as text
    not_saved,    // the record names no work file that can be read
    being_saved,  // the file is not whole (a station may be writing it)
    damaged,      // whole, but its counters are not those of a lesson
};
constexpr int phase_count = 8;
std::string_view phase_text(Phase phase);
// Whether the phase is one of a usable work file.
inline bool phase_has_work(Phase phase) { return phase < Phase::not_saved; }

// What the list shows of a usable work file.
struct WorkSummary {
    bool has_answer = false;
    int ideas = 0;      // pre-writing entries, up to the first empty one
    int sentences = 0;  // notepad count
    int draft = 0;      // draft count
    // The writing steps give the topic and the concluding sentence their
    // places; only the pick puts a body sentence (any entry between those
    // two) into the draft, and so marks the organizing phase.
    bool body_in_draft = false;
    bool text_saved = false;
};
Phase phase_of(const WorkSummary& work);

struct ClassRow {
    int record = 0;          // position in the index
    std::string name;        // as shown: shown_text of the record's name
    std::string class_code;  // as shown, trailing blanks dropped
    std::string signed_in;   // YYYY-MM-DD
    Phase phase = Phase::not_saved;
    WorkSummary work;        // meaningful when phase_has_work(phase)
    std::string work_path;   // the work file's DOS path; "" when the name is refused
    // A finished student's free record (the lesson's end or the word
    // processor freed it): listed, but no work file is read for it.
    bool record_free = false;
    // When the student last worked: the work file's change time, or (no save
    // since the sign-in) the sign-in day. As shown ("today 10:42",
    // "yesterday", "2026-02-27", "signed in") and as minutes for the order.
    std::string last_worked;
    int64_t worked_minutes = 0;
    std::string heading;          // the lesson's section heading the work has reached
    std::string paragraph_file;   // a finished student's saved paragraph, when known
    int theme_index = -1;         // the chosen topic, into the lesson's themes
};

// Where the student is, as the list shows it: the phase and the section
// heading ("writing: Body Sentences"), or a finished student's paragraph
// file ("finished: ANNLEE.TXT").
std::string where_text(const ClassRow& row);

// Minutes since 1970-01-01 of a local date and time, for ordering.
int64_t local_minutes(int year, int month, int day, int hour, int minute);
// "today 10:42", "yesterday", or the date: a time of change as a teacher
// reads it at the time given (both local, as minutes).
std::string last_worked_text(int year, int month, int day, int hour, int minute,
                             int64_t now_minutes);

// A text from a file as the screen shows it: control bytes become '?', so a
// name can neither move the cursor nor end a row.
std::string shown_text(std::string_view bytes);
// The class code as shown: shown_text without its trailing blanks.
std::string shown_class_code(std::string_view bytes);
// "YYYY-MM-DD"; each part kept within its width, so a damaged date stays a date's size.
std::string date_text(int year, int month, int day);

}  // namespace zesta
