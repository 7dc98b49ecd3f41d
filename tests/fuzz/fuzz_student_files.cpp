// Fuzzes the student's files as a resume and the sign-in read them from the
// share: any bytes as a work file (decoded, checked, tidied: a usable file
// must keep its invariant and come back byte for byte; read with its gaps
// closed: what is taken is usable) and as index records
// (decoded, their work-file names checked: an accepted name is always a
// plain DOS name with no path in it).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/dos/dos.h"
#include "lib/draft/draft.h"
#include "lib/student/student_record.h"
#include "lib/student/work_file.h"
#include "lib/student/work_file_name.h"

namespace {

void check_work_file(std::string_view bytes) {
    auto file = zesta::work_file_decode(bytes);
    if (!file) return;
    const zesta::WorkFileBytes again = zesta::work_file_encode(*file);
    if (std::memcmp(again.data(), bytes.data(), again.size()) != 0) std::abort();
    const int themes = static_cast<unsigned char>(bytes[0]) % 10;
    if (!zesta::work_file_usable(*file, themes)) return;
    zesta::work_file_tidy(*file);
    if (!zesta::draft_check(file->lists)) std::abort();
    if (!zesta::work_file_usable(*file, themes)) std::abort();
    const std::string text = zesta::draft_text(file->lists);
    if (text.size() > 21 * 250) std::abort();
}

// The resume's read: whatever it mends and takes is usable and has no gap.
void check_work_file_read(std::string_view bytes) {
    if (bytes.empty()) return;
    const int themes = static_cast<unsigned char>(bytes[0]) % 10;
    const auto file = zesta::work_file_read(bytes, themes);
    if (!file) return;
    if (!zesta::work_file_usable(*file, themes) || zesta::work_file_has_gap(*file)) std::abort();
}

void check_record(const char* bytes) {
    const zesta::StudentRecord record = zesta::student_record_decode(bytes);
    char written[zesta::student_record_size];
    zesta::student_record_encode(record, written);
    const auto name = zesta::work_file_name_check(record.work_file_name);
    if (!name) return;
    if (name->empty() || name->size() > 8) std::abort();
    for (char c : *name)
        if (!pc::dos_name_character(static_cast<unsigned char>(c))) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    check_work_file(bytes);
    check_work_file_read(bytes);
    for (size_t at = 0; at + zesta::student_record_size <= size; at += zesta::student_record_size)
        check_record(bytes.data() + at);
    return 0;
}
