#pragma once
// The student index on the share: ZQFILE in the data directory. Every use
// opens it (read-write, held alone: other stations wait for clearance),
// reads and writes the records it needs and closes it at once. Each rule
// here exists so that no station damages another student's work: a record
// is written only where it was read in the same use and still holds this
// student, and a work file is deleted only under a name of the form the
// save makes.
#include <string>

#include "writer/lesson_state.h"

namespace zesta {

std::string student_index_path(const LessonState& state);

// Whether this station may write the index: it is created when missing
// (only "Access denied" counts against it), then opened read-write with
// sharing and closed (another station holding it is no refusal).
bool student_index_writable(const std::string& index_path);

// Finds the student's record or gives them one, expiring the records of
// other students not signed in for a month (and deleting their work files
// once no record in use names them), and writes it with today's date. Sets
// the student's record number, or `saving disabled` on any trouble.
void student_record_find(Lesson& lesson);

// Marks the student's record free (the lesson is finished) or in use again;
// false when the index is missing, the record no longer holds this student
// or the write failed. Nothing with saving disabled.
bool student_record_mark(Lesson& lesson, bool free);

enum class RecordUpdate {
    written,
    refused,       // nothing was written: the new work file can go
    close_failed,  // the record may or may not name the new file: keep both
};
// Save & Exit's index step: the student's record names the new work file.
RecordUpdate student_record_name_work_file(Lesson& lesson, const std::string& name);

}  // namespace zesta
