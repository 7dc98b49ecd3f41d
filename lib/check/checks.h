#pragma once
// The checks of a lesson, one group a file; lesson_check runs them in
// writer's order.
#include <string>
#include <vector>

#include "lib/check/check_report.h"

namespace zesta::check {

// Start-up: PRINTER.CFG and its device, "title", DIRECTOR.CFG and its data
// folder, wp.cfg. Reads the script "title" names into `script` (its name
// empty when "title" names none).
void check_startup(Report& report, CheckedFile& script);

// What the themes are checked against, as the script says it.
struct ScriptFacts {
    std::vector<std::string> sections;
    int chooser_visible = 0;   // the "choose from" number as the chooser uses it
    int choose_from_line = 0;  // 0 without "choose from"
};
ScriptFacts check_script(Report& report, CheckedFile& script);

// Every theme in the chooser's order, each walked through the script, and
// the themes beside each other.
void check_themes(Report& report, CheckedFile& script, const ScriptFacts& facts);

// Every picture the programs name.
void check_pictures(Report& report);

}  // namespace zesta::check
