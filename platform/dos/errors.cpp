// DOS error numbers: the per-call error, the system's texts and the mapping
// of host errno values to the numbers a DOS program expects.
#include <sys/stat.h>

#include <cerrno>

#include "platform/bios/activity.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc {
namespace {
// The same failure is kept twice for each thread: last_error holds the number after reported() may
// have changed it, last_cause the number as it was set. Calls that succeed store dos_ok through
// set_error, so a caller has to read either one before its next DOS call on the same thread.
thread_local int last_error = dos_ok;
thread_local int last_cause = dos_ok;
}  // namespace

int dos_last_error() { return last_error; }
int dos_last_error_cause() { return last_cause; }

// The texts are string literals, so the caller never frees them, and a number without a case still
// gets a text, not null.
const char* dos_error_text(int error) {
    switch (error) {
        case dos_ok:
            return "No error";
        case dos_invalid_function:
            return "Invalid function";
        case dos_file_not_found:
            return "File not found";
        case dos_path_not_found:
            return "Path not found";
        case dos_too_many_open_files:
            return "Too many open files";
        case dos_access_denied:
            return "Access denied";
        case dos_invalid_handle:
            return "Invalid handle";
        case dos_insufficient_memory:
            return "Insufficient memory";
        case dos_no_more_files:
            return "No more files";
        case dos_write_protected:
            return "Write protect error";
        case dos_drive_not_ready:
            return "Drive not ready";
        case dos_write_fault:
            return "Write fault";
        case dos_read_fault:
            return "Read fault";
        case dos_general_failure:
            return "General failure";
        case dos_sharing_violation:
            return "Sharing violation";
        case dos_lock_violation:
            return "Lock violation";
        case dos_disk_full:
            return "Disk full";
        case dos_file_exists:
            return "File already exists";
        default:
            return "Unknown error";
    }
}

namespace {

// One flag for the whole process, unlike the per-thread errors above.
bool device_error_handler = false;

// The errors DOS raises as critical (hardware) errors, from write protection
// to general failure.
bool is_critical(int error) { return error >= dos_write_protected && error <= dos_general_failure; }

// With the handler installed, EROFS, mapped to dos_write_protected, leaves dos_file_not_found in
// last_error while last_cause still says dos_write_protected.
int reported(int error) {
    return device_error_handler && is_critical(error) ? dos_file_not_found : error;
}

}  // namespace

// Affects only errors set from now on; a last_error already stored keeps its number.
void dos_install_device_error_handler() { device_error_handler = true; }

namespace dos_detail {

// Every DOS call sets its error: a loop that works with files between
// keyboard status checks is doing more than waiting.
void set_error(int error) {
    platform_activity();
    last_cause = error;
    last_error = reported(error);
}

int fail(int error) {
    set_error(error);
    return -1;
}

bool fail_bool(int error) {
    last_cause = error;
    last_error = reported(error);
    return false;
}

namespace {
// Looks at the parent of host_path: "a/b/c" checks "a/b", and a bare "c" checks the current
// folder.
bool folder_exists(const std::string& host_path) {
    std::string::size_type slash = host_path.find_last_of('/');
    std::string folder = slash == std::string::npos ? "." : host_path.substr(0, slash);
    // For "/c" the part before the slash is empty, and stat on an empty path would fail.
    if (folder.empty()) folder = "/";
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}
}  // namespace

// Takes the errno value as an argument because the stat in folder_exists can overwrite errno
// itself.
int error_from_errno(int err, const std::string& host_path) {
    switch (err) {
        case 0:
            return dos_ok;
        case ENOENT:
            // Handle calls pass an empty path, which makes this check the current folder.
            return folder_exists(host_path) ? dos_file_not_found : dos_path_not_found;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return dos_path_not_found;
        case EMFILE:
        case ENFILE:
            return dos_too_many_open_files;
        case EACCES:
        case EPERM:
        case EISDIR:
        case ETXTBSY:
        case ENOTEMPTY:
            return dos_access_denied;
        case EBADF:
            return dos_invalid_handle;
        case ENOMEM:
            return dos_insufficient_memory;
        case EROFS:
            return dos_write_protected;
        case EAGAIN:
        case EBUSY:
            return dos_sharing_violation;
        case ENOSPC:
        case EDQUOT:
        // A write past the file-size limit ends here, since dos_write and dos_write_at ignore
        // SIGXFSZ first.
        case EFBIG:
            return dos_disk_full;
        case EEXIST:
            return dos_file_exists;
        case EPIPE:
            return dos_write_fault;
        case ENXIO:
        case ENODEV:
            return dos_drive_not_ready;
        default:
            // EIO lands here too, so the read and write calls test for it before they ask for this
            // mapping.
            return dos_general_failure;
    }
}

}  // namespace dos_detail
}  // namespace pc
