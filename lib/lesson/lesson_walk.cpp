/*
 * Walks a lesson script line by line, sorts each line by its kind and sends command lines through
 * a switch on their keyword. The script lines that belong to a section are pulled off the shared
 * cursor here, and a virtual hook then lets a derived class act on the section. Since the main
 * loop and the sections advance the same cursor, the number of lines a section takes decides which
 * line is classified next.
 */
#include "lib/lesson/lesson_walk.h"

#include "lib/lesson/theme_reading.h"

namespace zesta {

// Begins with the line the cursor is already on, so that line is handled too and not skipped.
void LessonWalk::run() {
    for (const char* line = script_.line; line != nullptr; line = script_next_line(script_)) {
        switch (line_kind(line)) {
            case LineKind::command:
                if (!command(command_line_read(line), line)) return;
                break;
            case LineKind::help:
                // Compares the whole line by content; other help lines met here are passed over.
                if (line == theme_help_line) sample_sentence(line);
                break;
            case LineKind::text:
                message(line);
                break;
            case LineKind::ignored:
                break;
        }
    }
}

bool LessonWalk::command(const CommandLine& command, const char* line) {
    // Runs before the section takes a line, so the hook still finds the cursor on the command
    // line.
    section_starts(command, line);
    switch (command.keyword) {
        case Keyword::title:
        case Keyword::sections:
            block(command.keyword);
            return true;
        case Keyword::sample_paragraph:
            take(ScriptTake::text, "the sample paragraph");
            return true;
        case Keyword::pre_box_title:
            take(ScriptTake::text, "the pre-writing box title");
            return true;
        case Keyword::pick_inst:
            take(ScriptTake::text, "the pick instruction");
            take(ScriptTake::help, "the help of the idea selection");
            return true;
        case Keyword::choose_from:
            take(ScriptTake::text, "the chooser's prompt");
            take(ScriptTake::help, "the chooser's help", EditorSteps::no);
            choose_from(command);
            return true;
        case Keyword::response_after_choice:
            response_after_choice();
            return true;
        case Keyword::pre:
            // The hook comes before the takes, the reverse of "choose from": the theme's prompts
            // are read first, then the script's closing text and help.
            prewriting(command);
            take(ScriptTake::text, "the prompt for further ideas", EditorSteps::no);
            take(ScriptTake::help, "the help of the free list", EditorSteps::no);
            return true;
        case Keyword::select_write:
        case Keyword::write:
            writing_section(command.keyword);
            return true;
        case Keyword::theme:
            theme_message();
            return true;
        case Keyword::complete:
            sentence_beginning();
            return true;
        case Keyword::end:
            return end_reached(line);
        default:
            return other_section(command, line);
    }
}

void LessonWalk::take(ScriptTake kind, std::string_view what, EditorSteps editor) {
    // Returns without moving the cursor, so the line stays for run() to classify by its kind.
    if (reader_ == WalkReader::editor && editor == EditorSteps::no) return;
    script_taken(script_next_line(script_), kind, what);
}

void LessonWalk::block(Keyword keyword) {
    std::vector<std::string> lines;
    for (;;) {
        const char* line = script_next_line(script_);
        // Must precede the test of the first character, which would dereference null.
        if (line == nullptr) {
            block_read(keyword, lines, false);
            return;
        }
        // The empty line is consumed but not stored: "A", "B", "" gives two lines and ended true.
        if (*line == '\0') break;
        lines.emplace_back(line);
    }
    block_read(keyword, lines, true);
}

// The next line is "//theme" or the prompt; a prompt's help follows it.
void LessonWalk::writing_section(Keyword keyword) {
    const char* next = script_next_line(script_);
    if (next == nullptr) {
        writing(keyword, WritingPrompt::none);
        return;
    }
    // Already consumed at this point, so run() does not meet it as a command of its own.
    if (next == theme_prompt_line) {
        writing(keyword, WritingPrompt::theme);
        return;
    }
    take(ScriptTake::help, "the help of the writing prompt", EditorSteps::no);
    writing(keyword, WritingPrompt::script);
}

void LessonWalk::script_taken(const char*, ScriptTake, std::string_view) {}
void LessonWalk::block_read(Keyword, const std::vector<std::string>&, bool) {}
void LessonWalk::choose_from(const CommandLine&) {}
void LessonWalk::response_after_choice() {}
void LessonWalk::prewriting(const CommandLine&) {}
void LessonWalk::writing(Keyword, WritingPrompt) {}
void LessonWalk::theme_message() {}
void LessonWalk::sentence_beginning() {}
void LessonWalk::sample_sentence(const char*) {}
bool LessonWalk::other_section(const CommandLine&, const char*) { return true; }
// An override that returns true makes the walk go on past "end".
bool LessonWalk::end_reached(const char*) { return false; }
void LessonWalk::message(const char*) {}
void LessonWalk::section_starts(const CommandLine&, const char*) {}

}  // namespace zesta
