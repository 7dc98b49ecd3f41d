#pragma once
// Printing and saving the students' paragraphs through the library's output:
// each paragraph is wrapped as writer's output screen wraps it, so a
// printout made here is the one the student would have made. The files go
// to the working directory (the lesson folder), never to the data directory,
// and an existing file is never overwritten ("File already exists").
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "lib/window/window.h"

namespace zesta {

// The text file of one student's paragraph: the letters and digits of the
// name, in capitals, at most eight, and ".TXT"; "STUDENT.TXT" when the name
// holds none. So no name from the index can reach another folder.
std::string student_file_name(std::string_view name);
// The student's file name that no file of the folder has yet: the name as
// above, else its first letters and a number in place of the last ones
// (CHRISTO2.TXT, ..., CHRIST10.TXT); empty when every number is taken.
// taken(name) says whether a file of that name exists.
template <typename Taken>
std::string student_file_name_free(std::string_view name, Taken&& taken);
// The same for the files of the working directory.
std::string student_file_name_free(std::string_view name);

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
// separated by form feeds (a printout's documents end with their own, so
// each student has a page). table holds the paragraph's window while it is
// written, as writer's output window does. A printer gets one job, titled
// job_title when it is given. 0 on success; 1 when the output could not be
// made, failed or was stopped (its boxes said so).
int export_paragraphs(WindowTable& table, const std::vector<ExportedParagraph>& paragraphs,
                      const std::string& path, int format, const std::string& job_title = {});

template <typename Taken>
std::string student_file_name_free(std::string_view name, Taken&& taken) {
    const std::string first = student_file_name(name);
    if (!taken(first)) return first;
    const std::string stem = first.substr(0, first.size() - 4);  // without ".TXT"
    for (int number = 2; number < 100; ++number) {
        const std::string digits = std::to_string(number);
        const std::string candidate =
            stem.substr(0, std::min(stem.size(), 8 - digits.size())) + digits + ".TXT";
        if (!taken(candidate)) return candidate;
    }
    return {};
}

}  // namespace zesta
