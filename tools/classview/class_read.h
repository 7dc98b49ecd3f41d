#pragma once
// Reading the class from the data directory: the student index and the
// work files its records name, decoded by writer's progress codecs. Nothing
// here writes, repairs or deletes a file.
#include <optional>
#include <string>

#include "tools/classview/class_list.h"
#include "tools/classview/work_view.h"

namespace zesta {

// Opens the index read-only and deny-none only for the moment of reading
// every whole record (waiting for clearance while a station holds it), then
// reads each work file that an in-use record names through the name rule.
ClassIndex class_index_read(const std::string& data_directory);

// The row's work file read again now, for the work view and the exports;
// nullopt when it cannot be used (any more).
std::optional<StudentWork> student_work_read(const ClassRow& row);

}  // namespace zesta
