/*
 * Sets up a lesson's student data for the writer's end-to-end tests and reads back what a run left
 * there. The lesson's methods keep no copy of the index or the work files: each call goes to disk,
 * so a test sees the state after its latest run. Paths come from data_folder(), which follows the
 * name given at construction. The free functions build key scripts and records to feed in.
 */
#include "tests/e2e/writer/progress_run.h"

#include <filesystem>

#include "lib/student/work_file_name.h"

namespace fs = std::filesystem;

namespace e2e {

// An empty name writes CURRENT to the configuration and makes no subfolder; the student data then
// lies in the lesson folder itself.
ProgressLesson::ProgressLesson(const std::string& data) : data_(data) {
    write_lines("DIRECTOR.CFG", {data.empty() ? "CURRENT" : data});
    if (!data.empty()) fs::create_directories(folder() + "/" + data);
}

std::string ProgressLesson::data_folder() const {
    return data_.empty() ? folder() : folder() + "/" + data_;
}

std::string ProgressLesson::index_bytes() const {
    return file_exists(index_path()) ? read_file(index_path()) : "";
}

std::vector<zesta::StudentRecord> ProgressLesson::records() const {
    const std::string bytes = index_bytes();
    std::vector<zesta::StudentRecord> found;
    // Only whole records are decoded: 300 bytes give the records at 0 and 128, and the last 44
    // bytes are ignored.
    for (std::size_t at = 0; at + 128 <= bytes.size(); at += 128)
        found.push_back(zesta::student_record_decode(bytes.data() + at));
    return found;
}

void ProgressLesson::write_records(const std::vector<zesta::StudentRecord>& records) const {
    std::string bytes(records.size() * 128, '\0');
    for (std::size_t i = 0; i < records.size(); ++i)
        zesta::student_record_encode(records[i], bytes.data() + i * 128);
    write_file(index_path(), bytes);
}

std::vector<std::string> ProgressLesson::work_files() const {
    std::vector<std::string> found;
    // Directory order is unspecified, so a caller expecting several files must not rely on their
    // positions.
    for (const auto& entry : fs::directory_iterator(data_folder())) {
        const std::string name = entry.path().filename().string();
        if (name.size() == 8 && name.find('.') == std::string::npos && name != "ZQFILE")
            found.push_back(name);
    }
    return found;
}

void ProgressLesson::share_data_with(const ProgressLesson& other) const {
    // The link cannot be created while the folder exists, so it goes first, with any work saved in
    // it. This needs a named data folder: with an empty name the path is the lesson folder itself.
    fs::remove_all(data_folder());
    fs::create_directory_symlink(other.data_folder(), data_folder());
}

std::string ProgressLesson::work_file_of(const zesta::StudentRecord& record) const {
    // A name that fails the check gives an empty path.
    const auto name = zesta::work_file_name_check(record.work_file_name);
    return name ? data_folder() + "/" + *name : "";
}

std::string demo_keys_to_selection() {
    return "Space Space Space Space Space Enter \"dolphins\" Enter Space \"fins\" Enter \"pods\" "
           "Enter \"clicks\" Enter \"eyes\" Enter \"tails\" Enter F10 Space Space Space "
           "\"dolphins are the best.\" Enter \"Dolphins are my favorite animal.\" Enter";
}

std::string demo_keys_to_last_page() {
    // The selection keys end without a blank, so whatever is appended must start with one.
    return demo_keys_to_selection() +
           " Enter \"They swim with strong fins.\" Enter Enter \"They live in pods.\" Enter Enter "
           "\"They talk with clicks.\" Enter F10 Space \"That is why I love dolphins.\" Enter Enter "
           "Enter Enter F10 Space F10 F10";
}

std::string sign_in_keys(const std::string& name, const std::string& class_code) {
    // "Ann Lee" with "5B" gives "Ann Lee" Enter "y" "5B" Enter; without a code the last Enter
    // leaves that box blank. The name is quoted as it is, so it must hold no quote mark.
    std::string keys = "\"" + name + "\" Enter \"y\" ";
    if (!class_code.empty()) keys += "\"" + class_code + "\" ";
    return keys + "Enter";
}

zesta::StudentRecord student(const std::string& name, const std::string& class_code,
                             zesta::RecordDate date, const std::string& work_file) {
    zesta::StudentRecord record;
    zesta::record_text_set(record.name, name);
    zesta::record_class_code_set(record, class_code);
    zesta::record_text_set(record.work_file_name, work_file);
    record.date = date;
    return record;
}

}  // namespace e2e
