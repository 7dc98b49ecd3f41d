#pragma once
// "print/save", the lesson's last screen: the finished paragraph, printed
// (PRINTER.CFG's device or file, format 0) or text-saved under a name the
// student gives (format 1 or 2), handed to the word processor that wp.cfg
// names, or taken back to the organizing pages (F9); F10 saves the
// student's place and ends the program as Save & Exit does.
#include "writer/dispatch.h"

namespace zesta {

SectionEnd section_print_save(Lesson& lesson, const CommandLine& command);

}  // namespace zesta
