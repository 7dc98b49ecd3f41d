#pragma once
// The lesson checker: reads the lesson in the working folder the way writer
// does (its start-up files, the script, every theme in the chooser's order,
// the pictures) and reports every problem it finds there, without changing
// a byte of it. Errors are what stops or breaks the lesson for students;
// warnings are what looks wrong to them.
#include <string>
#include <vector>

#include "lib/check/finding.h"

namespace zesta {

struct LessonCheck {
    std::vector<Finding> findings;
    int files = 0;  // the lesson files that were read
};

LessonCheck lesson_check();

// What the lesson's checks find in one theme file (its own lines, and where
// it stands among the other themes), for zq-te after it has written it.
std::vector<Finding> lesson_check_theme(const std::string& theme_file);

}  // namespace zesta
