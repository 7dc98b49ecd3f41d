#include "tools/classview/class_read.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "lib/record/record_file.h"
#include "platform/dos/dos.h"
#include "tools/classview/work_adapter.h"
#include "writer/progress/student_record.h"
#include "writer/progress/work_file_name.h"

namespace zesta {
namespace {

constexpr const char* index_name = "ZQFILE";
constexpr const char* theme_pattern = "*.thm";

// Every whole record, read while the index is open; a torn tail is no
// record. False when there is no index.
bool read_index(const std::string& path, std::vector<StudentRecordBytes>& records) {
    RecordFile file;
    if (!record_file_open_existing(file, path, student_record_size, RecordAccess::read_only))
        return false;
    const int32_t count = record_file_count(file);
    for (int32_t i = 0; i < count && i <= INT16_MAX; ++i) {
        record_file_read(file, static_cast<int16_t>(i));
        StudentRecordBytes& bytes = records.emplace_back();
        std::copy_n(file.buffer, student_record_size, bytes.begin());
    }
    record_file_close(file);
    return true;
}

// The usable-file check wants the number of themes the lesson offers.
int theme_count() {
    int count = 0;
    pc::FindData found;
    for (bool more = pc::dos_find_first(theme_pattern, 0, found); more; more = pc::dos_find_next(found))
        ++count;
    return count;
}

struct WorkReading {
    Phase phase = Phase::not_saved;  // a phase of the lesson only when file is set
    std::optional<WorkFile> file;
};

// Reads a whole work file, or what there is of it, and one byte more to
// tell a longer one from it.
WorkReading read_work(const std::string& path, int themes) {
    const int handle = pc::dos_open(path, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) {
        const int error = pc::dos_last_error();
        const bool missing = error == pc::dos_file_not_found || error == pc::dos_path_not_found;
        return {missing ? Phase::not_saved : Phase::being_saved, std::nullopt};
    }
    std::string bytes(work_file_size + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const int n = pc::dos_read(handle, bytes.data() + size, static_cast<uint32_t>(bytes.size() - size));
        if (n <= 0) break;
        size += static_cast<std::size_t>(n);
    }
    pc::dos_close(handle);
    if (size != static_cast<std::size_t>(work_file_size)) return {Phase::being_saved, std::nullopt};
    std::optional<WorkFile> file = work_file_decode(std::string_view(bytes.data(), size));
    if (!file || !work_file_usable(*file, themes)) return {Phase::damaged, std::nullopt};
    work_file_tidy(*file);
    return {phase_of(work_summary_of(*file)), std::move(file)};
}

ClassRow row_of(const StudentRecord& record, int number, const std::string& data_directory) {
    ClassRow row;
    row.record = number;
    row.name = shown_text(record_text(record.name));
    row.class_code = shown_class_code(record_text(record.class_code));
    row.signed_in = date_text(record.date.year, record.date.month, record.date.day);
    if (std::optional<std::string> name = work_file_name_check(record.work_file_name))
        row.work_path = work_file_path(data_directory, *name);
    return row;
}

void read_row_work(ClassRow& row, int themes) {
    if (row.work_path.empty()) {
        row.phase = Phase::not_saved;
        return;
    }
    WorkReading reading = read_work(row.work_path, themes);
    row.phase = reading.phase;
    if (reading.file) row.work = work_summary_of(*reading.file);
}

}  // namespace

ClassIndex class_index_read(const std::string& data_directory) {
    ClassIndex index;
    std::vector<StudentRecordBytes> records;
    if (!read_index(data_directory + index_name, records)) {
        index.index_missing = true;
        return index;
    }
    const int themes = theme_count();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StudentRecord record = student_record_decode(records[i].data());
        if (record_text(record.name).empty()) continue;
        if (record.free) {
            index.free_named_classes.push_back(shown_class_code(record_text(record.class_code)));
            continue;
        }
        ClassRow row = row_of(record, static_cast<int>(i), data_directory);
        read_row_work(row, themes);
        index.rows.push_back(std::move(row));
    }
    return index;
}

std::optional<StudentWork> student_work_read(const ClassRow& row) {
    if (row.work_path.empty()) return std::nullopt;
    WorkReading reading = read_work(row.work_path, theme_count());
    if (!reading.file) return std::nullopt;
    return student_work_of(*reading.file);
}

}  // namespace zesta
