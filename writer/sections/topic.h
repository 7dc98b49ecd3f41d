#pragma once
// The sections that open a lesson with its topic: "show screens" loads the
// theme files, "choose from" lets the student pick one with the theme
// chooser, "response after choice" asks the chosen theme's question and
// keeps the answer, then puts up the F2 label and the "Topic Chosen" box.
#include <string>
#include <vector>

#include "writer/dispatch.h"

namespace zesta {

SectionEnd section_show_screens(Lesson& lesson, const CommandLine& command);
SectionEnd section_choose_from(Lesson& lesson, const CommandLine& command);
SectionEnd section_response_after_choice(Lesson& lesson, const CommandLine& command);

// Every theme file of the working folder, in the platform's search order.
std::vector<std::string> theme_file_names();

// The chooser's key loop over the loaded theme list: leaves theme index on
// the chosen theme. The theme list stays loaded.
void theme_chooser(Lesson& lesson, int visible, const std::string& chooser_help);

}  // namespace zesta
