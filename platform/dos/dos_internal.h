#pragma once
// Shared pieces of the DOS services: the per-call error number, the errno
// mapping, the handle table and the device (print spooler) plumbing. Only the
// files of platform/dos include this.
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include "platform/dos/dos.h"

namespace pc::dos_detail {

// Records the error of the call in progress and returns the usual failure value.
void set_error(int error);
int fail(int error);        // sets the error, returns -1
bool fail_bool(int error);  // sets the error, returns false
// The DOS error for an errno value from an operation on host_path (ENOENT is
// "file not found" when the folder exists, "path not found" otherwise).
int error_from_errno(int err, const std::string& host_path);

// The attribute bits of a directory entry from its mode and name.
uint8_t attributes_of(const struct stat& info, const std::string& name);
// The last component of a host path ("a/b/c" gives "c").
std::string base_name(const std::string& host_path);

// Handle table.
enum class HandleKind { file, device };
struct HandleEntry {
    int fd = -1;
    HandleKind kind = HandleKind::file;
    bool can_read = false;
    bool can_write = false;
    // Writes through this handle count towards ZESTA_DEVICE_FAIL.
    bool counts_for_fail = false;
    int spooler_pid = -1;     // device handles: the print spooler reading the pipe
    int spooler_errors = -1;  // device handles: a memory file holding its error output
    // Files this handle created: the host folder they were created in, which
    // a commit makes durable too (the new name lives in the folder).
    std::string created_in;
};
// Puts an open descriptor into the table; returns its handle, or closes the
// descriptor (and reaps a spooler) and returns -1 with dos_too_many_open_files.
int handle_add(const HandleEntry& entry);

// The title of a print job that nobody named.
inline constexpr const char* default_print_title = "Zesta";
// A handle on a printer device: a pipe to a print spooler started for one job
// of that title. -1 with the error set when no spooler could be started.
int device_open_handle(bool can_write, const std::string& job_title);
// Closes the pipe, waits for the spooler and traces what it wrote on its
// error output; false when it failed.
bool device_close(const HandleEntry& entry);

// ZESTA_IO_FAIL / ZESTA_IO_KILL: called first by every call that changes a
// file. Kills the process when it is the call ZESTA_IO_KILL names; true (with
// dos_disk_full set) when this call must fail.
bool io_fault_injected();

}  // namespace pc::dos_detail

namespace pc::dos_detail {

// Takes the share-mode locks of an open of the file behind fd (opened with
// the O_ACCMODE fd_mode) for the given access. False, with
// dos_sharing_violation, when another open of the file conflicts.
bool share_lock(int fd, int fd_mode, bool reading, bool writing, Share share);
// The descriptor access mode that share_lock needs for these locks.
int share_fd_mode(bool reading, bool writing, Share share);

// A regular file with an execute bit (host path).
bool is_executable(const std::string& path);
// The full path of program on PATH, or "" when it is not there.
std::string find_on_path(const std::string& program);

}  // namespace pc::dos_detail
