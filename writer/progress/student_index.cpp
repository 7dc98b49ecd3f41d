#include "writer/progress/student_index.h"

#include <optional>
#include <string_view>
#include <vector>

#include "lib/record/record_file.h"
#include "platform/dos/dos.h"
#include "lib/student/work_file.h"
#include "lib/student/work_file_name.h"

namespace zesta {
namespace {

constexpr int most_records = 32768;  // record numbers are 16-bit: 0 to 32,767

RecordDate today() {
    const pc::DosDateTime now = pc::dos_now();
    return {now.year, now.month, now.day};
}

bool holds_student(const StudentRecord& record, const StudentRecord& student) {
    return student_names_equal(record_text(record.name), record_text(student.name)) &&
           class_codes_equal(record_text(record.class_code), record_text(student.class_code));
}

bool record_unused(const StudentRecord& record) {
    return record.free || record_text(record.name).empty();
}

// One held use of the index with a record buffer of its own (the spare NUL
// included), so the student's typed texts are never read over.
struct HeldIndex {
    RecordFile file;
    StudentRecordBytes bytes{};

    bool open(const std::string& path) {
        return record_file_open_existing(file, path, student_record_size, RecordAccess::read_write,
                                         bytes.data());
    }
    // The record at index, when it could be read whole.
    std::optional<StudentRecord> read(int index) {
        record_file_read(file, static_cast<int16_t>(index));
        if (file.last_read != student_record_size) return std::nullopt;
        return student_record_decode(bytes.data());
    }
    bool write(int index, const StudentRecord& record) {
        student_record_encode(record, bytes.data());
        return record_file_write(file, static_cast<int16_t>(index)) == 0;
    }
    bool commit() { return pc::dos_commit(file.handle) == 0; }
    bool close() { return record_file_close(file) == 0; }
};

// The records to scan: every whole one, read while the index is held.
std::optional<std::vector<StudentRecord>> read_all(HeldIndex& index) {
    const int32_t count = record_file_count(index.file);
    if (count < 0) return std::nullopt;
    std::vector<StudentRecord> records;
    const int readable = count < most_records ? count : most_records;
    records.reserve(static_cast<std::size_t>(readable));
    for (int i = 0; i < readable; ++i) {
        auto record = index.read(i);
        if (!record) return std::nullopt;
        records.push_back(*record);
    }
    return records;
}

struct ScanChoice {
    int record_number = -1;
    bool new_student = true;
    std::vector<int> expired;
};

ScanChoice choose(const std::vector<StudentRecord>& records, const StudentRecord& student,
                  RecordDate cutoff) {
    ScanChoice choice;
    for (int i = 0; i < static_cast<int>(records.size()); ++i) {
        const StudentRecord& record = records[static_cast<std::size_t>(i)];
        if (record_unused(record)) {
            if (choice.record_number < 0) choice.record_number = i;
        } else if (holds_student(record, student)) {
            // Each match is chosen in turn: of two records of this student
            // (two stations signing in at once), the last one read is theirs.
            choice.record_number = i;
            choice.new_student = false;
        } else if (!student_names_equal(record_text(record.name), record_text(student.name)) &&
                   record_date_before(record.date, cutoff)) {
            choice.expired.push_back(i);
        }
    }
    return choice;
}

bool named_in_use(const std::vector<StudentRecord>& records, std::string_view name) {
    for (const StudentRecord& record : records) {
        if (record_unused(record)) continue;
        const auto other = work_file_name_check(record.work_file_name);
        if (other && pc::dos_equal_ignoring_case(*other, name)) return true;
    }
    return false;
}

// The work file of an expired record, unless a record in use still names it.
std::optional<std::string> deletable_work_file(const std::vector<StudentRecord>& records,
                                               const StudentRecord& expired) {
    const auto name = work_file_name_check(expired.work_file_name);
    if (!name || named_in_use(records, *name)) return std::nullopt;
    return name;
}

constexpr int64_t left_file_age_ns = 24LL * 60 * 60 * 1000000000;

// Work files a crash left behind: whole work files no record in use names
// (a kill between a save's new file and its index write, an expired
// student's delete cut off). They go once older than a day; a younger one
// may be another station's save, whose record names it only once it is
// whole. A file that will not go stays for cleanup.
void delete_left_work_files(const std::string& data_directory,
                            const std::vector<StudentRecord>& records) {
    const int64_t now = pc::dos_host_now_ns();
    pc::FindData found;
    for (bool more = pc::dos_find_first(data_directory + "*.", 0, found); more;
         more = pc::dos_find_next(found)) {
        if (!work_file_name_made(found.name) || found.size != work_file_size) continue;
        if (now - found.modified_ns < left_file_age_ns || named_in_use(records, found.name))
            continue;
        pc::dos_delete(work_file_path(data_directory, found.name));
    }
}

// A missing file counts as deleted.
bool delete_work_file(const std::string& data_directory, const std::string& name) {
    return pc::dos_delete(work_file_path(data_directory, name)) ||
           pc::dos_last_error() == pc::dos_file_not_found;
}

// The student's record as the sign-in leaves it: a new student's built
// afresh, a returning student's with its work-file name kept.
StudentRecord signed_in_record(const StudentRecord& student, const StudentRecord* found) {
    StudentRecord record;
    if (found != nullptr)
        record.work_file_name = found->work_file_name;
    else
        record_text_set(record.work_file_name, work_file_prefix);
    record.name = student.name;
    record.class_code = student.class_code;
    record.free = false;
    record.date = today();
    return record;
}

// The scan, the expiries and the student's record, while the index is held.
// False on any trouble (saving is then disabled).
bool find_and_write(Lesson& lesson, HeldIndex& index) {
    LessonState& state = lesson.state;
    SignedInStudent& student = state.student;
    auto records = read_all(index);
    if (!records) return false;
    ScanChoice choice = choose(*records, student.record, record_cutoff_date(today()));
    if (choice.record_number < 0) {
        if (records->size() >= static_cast<std::size_t>(most_records)) return false;
        // A torn tail is no record: the append goes over it.
        choice.record_number = static_cast<int>(records->size());
    }
    std::vector<int> freed;
    for (int i : choice.expired) {
        StudentRecord& record = (*records)[static_cast<std::size_t>(i)];
        record.free = true;
        if (index.write(i, record))
            freed.push_back(i);
        else
            record.free = false;  // still in use on the disk: its file stays
    }
    const StudentRecord* found =
        choice.new_student ? nullptr : &(*records)[static_cast<std::size_t>(choice.record_number)];
    const StudentRecord mine = signed_in_record(student.record, found);
    // Known before the write: a returning student whose record cannot be
    // written is still offered the saved work (saving is off then).
    student.record = mine;
    student.record_number = static_cast<int16_t>(choice.record_number);
    student.new_student = choice.new_student;
    if (!index.write(choice.record_number, mine)) return false;
    if (choice.record_number < static_cast<int>(records->size()))
        (*records)[static_cast<std::size_t>(choice.record_number)] = mine;
    else
        records->push_back(mine);
    bool deleted_all = true;
    for (int i : freed) {
        const auto name = deletable_work_file(*records, (*records)[static_cast<std::size_t>(i)]);
        if (name && !delete_work_file(state.data_directory, *name)) deleted_all = false;
    }
    delete_left_work_files(state.data_directory, *records);
    return deleted_all;
}

// Opens the index and reads the student's record, which must still be
// theirs: a station with a skewed clock may have expired it and handed it to
// another student.
std::optional<StudentRecord> open_own_record(Lesson& lesson, HeldIndex& index) {
    const SignedInStudent& student = lesson.state.student;
    if (student.record_number < 0) return std::nullopt;
    if (!index.open(student_index_path(lesson.state))) return std::nullopt;
    auto record = index.read(student.record_number);
    if (!record || record->free != student.record.free || !holds_student(*record, student.record)) {
        index.close();
        return std::nullopt;
    }
    return record;
}

}  // namespace

std::string student_index_path(const LessonState& state) { return state.data_directory + "ZQFILE"; }

bool student_index_writable(const std::string& index_path) {
    const int created = pc::dos_create_new(index_path);
    if (created >= 0) {
        pc::dos_close(created);
    } else if (pc::dos_last_error() == pc::dos_access_denied) {
        return false;
    }
    const int opened = pc::dos_open(index_path, pc::Access::read_write, pc::Share::deny_none);
    if (opened < 0) return pc::dos_last_error() == pc::dos_sharing_violation;
    pc::dos_close(opened);
    return true;
}

void student_record_find(Lesson& lesson) {
    LessonState& state = lesson.state;
    const std::string path = student_index_path(state);
    if (!student_index_writable(path)) {
        state.saving_disabled = true;
        return;
    }
    HeldIndex index;
    if (!index.open(path)) {
        state.saving_disabled = true;
        return;
    }
    const bool found = find_and_write(lesson, index);
    const bool closed = index.close();
    if (!found || !closed) state.saving_disabled = true;
}

bool student_record_mark(Lesson& lesson, bool free) {
    LessonState& state = lesson.state;
    if (state.saving_disabled) return false;
    HeldIndex index;
    auto record = open_own_record(lesson, index);
    if (!record) return false;
    record->free = free;
    const bool written = index.write(state.student.record_number, *record);
    const bool committed = written && index.commit();
    const bool closed = index.close();
    // Once written, the index shows the new flag to every station, durable or
    // not: the next marking and the save must expect it.
    if (written) state.student.record.free = free;
    return committed && closed;
}

RecordUpdate student_record_name_work_file(Lesson& lesson, const std::string& name) {
    SignedInStudent& student = lesson.state.student;
    HeldIndex index;
    auto record = open_own_record(lesson, index);
    if (!record) return RecordUpdate::refused;
    const StudentRecord before = *record;
    record_text_set(record->work_file_name, work_file_prefix + name);
    // Saved work is in use, also when the record was marked free for a word
    // processor that then would not start, and marking it in use again failed.
    record->free = false;
    if (!index.write(student.record_number, *record)) {
        index.close();
        return RecordUpdate::refused;
    }
    if (!index.commit()) {
        // The new name may be on the disk or not: put the old one back, so the
        // record does not name a file the failed save deletes.
        index.write(student.record_number, before);
        index.close();
        return RecordUpdate::refused;
    }
    if (!index.close()) return RecordUpdate::close_failed;
    student.record = *record;
    return RecordUpdate::written;
}

}  // namespace zesta
