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
    // Read as writer's resume reads it, a gap mended the same way.
    std::optional<WorkFile> file = work_file_read(std::string_view(bytes.data(), size), themes);
    if (!file) return {Phase::damaged, std::nullopt};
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
    WorkCache::Seen seen{listed.size, listed.modified_ns, reading.phase, {}, -1, {}};
    if (reading.file) {
        seen.work = work_summary_of(*reading.file);
        seen.theme_index = reading.file->resume.theme_index;
        seen.save_name = std::string(list_entry_text(reading.file->save_name));
    }
    return seen;
}

ClassRow row_of(const StudentRecord& record, int number) {
    ClassRow row;
    row.record = number;
    row.name = shown_text(record_text(record.name));
    row.class_code = shown_class_code(record_text(record.class_code));
    row.signed_in = date_text(record.date.year, record.date.month, record.date.day);
    row.worked_minutes = local_minutes(record.date.year, record.date.month, record.date.day, 0, 0);
    return row;
}

int64_t minutes_of(const pc::DosDateTime& time) {
    return local_minutes(time.year, time.month, time.day, time.hour, time.minute);
}

std::string worked_text(const pc::DosDateTime& time, int64_t now) {
    return last_worked_text(time.year, time.month, time.day, time.hour, time.minute, now);
}

// The last component of a typed path ("STUDENTS\ANN.TXT" gives "ANN.TXT").
std::string last_component(const std::string& path) {
    const std::size_t slash = path.find_last_of("\\/:");
    return shown_text(slash == std::string::npos ? path : path.substr(slash + 1));
}

// The last save, unless the student signed in on a later day without saving
// since: then the student is signed in (working now, or gone without Save &
// Exit), and the sign-in day orders the row.
void set_last_worked(ClassRow& row, int64_t saved_ns, int64_t today) {
    if (saved_ns != 0) {
        const pc::DosDateTime saved = pc::dos_local_time(saved_ns);
        if (minutes_of(saved) >= row.worked_minutes) {
            row.worked_minutes = minutes_of(saved);
            row.last_worked = worked_text(saved, today);
            return;
        }
    }
    row.last_worked = "signed in";
}

// The saved paragraph's head: the date line, then the name line (format 1
// leaves an empty line between them, the printer's form indents both).
constexpr std::size_t date_line_length = 24;
constexpr std::size_t paragraph_head_size = 256;
constexpr uint32_t paragraph_size_limit = 64 * 1024;

bool looks_like_date_line(std::string_view line) {
    // "Mon Mar  2 09:30:00 2026"
    if (line.size() != date_line_length) return false;
    const auto digit = [&](std::size_t at) { return line[at] >= '0' && line[at] <= '9'; };
    return line[3] == ' ' && line[7] == ' ' && line[10] == ' ' && line[13] == ':' &&
           line[16] == ':' && line[19] == ' ' && digit(11) && digit(12) && digit(20) &&
           digit(23);
}

std::string name_line_of(const std::string& path) {
    const int handle = pc::dos_open(path, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) return {};
    std::string head(paragraph_head_size, '\0');
    const int got = pc::dos_read(handle, head.data(), static_cast<uint32_t>(head.size()));
    pc::dos_close(handle);
    head.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < head.size() && lines.size() < 2;) {
        const std::size_t end = head.find("\r\n", at);
        if (end == std::string::npos) break;
        std::string line = head.substr(at, end - at);
        line.erase(0, line.find_first_not_of(' '));
        if (!line.empty()) lines.push_back(line);
        at = end + 2;
    }
    if (lines.size() < 2 || !looks_like_date_line(lines[0])) return {};
    return lines[1];
}

// The text files of the folders that carry a name line, by that line in
// capitals: the newest of each. The folders are listed once a reading, and
// only when a finished student is to be looked up.
struct ParagraphFinder {
    std::vector<std::string> folders;  // DOS folders ("" or ending in a backslash)
    const WorkCache& previous;
    WorkCache& seen;
    struct Found {
        std::string file;
        int64_t modified_ns = 0;
    };
    std::map<std::string, Found> by_name{};
    bool listed = false;

