/*
 * Ties a student's saved work to the lesson by reducing the work to one of six stages and using
 * that stage as an index into headings gathered from the script. The script is scanned once, when
 * lesson_texts_read collects the headings and the theme file names, and a later heading lookup
 * uses only that result. A theme title is instead read from its file at each call, through an
 * index into the collected names. A file that cannot be read ends in empty strings, not in an
 * error.
 */
#include "tools/classview/class_lesson.h"

#include <cstdint>

#include "lib/lesson/lesson_lines.h"
#include "lib/text/text_file.h"
#include "platform/dos/dos.h"

namespace zesta {
namespace {

// A lesson text is a few kilobytes; a file far larger is none of the lesson's.
constexpr uint32_t lesson_file_limit = 1u << 20;

// The file as a loaded text, or false; never ends the program.
bool read_text(const std::string& path, TextFile& text) {
    pc::FindData found;
    // The size is tested before the buffer is made, so an oversized file is turned away without
    // memory being set aside for it.
    if (!pc::dos_find_first(path, 0, found) || found.size > lesson_file_limit) return false;
    const int handle = pc::dos_open(path, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) return false;
    std::string bytes(found.size, '\0');
    std::size_t size = 0;
    // One read may bring fewer bytes than asked for, so reading goes on until the buffer is full
    // or a call gives 0 or less. Only the size bytes that arrived are parsed; the zeros left in
    // the rest of the buffer never become text.
    while (size < bytes.size()) {
        const int n = pc::dos_read(handle, bytes.data() + size,
                                   static_cast<uint32_t>(bytes.size() - size));
        if (n <= 0) break;
        size += static_cast<std::size_t>(n);
    }
    pc::dos_close(handle);
    return text_file_from_bytes(text, reinterpret_cast<const uint8_t*>(bytes.data()), size) ==
           TextLoadStatus::ok;
}

// The stage whose first section this keyword is, or -1.
int stage_of_keyword(Keyword keyword) {
    switch (keyword) {
        case Keyword::choose_from:
        case Keyword::response_after_choice: return static_cast<int>(LessonStage::topic);
        case Keyword::pre: return static_cast<int>(LessonStage::prewriting);
        case Keyword::select_write: return static_cast<int>(LessonStage::body);
        case Keyword::write_conclusion: return static_cast<int>(LessonStage::conclusion);
        case Keyword::pick:
        case Keyword::pick_all: return static_cast<int>(LessonStage::organizing);
        case Keyword::print_save: return static_cast<int>(LessonStage::output);
        default: return -1;
    }
}

// Remembers the latest heading while going down the script and gives it to a stage at that stage's
// first keyword. With heading A, pre, heading B, select_write, heading C, pre, prewriting gets A
// and body gets B; the second pre changes nothing.
std::array<std::string, lesson_stage_count> headings_of(TextFile& script) {
    std::array<std::string, lesson_stage_count> headings;
    std::array<bool, lesson_stage_count> seen{};
    std::string last_heading;
    for (const char* line = text_file_rewind(script); line != nullptr;
         line = text_file_next_line(script)) {
        if (line_kind(line) != LineKind::command) continue;
        const CommandLine command = command_line_read(line);
        if (command.keyword == Keyword::heading) {
            last_heading = command.text;
            continue;
        }
        const int stage = stage_of_keyword(command.keyword);
        if (stage < 0 || seen[static_cast<std::size_t>(stage)]) continue;
        // The flag is needed beside the text because a stage met before the first heading stores
        // "", and a later section of that stage must not replace it.
        seen[static_cast<std::size_t>(stage)] = true;
        headings[static_cast<std::size_t>(stage)] = last_heading;
    }
    return headings;
}

}  // namespace

// Four phases map straight to a stage. Every other phase, not_saved included, is told apart by the
// draft count alone: 0 or 1 gives body, 2 or more gives conclusion.
LessonStage lesson_stage_of(const WorkSummary& work) {
    switch (phase_of(work)) {
        case Phase::topic: return LessonStage::topic;
        case Phase::pre_writing: return LessonStage::prewriting;
        case Phase::organizing: return LessonStage::organizing;
        case Phase::finished: return LessonStage::output;
        default: break;
    }
    // The writing steps put the topic sentence into the draft, then the
    // closing one: a second draft entry means the closing sentence is written.
    return work.draft >= 2 ? LessonStage::conclusion : LessonStage::body;
}

std::array<std::string, lesson_stage_count> lesson_headings_of(const std::string& script) {
    TextFile text;
    if (text_file_from_bytes(text, reinterpret_cast<const uint8_t*>(script.data()),
                             script.size()) != TextLoadStatus::ok)
        return {};
    return headings_of(text);
}

LessonTexts lesson_texts_read() {
    LessonTexts lesson;
    TextFile title;
    if (read_text("title", title)) {
        // The first line of "title" is the script's file name. When either file fails to load the
        // headings stay empty, but the themes below are still listed.
        const std::string script_name = text_file_first_line(title);
        TextFile script;
        if (!script_name.empty() && read_text(script_name, script))
            lesson.headings = headings_of(script);
    }
    pc::FindData found;
    // The names stay in the order the search finds them. Sorting them would make
    // lesson_theme_title open a different theme for the same index.
    for (bool more = pc::dos_find_first("*.thm", 0, found); more; more = pc::dos_find_next(found))
        lesson.theme_files.push_back(found.name);
    return lesson;
}

std::string lesson_heading_for(const LessonTexts& lesson, const WorkSummary& work) {
    return lesson.headings[static_cast<std::size_t>(lesson_stage_of(work))];
}

std::string lesson_theme_title(const LessonTexts& lesson, int theme_index) {
    if (theme_index < 0 || theme_index >= static_cast<int>(lesson.theme_files.size())) return {};
    TextFile theme;
    if (!read_text(lesson.theme_files[static_cast<std::size_t>(theme_index)], theme)) return {};
    return shown_text(theme.text != nullptr ? theme.text : "");
}

}  // namespace zesta
