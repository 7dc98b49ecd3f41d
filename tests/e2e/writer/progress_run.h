#pragma once
// What the progress tests share: a copy of the demo lesson whose data
// directory is STUDENTS, the student index's records and the work files
// there, and the keys of a sign-in.
#include <string>
#include <vector>

#include "tests/e2e/writer/writer_run.h"
#include "lib/student/student_record.h"

namespace e2e {

// A demo lesson copy whose DIRECTOR.CFG names STUDENTS (made here), or
// CURRENT when data is "".
class ProgressLesson : public WriterLesson {
  public:
    explicit ProgressLesson(const std::string& data = "STUDENTS");
    // The folder of the index and the work files (the lesson folder for CURRENT).
    std::string data_folder() const;
    std::string index_path() const { return data_folder() + "/ZQFILE"; }
    std::string index_bytes() const;
    std::vector<zesta::StudentRecord> records() const;
    void write_records(const std::vector<zesta::StudentRecord>& records) const;
    // Files of the data folder with names of the work files' form.
    std::vector<std::string> work_files() const;
    // This lesson's data folder becomes the other's (a link), as stations of
    // a network share one.
    void share_data_with(const ProgressLesson& other) const;
    // The work file a record names (its path), "" when it names none.
    std::string work_file_of(const zesta::StudentRecord& record) const;

  private:
    std::string data_;
};

// The demo lesson after the glove's key (and the sign-in), with the first
// theme, the answer "dolphins" and five ideas: the waits of lines 17 to 25,
// the theme waits, the completed and the own topic sentence, up to the
// writing loop's selection list; then three body sentences, the loop's end,
// the conclusion, three picks and the pages up to the last one ("clear
// paragraph").
std::string demo_keys_to_selection();
std::string demo_keys_to_last_page();

// Sign-in keys for a name and class code ("" types none).
std::string sign_in_keys(const std::string& name, const std::string& class_code = "");
// A record of another student, in use, signed in on that date.
zesta::StudentRecord student(const std::string& name, const std::string& class_code,
                             zesta::RecordDate date, const std::string& work_file = ".\\");

}  // namespace e2e