    std::string find(const std::string& name, int64_t& modified_ns) {
        if (!listed) list();
        const auto found = by_name.find(in_capitals(name));
        if (found == by_name.end()) return {};
        modified_ns = found->second.modified_ns;
        return found->second.file;
    }

    void list() {
        listed = true;
        for (const std::string& folder : folders) {
            pc::FindData entry;
            for (bool more = pc::dos_find_first(folder + "*.*", 0, entry); more;
                 more = pc::dos_find_next(entry)) {
                // Work files have their own size; a paragraph is small.
                if (entry.size > paragraph_size_limit || entry.size == work_file_size ||
                    entry.size < date_line_length)
                    continue;
                const std::string line = name_line(folder + entry.name, entry);
                if (line.empty()) continue;
                Found& newest = by_name[in_capitals(line)];
                if (newest.file.empty() || entry.modified_ns > newest.modified_ns)
                    newest = {entry.name, entry.modified_ns};
            }
        }
    }

    std::string name_line(const std::string& path, const pc::FindData& entry) {
        const auto before = previous.paragraphs.find(path);
        WorkCache::Paragraph paragraph;
        if (before != previous.paragraphs.end() && before->second.size == entry.size &&
            before->second.modified_ns == entry.modified_ns) {
            paragraph = before->second;
        } else {
            paragraph = {entry.size, entry.modified_ns, name_line_of(path)};
        }
        return (seen.paragraphs[path] = paragraph).name_line;
    }
};

ClassRow finished_row(const StudentRecord& record, int number, ParagraphFinder& finder,
                      int64_t today) {
    ClassRow row = row_of(record, number);
    row.record_free = true;
    row.phase = Phase::finished;
    int64_t modified_ns = 0;
    row.paragraph_file = finder.find(std::string(record_text(record.name)), modified_ns);
    if (row.paragraph_file.empty()) {
        row.last_worked = row.signed_in;
    } else {
        const pc::DosDateTime saved = pc::dos_local_time(modified_ns);
        row.worked_minutes = minutes_of(saved);
        row.last_worked = worked_text(saved, today);
        row.paragraph_file = shown_text(row.paragraph_file);
    }
    return row;
}

}  // namespace

ClassIndex class_index_read(const std::string& data_directory, const LessonTexts& lesson,
                            WorkCache& cache) {
    ClassIndex index;
    std::vector<StudentRecordBytes> records;
    if (!read_index(data_directory + index_name, records)) {
        index.index_missing = true;
        cache = WorkCache{};
        return index;
    }
    const FolderListing listing = list_work_files(data_directory);
    const int themes = theme_count();
    const pc::DosDateTime now = pc::dos_now();
    const int64_t today = minutes_of(now);
    // Records signed in before this were freed by expiry, or are as old.
    const RecordDate kept_from = record_cutoff_date({now.year, now.month, now.day});
    WorkCache seen;
    ParagraphFinder finder{{""}, cache, seen};
    if (!data_directory.empty()) finder.folders.push_back(data_directory);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StudentRecord record = student_record_decode(records[i].data());
        if (record_text(record.name).empty()) continue;
        if (record.free) {
            if (record_date_before(record.date, kept_from))
                index.free_named_classes.push_back(shown_class_code(record_text(record.class_code)));
            else
                index.rows.push_back(finished_row(record, static_cast<int>(i), finder, today));
            continue;
        }
        ClassRow row = row_of(record, static_cast<int>(i));
        const std::optional<std::string> name = work_file_name_check(record.work_file_name);
        const auto listed = name ? listing.find(in_capitals(*name)) : listing.end();
        int64_t saved_ns = 0;
        if (listed != listing.end()) {
            row.work_path = work_file_path(data_directory, *name);
            const WorkCache::Seen& work = seen.files[row.work_path] =
                see_work(row.work_path, listed->second, themes, cache);
            row.phase = work.phase;
            row.work = work.work;
            if (phase_has_work(row.phase)) {
                saved_ns = listed->second.modified_ns;
                row.theme_index = work.theme_index;
                row.heading = lesson_heading_for(lesson, row.work);
                if (row.phase == Phase::finished && !work.save_name.empty())
                    row.paragraph_file = last_component(work.save_name);
            }
        }
        set_last_worked(row, saved_ns, today);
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
