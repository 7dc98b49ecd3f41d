#include "lib/record/record_file.h"

#include <cstdint>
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
    const int n = file.handle < 0 ? -1
                                  : pc::dos_read(file.handle, file.buffer,
                                                 static_cast<uint32_t>(file.record_size));
    file.last_read = n;
    return n < 0 ? 0 : n;
}

}  // namespace

void record_file_open(RecordFile& file, const std::string& path, int16_t record_size,
                      RecordAccess access, char* buffer) {
    if (!record_file_open_existing(file, path, record_size, access, buffer))
        file_trouble_exit(path);
}

bool record_file_open_existing(RecordFile& file, const std::string& path, int16_t record_size,
                               RecordAccess access, char* buffer) {
    // A record of no bytes (or fewer) has no buffer to read into.
    if (record_size < 1) file_trouble_exit(path);
    pc::FindData found;
    if (!pc::dos_find_first(path, 0, found)) return false;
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
    return true;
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
    const int written =
        file.handle < 0 ? -1
                        : pc::dos_write_at(file.handle, record_offset(file, index), file.buffer,
                                           static_cast<uint32_t>(file.record_size));
    // The next read_next follows the record written, as after a seek and write.
    if (written > 0)
        pc::dos_seek(file.handle, record_offset(file, index) + written, pc::SeekFrom::start);
    if (is_theme_editor()) return written;
    return written == file.record_size ? 0 : 1;
}

int32_t record_file_count(const RecordFile& file) {
    if (file.handle < 0 || file.record_size <= 0) return -1;
    const int64_t here = pc::dos_seek(file.handle, 0, pc::SeekFrom::current);
    const int64_t size = pc::dos_seek(file.handle, 0, pc::SeekFrom::end);
    if (here < 0 || size < 0 || pc::dos_seek(file.handle, here, pc::SeekFrom::start) < 0)
        return -1;
    const int64_t whole = size / file.record_size;
    return whole > INT32_MAX ? INT32_MAX : static_cast<int32_t>(whole);
}

int record_file_close(RecordFile& file) {
    const int closed = file.handle >= 0 ? pc::dos_close(file.handle) : 0;
    file.handle = -1;
    file.owned_buffer.reset();
    file.buffer = nullptr;
    file.line = nullptr;
    return closed;
}

}  // namespace zesta
