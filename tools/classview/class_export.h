#pragma once
// Printing and saving the students' paragraphs through the library's output:
// each paragraph is wrapped as writer's output screen wraps it, so a
// printout made here is the one the student would have made. The files go
// to the working directory (the lesson folder), never to the data directory,
// and an existing file is never overwritten ("File already exists").
#include <string>
#include <string_view>
#include <vector>

#include "lib/window/window.h"

namespace zesta {

// The text file of one student's paragraph: the letters and digits of the
// name, in capitals, at most eight, and ".TXT"; "STUDENT.TXT" when the name
// holds none. So no name from the index can reach another folder.
std::string student_file_name(std::string_view name);
// The file of the listed class's paragraphs: the filter's code made a name
// the same way, or "CLASS.TXT" when every class is listed.
std::string class_file_name(std::string_view filter);

// The printer device or file: line 1 of PRINTER.CFG, up to its first CR or
// LF, without the blanks around the name. Empty when there is no PRINTER.CFG.
std::string printer_path();

struct ExportedParagraph {
    std::string name;       // the name line of the output
    std::string paragraph;  // the draft sentences as one paragraph
};

// Writes the paragraphs to path in format (output.h), one document each,
// separated by form feeds. table holds the paragraph's window while it is
// written, as writer's output window does. 0 on success; 1 when the output
// could not be made, failed or was stopped (its boxes said so).
int export_paragraphs(WindowTable& table, const std::vector<ExportedParagraph>& paragraphs,
                      const std::string& path, int format);

}  // namespace zesta
