#pragma once
// Reading the class from the data directory: the student index and the
// work files its records name, decoded by writer's progress codecs. Nothing
// here writes, repairs or deletes a file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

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
    };
    std::map<std::string, Seen> files;
};

// Opens the index read-only and deny-none only for the moment of reading
// every whole record (waiting for clearance while a station holds it), then
// reads each work file that an in-use record names through the name rule,
// unless cache holds it as it still is. cache then holds what this reading saw.
ClassIndex class_index_read(const std::string& data_directory, WorkCache& cache);

// The row's work file read again now, for the work view and the exports;
// nullopt when it cannot be used (any more).
std::optional<StudentWork> student_work_read(const ClassRow& row);

}  // namespace zesta
