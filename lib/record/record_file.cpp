#include "lib/record/record_file.h"

#include <cstring>

#include "lib/flavor.h"
#include "lib/record/clearance.h"
#include "lib/text/text_file.h"
#include "platform/dos/dos.h"

namespace zesta {
namespace {

int64_t record_offset(const RecordFile& file, int16_t index) {
    return static_cast<int64_t>(static_cast<int32_t>(index) * file.record_size);
}

// Turns each CR of the record's leading text into NUL, within the bytes read.
void split_first_line(RecordFile& file, int bytes_read) {
    file.line = file.buffer;
    for (int i = 0; i < bytes_read && file.buffer[i] != '\0'; ++i)
        if (file.buffer[i] == '\r') file.buffer[i] = '\0';
}

int read_record_bytes(RecordFile& file) {
    const int n = pc::dos_read(file.handle, file.buffer, static_cast<uint32_t>(file.record_size));
    return n < 0 ? 0 : n;
}

}  // namespace

void record_file_open(RecordFile& file, const std::string& path, int16_t record_size,
                      RecordAccess access, char* buffer) {
    pc::FindData found;
    if (!pc::dos_find_first(path, 0, found)) file_trouble_exit(path);
    file.record_size = record_size;
    if (buffer) {
        file.buffer = buffer;
        file.owned_buffer.reset();
    } else {
        // One spare NUL after the record: a damaged record with no NUL of its
        // own still gives a line that ends inside the buffer.
        file.owned_buffer = std::make_unique<char[]>(static_cast<size_t>(record_size) + 1);
        file.buffer = file.owned_buffer.get();
    }
    const bool read_only = access == RecordAccess::read_only;
    file.handle = clearance_open(path, read_only);
    record_file_read(file, 0);
}

char* record_file_read(RecordFile& file, int16_t index) {
    pc::dos_seek(file.handle, record_offset(file, index), pc::SeekFrom::start);
    split_first_line(file, read_record_bytes(file));
    return file.line;
}

char* record_file_read_next(RecordFile& file) {
    const int n = read_record_bytes(file);
    if (n == 0) return nullptr;
    split_first_line(file, n);
    return file.line;
}

int record_file_write(RecordFile& file, int16_t index) {
    const bool positioned =
        pc::dos_seek(file.handle, record_offset(file, index), pc::SeekFrom::start) >= 0;
    const int written = positioned ? pc::dos_write(file.handle, file.buffer,
                                                   static_cast<uint32_t>(file.record_size))
                                   : -1;
    if (is_theme_editor()) return written;
    return written == file.record_size ? 0 : 1;
}

void record_file_close(RecordFile& file) {
    if (file.handle >= 0) pc::dos_close(file.handle);
    file.handle = -1;
    file.owned_buffer.reset();
    file.buffer = nullptr;
    file.line = nullptr;
}

}  // namespace zesta
