#pragma once
// Reading the class from the data directory: the student index and the
// work files its records name, decoded by writer's progress codecs. Nothing
// here writes, repairs or deletes a file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "tools/classview/class_lesson.h"
#include "tools/classview/class_list.h"
#include "tools/classview/work_view.h"

namespace zesta {

// What a reading took from each work file, by path, with the size and time
// of change it had then: the next reading opens only the files that changed.
// (A save makes a new file of its own name, so a file seen whole stays so.)
struct WorkCache {
    struct Seen {
        uint32_t size = 0;
        int64_t modified_ns = 0;
        Phase phase = Phase::not_saved;
        WorkSummary work;
        int theme_index = -1;
        std::string save_name;  // where the paragraph was saved as text, as typed
    };
    std::map<std::string, Seen> files;
    // The text files that may be saved paragraphs, with the name line each
    // carries ("" for none), by path: read once while they stay as they are.
    struct Paragraph {
        uint32_t size = 0;
        int64_t modified_ns = 0;
        std::string name_line;
    };
    std::map<std::string, Paragraph> paragraphs;
};

// Opens the index read-only and deny-none only for the moment of reading
// every whole record (waiting for clearance while a station holds it), then
// reads each work file that an in-use record names through the name rule,
// unless cache holds it as it still is. A free record that still holds a
// name and was signed in within the month that writer keeps records is a
// finished student: listed, with the paragraph file of the lesson folder or
// the data directory that carries the name line, when one does. cache then
// holds what this reading saw.
ClassIndex class_index_read(const std::string& data_directory, const LessonTexts& lesson,
                            WorkCache& cache);

// The row's work file read again now, for the work view and the exports;
// nullopt when it cannot be used (any more).
std::optional<StudentWork> student_work_read(const ClassRow& row);

}  // namespace zesta
