/*
 * Builds a class folder on disk for the end-to-end runs: an index of encoded student records and
 * the work files those records name. Each record is encoded and its work file written and dated in
 * one pass, and the index goes out last in a single write. The builders of work stack up:
 * organizing work starts from writing work, which starts from pre-writing work, and each stage
 * sets its own line count and adds its lists and counters.
 */
#include "tests/e2e/tools/class_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>

#include <fstream>

namespace e2e {
namespace {

void write_bytes(const std::string& path, const char* bytes, std::size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes, static_cast<std::streamsize>(size));
}

}  // namespace

void set_modified(const std::string& path, const FixtureStudent::Time& time) {
    struct tm local {};
    // struct tm counts years from 1900 and months from 0, so March 2026 becomes 126 and 2.
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    // A negative flag leaves it to mktime to find out whether daylight time holds on that date.
    local.tm_isdst = -1;
    const struct timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
    utimensat(AT_FDCWD, path.c_str(), times, 0);
}

void write_class(const std::string& folder, const std::vector<FixtureStudent>& students) {
    std::string index;
    for (const FixtureStudent& student : students) {
        zesta::StudentRecord record;
        zesta::record_text_set(record.name, student.name);
        zesta::record_class_code_set(record, student.class_code);
        zesta::record_text_set(record.work_file_name, student.work_field);
        record.free = student.free;
        record.date = student.date;
        char bytes[zesta::student_record_size];
        zesta::student_record_encode(record, bytes);
        index.append(bytes, sizeof bytes);
        if (student.work) {
            const zesta::WorkFileBytes work = zesta::work_file_encode(*student.work);
            // Drops the two characters ".\" from the stored name, so ".\ZP000001" is written as
            // ZP000001.
            const std::string path = folder + "/" + student.work_field.substr(2);
            write_bytes(path, work.data(), work.size());
            if (student.saved_at) set_modified(path, *student.saved_at);
        }
    }
    // The file is truncated first, so a second call replaces the index; an empty class leaves one
    // of zero bytes.
    write_bytes(folder + "/ZQFILE", index.data(), index.size());
}

zesta::WorkFile work_prewriting(const std::string& answer, const std::vector<std::string>& ideas) {
    zesta::WorkFile file;
    file.resume.line_count = 40;
    file.resume.list_step_count = static_cast<int16_t>(ideas.size());
    zesta::list_entry_set(file.answer, answer);
    for (std::size_t i = 0; i < ideas.size(); ++i)
        zesta::list_entry_set(file.lists.prewriting[i], ideas[i]);
    return file;
}

zesta::WorkFile work_writing(const std::string& answer, const std::vector<std::string>& ideas,
                             const std::vector<std::string>& sentences) {
    zesta::WorkFile file = work_prewriting(answer, ideas);
    file.resume.line_count = 70;
    file.resume.notepad_count = static_cast<int16_t>(sentences.size());
    file.resume.notepad_cursor = file.resume.notepad_count;
    file.resume.select_count = file.resume.notepad_count;
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        zesta::list_entry_set(file.lists.notepad[i], sentences[i]);
        // Sentences beyond the last idea mark nothing: three ideas with two sentences mark ideas 0
        // and 1.
        if (i < ideas.size()) file.lists.prewriting_used[i] = 1;
    }
    return file;
}

zesta::WorkFile work_organizing(const std::string& answer, const std::vector<std::string>& ideas,
                                const std::vector<std::string>& sentences,
                                const std::vector<int>& draft_order) {
    zesta::WorkFile file = work_writing(answer, ideas, sentences);
    file.resume.line_count = 120;
    // The position is stored by sentence and counts from 1: the order 0, 2, 1 gives sentences 0, 1
    // and 2 the places 1, 3 and 2.
    for (std::size_t place = 0; place < draft_order.size(); ++place)
        file.lists.draft_position[static_cast<std::size_t>(draft_order[place])] =
            static_cast<uint8_t>(place + 1);
    file.resume.draft_count = static_cast<int16_t>(draft_order.size());
    file.lists.draft_count = file.resume.draft_count;
    file.resume.draft_highlight = file.resume.draft_count;
    return file;
}

}  // namespace e2e
