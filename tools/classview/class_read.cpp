#include "tools/classview/class_read.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "lib/record/record_file.h"
#include "platform/dos/dos.h"
#include "tools/classview/work_adapter.h"
#include "lib/student/student_record.h"
#include "lib/student/work_file_name.h"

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
    // The open has read record 0; the others follow one after the other.
    const int32_t count = std::min<int32_t>(record_file_count(file), INT16_MAX + 1);
    for (int32_t i = 0; i < count; ++i) {
        if (i > 0 && !record_file_read_next(file)) break;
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

// The work files of the data directory, by their names in capitals (as
// the platform finds a name in any case): what a listing tells of each.
using FolderListing = std::map<std::string, pc::FindData>;

std::string in_capitals(std::string name) {
    for (char& c : name)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return name;
}

FolderListing list_work_files(const std::string& data_directory) {
    FolderListing listing;
    pc::FindData found;
    for (bool more = pc::dos_find_first(data_directory + "*.", 0, found); more;
         more = pc::dos_find_next(found)) {
        pc::FindData entry;  // without the search's remaining matches
        entry.name = found.name;
        entry.size = found.size;
        entry.modified_ns = found.modified_ns;
        listing.emplace(in_capitals(found.name), std::move(entry));
    }
    return listing;
}

// The reading of one work file: the cache's when the file is as it was.
WorkCache::Seen see_work(const std::string& path, const pc::FindData& listed, int themes,
                         const WorkCache& previous) {
    const auto cached = previous.files.find(path);
    if (cached != previous.files.end() && cached->second.size == listed.size &&
        cached->second.modified_ns == listed.modified_ns)
        return cached->second;
    WorkReading reading = read_work(path, themes);
    WorkCache::Seen seen{listed.size, listed.modified_ns, reading.phase, {}};
    if (reading.file) seen.work = work_summary_of(*reading.file);
    return seen;
}

ClassRow row_of(const StudentRecord& record, int number) {
    ClassRow row;
    row.record = number;
    row.name = shown_text(record_text(record.name));
    row.class_code = shown_class_code(record_text(record.class_code));
    row.signed_in = date_text(record.date.year, record.date.month, record.date.day);
    return row;
}

}  // namespace

ClassIndex class_index_read(const std::string& data_directory, WorkCache& cache) {
    ClassIndex index;
    std::vector<StudentRecordBytes> records;
    if (!read_index(data_directory + index_name, records)) {
        index.index_missing = true;
        cache.files.clear();
        return index;
    }
    const FolderListing listing = list_work_files(data_directory);
    const int themes = theme_count();
    WorkCache seen;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StudentRecord record = student_record_decode(records[i].data());
        if (record_text(record.name).empty()) continue;
        if (record.free) {
            index.free_named_classes.push_back(shown_class_code(record_text(record.class_code)));
            continue;
        }
        ClassRow row = row_of(record, static_cast<int>(i));
        const std::optional<std::string> name = work_file_name_check(record.work_file_name);
        const auto listed = name ? listing.find(in_capitals(*name)) : listing.end();
        if (listed != listing.end()) {
            row.work_path = work_file_path(data_directory, *name);
            const WorkCache::Seen& work = seen.files[row.work_path] =
                see_work(row.work_path, listed->second, themes, cache);
            row.phase = work.phase;
            row.work = work.work;
        }
        index.rows.push_back(std::move(row));
    }
    cache = std::move(seen);
    return index;
}

std::optional<StudentWork> student_work_read(const ClassRow& row) {
    if (row.work_path.empty()) return std::nullopt;
    WorkReading reading = read_work(row.work_path, theme_count());
    if (!reading.file) return std::nullopt;
    return student_work_of(*reading.file);
}

}  // namespace zesta
