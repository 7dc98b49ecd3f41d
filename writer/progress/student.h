#pragma once
// The student of this run as the sign-in left them: the sign-in record
// (name, class code and today's date, never read into from the index), the
// record number in the index (-1 while there is none) and what the save
// must remember between Save & Exit attempts.
#include <cstdint>
#include <string>
#include <vector>

#include "lib/student/student_record.h"

namespace zesta {

struct SignedInStudent {
    StudentRecord record;
    int16_t record_number = -1;
    bool new_student = true;
    // Set when the lesson starts: before it (sign-in, the resume menu) the
    // lesson's state holds nothing to save, and a "y" saves nothing.
    bool lesson_started = false;
    // Work files of this student that a later save, "end" or the word
    // processor's start makes needless: the file resumed from (kept until
    // then, so a crash after the resume loses nothing), and a file whose
    // save failed at the index's close (the index may name it).
    std::vector<std::string> earlier_work_files;
};

}  // namespace zesta
