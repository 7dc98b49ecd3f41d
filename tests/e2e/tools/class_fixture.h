#pragma once
// A class on the share as writer leaves it, made with writer's own codecs:
// the student index and the work files its records name. For classview's
// end-to-end runs and its benchmark.
#include <optional>
#include <string>
#include <vector>

#include "lib/student/student_record.h"
#include "lib/student/work_file.h"

namespace e2e {

struct FixtureStudent {
    std::string name;
    std::string class_code;  // as typed: an empty code is stored as six blanks
    zesta::RecordDate date{2026, 3, 2};
    bool free = false;
    std::string work_field = ".\\";      // the record's work-file name as stored
    std::optional<zesta::WorkFile> work;  // written under the field's name (after ".\") when set
    // The local time the work file was last changed (when it was saved);
    // unset leaves the time of writing.
    struct Time {
        int year, month, day, hour, minute;
    };
    std::optional<Time> saved_at{};
};

// Writes ZQFILE with the students' records in order, and each work file.
void write_class(const std::string& folder, const std::vector<FixtureStudent>& students);
// Sets a file's time of change to a local time.
void set_modified(const std::string& path, const FixtureStudent::Time& time);

// Saved in the pre-writing list: the answer and the ideas, no sentence.
zesta::WorkFile work_prewriting(const std::string& answer, const std::vector<std::string>& ideas);
// Saved in the writing loop: each sentence written about the idea of the
// same number (marked used), no draft.
zesta::WorkFile work_writing(const std::string& answer, const std::vector<std::string>& ideas,
                             const std::vector<std::string>& sentences);
// Saved on an organizing page: the draft holds the sentences in the order
// given (notepad entries by index).
zesta::WorkFile work_organizing(const std::string& answer, const std::vector<std::string>& ideas,
                                const std::vector<std::string>& sentences,
                                const std::vector<int>& draft_order);

}  // namespace e2e
