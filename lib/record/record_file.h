#pragma once
// Record files: fixed-size records read and written by index, in a file that
// several stations of a network share (the student index). A read-write open
// holds the file for this program alone; while another program has it open,
// the open waits ("network clearance") until it is free or the user gives up
// with Esc, which ends the program.
#include <cstdint>
#include <memory>
#include <string>

namespace zesta {

struct RecordFile {
    char* buffer = nullptr;  // one record: the caller's, or owned_buffer
    int32_t record_size = 0;
    int handle = -1;
    char* line = nullptr;  // the record's first line after a read
    // Bytes the last read took: record_size for a whole record, fewer at the
    // end of the file, -1 when the read failed.
    int last_read = 0;
    // Allocated by the open when no buffer was given; the close frees it.
    std::unique_ptr<char[]> owned_buffer;
    bool owns_buffer() const { return owned_buffer != nullptr; }
};

enum class RecordAccess { read_only, read_write };

// Opens path (a file that must exist, with a record_size of 1 or more:
// otherwise the file-trouble exit) and reads record 0. read_only shares the file with everyone; read_write holds
// it alone, waiting for clearance while anyone else has it open. buffer may
// be nullptr: one of record_size bytes and a spare NUL is then allocated
// (a caller's own buffer wants that spare byte too).
void record_file_open(RecordFile& file, const std::string& path, int16_t record_size,
                      RecordAccess access, char* buffer = nullptr);
// As record_file_open, but a missing file is reported (false, nothing opened,
// the buffer untouched) instead of ending the program. A record_size below 1
// still ends it.
bool record_file_open_existing(RecordFile& file, const std::string& path, int16_t record_size,
                               RecordAccess access, char* buffer = nullptr);
// Reads record index into the buffer; returns line. Past the end the buffer
// keeps what it held.
char* record_file_read(RecordFile& file, int16_t index);
// Reads the record after the last one read or written; nullptr at the end
// (no byte read; the buffer is unchanged).
char* record_file_read_next(RecordFile& file);
// Writes the whole buffer as record index, in one positioned write, so a
// record is never left half old and half new by a second call. writer: 1
// when the write failed (a short write, as on a full disk, is a failure),
// else 0. zq-te: the bytes written, or -1.
int record_file_write(RecordFile& file, int16_t index);
// The number of whole records in the file (a torn tail is no record); -1
// when the size cannot be had.
int32_t record_file_count(const RecordFile& file);
// Closes the file (and frees an owned buffer). 0, or -1 when the close
// failed: what was written may not have reached the disk.
int record_file_close(RecordFile& file);

}  // namespace zesta
