#pragma once
// What classview takes from the lesson itself: the section headings of the
// lesson script by the section a saved work has reached, and the titles of
// the themes (their first lines) a student may have chosen. Read without
// ending the program: a lesson file that cannot be read only leaves its
// texts out of the list.
#include <array>
#include <string>
#include <vector>

#include "tools/classview/class_row.h"

namespace zesta {

// The sections a saved work shows the student has reached, in lesson order.
enum class LessonStage : uint8_t {
    topic,       // choosing the topic, answering its question
    prewriting,  // the pre-writing list
    body,        // the topic sentence is written: the body sentences
    conclusion,  // the closing sentence is written
    organizing,  // a body sentence is in the draft
    output,      // the paragraph is saved
};
constexpr int lesson_stage_count = 6;
LessonStage lesson_stage_of(const WorkSummary& work);

struct LessonTexts {
    // The last section heading before each stage's first section in the
    // script; empty when the script has no such section or no heading.
    std::array<std::string, lesson_stage_count> headings;
    // The theme files in the order writer offers them.
    std::vector<std::string> theme_files;
};

// Reads "title" and the lesson script it names, and lists the themes.
LessonTexts lesson_texts_read();
// The same from a loaded script (for the tests).
std::array<std::string, lesson_stage_count> lesson_headings_of(const std::string& script);

// The heading a row's saved work has reached ("" when none is known).
std::string lesson_heading_for(const LessonTexts& lesson, const WorkSummary& work);
// The first line of the chosen theme, "" when it cannot be read.
std::string lesson_theme_title(const LessonTexts& lesson, int theme_index);

}  // namespace zesta
