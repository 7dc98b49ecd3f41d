#pragma once
// The DOS services of the PC stand-in, over POSIX.
//
// Paths are DOS paths: "\" becomes "/", and each component that does not
// exist under its exact name is matched ignoring case ("PRINTER.CFG" finds
// printer.cfg). Handles are DOS handles (5 upwards) from a table of our own,
// so closing "every handle from first_handle to 15" touches no descriptor of
// SDL, X11 or the terminal. Every descriptor is opened close-on-exec.
// Errors are DOS error numbers, kept per call in dos_last_error().
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

enum DosError : int {
    dos_ok = 0,
    dos_invalid_function = 1,
    dos_file_not_found = 2,
    dos_path_not_found = 3,
    dos_too_many_open_files = 4,
    dos_access_denied = 5,
    dos_invalid_handle = 6,
    dos_insufficient_memory = 8,
    dos_no_more_files = 18,
    dos_write_protected = 19,
    dos_drive_not_ready = 21,
    dos_write_fault = 29,
    dos_read_fault = 30,
    dos_general_failure = 31,
    dos_sharing_violation = 32,
    dos_lock_violation = 33,
    dos_disk_full = 39,
    dos_file_exists = 80,
};
int dos_last_error();
// The error the last call met before the device-error handler made a
// hardware error "file not found": what a program names when it tells the
// user why a file could not be written ("Write protect error").
int dos_last_error_cause();
// The system's text of an error number ("File not found", "Access denied",
// "File already exists", ...).
const char* dos_error_text(int error);

// Attribute bits.
constexpr uint8_t attr_read_only = 0x01, attr_hidden = 0x02, attr_system = 0x04,
                  attr_volume = 0x08, attr_directory = 0x10, attr_archive = 0x20;

// Directory search. The pattern is a DOS path whose last component may hold
// the wildcards "*" and "?" ("*." = names without an extension). Normal files
// (read-only and archive included) are always found; hidden, system and
// directory entries only when the mask asks for them. Dot-files are hidden; a
// file without its owner's write bit is read-only (mode bits, not access());
// every other regular file carries the archive bit alone. Results come in
// bytewise order of their names.
struct FindData {
    std::string name;  // as stored on disk
    uint8_t attributes = 0;
    uint32_t size = 0;
    // The host's time of the file's last change, in nanoseconds: tells a
    // file written again from the one seen before (DOS's own time has a
    // two-second step).
    int64_t modified_ns = 0;
    // internal: the remaining matches
    std::vector<FindData> rest;
};
// False with dos_no_more_files when nothing matches, dos_path_not_found when
// the folder does not exist.
bool dos_find_first(const std::string& pattern, uint8_t attribute_mask, FindData& found);
bool dos_find_next(FindData& found);

enum class Access { read, write, read_write };
enum class Share { compatibility, deny_all, deny_write, deny_read, deny_none };

// Each returns a handle (5..) or -1 with dos_last_error() set. A conflicting
// share mode fails at once with dos_sharing_violation (deny-none read opens
// take shared open-file-description locks, deny-all opens exclusive ones).
// "PRN" and "LPT1".."LPT3" (any case) open a pipe to the print spooler.
int dos_open(const std::string& path, Access access, Share share);
int dos_create(const std::string& path);      // create or truncate
int dos_create_new(const std::string& path);  // fails with dos_file_exists
// A new file with an 8-character upper-case name in folder (a DOS path, ""
// for the working directory); the name goes to name_out. The name begins with
// prefix (at most 7 characters), random upper-case letters and digits fill it
// to 8, and a non-empty extension follows after a dot ("ZQTE", "TMP" gives
// names like ZQTE4K7Q.TMP).
int dos_create_unique(const std::string& folder, std::string& name_out,
                      std::string_view prefix = {}, std::string_view extension = {});
int dos_read(int handle, void* buffer, uint32_t count);         // bytes read or -1
int dos_write(int handle, const void* buffer, uint32_t count);  // bytes written or -1
// Writes count bytes at offset in one positioned write, leaving the handle's
// position alone: bytes written (fewer on a full disk) or -1. Files only.
int dos_write_at(int handle, int64_t offset, const void* buffer, uint32_t count);
// Makes what was written through the handle durable (fsync); for a file this
// handle created, its folder too, so the new name survives a crash. 0 or -1.
int dos_commit(int handle);
// Makes the entry of path in its folder durable (fsync of the folder), so
// a rename just made survives a crash. Counts as a commit. 0 or -1.
int dos_commit_folder(const std::string& path);
// Gives the file of the handle the permissions of the file at like_path, and
// its group where the owner may set it: a file written again to replace
// another is then read by everyone who could read the old one, whatever
// the umask. 0 or -1.
int dos_copy_permissions(int handle, const std::string& like_path);
enum class SeekFrom { start, current, end };
int64_t dos_seek(int handle, int64_t offset, SeekFrom from);  // new position or -1
// Opens the printer device path ("PRN", "LPT1"..) for writing as one print
// job titled job_title (lp -t, lpr -J: one argument, never a shell line).
// dos_open and the creates open a device as a job titled "Zesta". A path that
// names no device fails with dos_access_denied.
int dos_open_printer(const std::string& path, const std::string& job_title);
int dos_close(int handle);  // 0 or -1 (a spooler that failed reports it here)
// Closes every open handle in first..last.
void dos_close_range(int first, int last);
bool dos_is_device(const std::string& path);  // PRN, LPT1..LPT3

// Whether DOS accepts c in a file name: not a control character, the blank,
// or one of its separators and wildcards. A name made of such characters can
// never be turned into a path by the translation above ("A\B").
bool dos_name_character(unsigned char c);
// Names compared as DOS compares them: A to Z match their small letters, and
// the accented letters of the PC set their capitals ("é" 0x82 and "É" 0x90;
// cp437_upper); every other byte only itself, whatever the host's locale says.
bool dos_equal_ignoring_case(std::string_view a, std::string_view b);

bool dos_delete(const std::string& path);
// Renames in one step. A file of the new name is replaced (readers see the
// old file or the new one), or, with RenameTarget::keep, left alone: the
// rename then fails with dos_file_exists.
enum class RenameTarget { replace, keep };
bool dos_rename(const std::string& from, const std::string& to,
                RenameTarget target = RenameTarget::replace);
int64_t dos_file_size(const std::string& path);                   // -1 when missing
int dos_attributes(const std::string& path);                       // -1 when missing

// The host path for a DOS path, matching components ignoring case.
std::string dos_host_path(const std::string& dos_path);

// Looking without changing anything (the lesson checker): whether the DOS
// path names a folder; whether this user may make and delete files in it;
// whether it names a regular file this user may run.
bool dos_is_folder(const std::string& path);
bool dos_folder_writable(const std::string& path);
bool dos_is_program(const std::string& path);
// What printing to "PRN" would find: no spooler (lp, lpr) on PATH; a
// spooler but no default destination (lpstat -d); one; or a spooler whose
// destination cannot be told (no lpstat).
enum class SpoolerState { missing, no_default, ready, unknown };
SpoolerState dos_spooler_state();

// Environment; nullptr when unset.
const char* dos_getenv(const std::string& name);

struct DosDateTime {
    int year, month, day;  // 1980.., 1..12, 1..31
    int weekday;           // 0 = Sunday
    int hour, minute, second;
};
// The local date and time: ZESTA_NOW (when set) plus the time the clock has run.
DosDateTime dos_now();
// The host's time now, in nanoseconds on the scale of FindData::modified_ns:
// the files' own clock (ZESTA_NOW does not move it), to tell a file's age.
int64_t dos_host_now_ns();
// The host's time of a file (FindData::modified_ns) as a local date and time.
DosDateTime dos_local_time(int64_t host_ns);

// Replaces this program with another (the path found the case-insensitive
// way). Hands the backend's state over first. arguments are the words after
// the program's name; the program's name (argv[0]) is program_name, or the
// resolved path when that is empty. Returns only on failure, with
// dos_last_error() set.
void dos_exec(const std::string& path, const std::vector<std::string>& arguments,
              const std::string& program_name = {});
// Whether dos_exec could start the path: a regular file (found the
// case-insensitive way) that may be executed. Whether its contents are a
// program only the exec itself finds out.
bool dos_executable(const std::string& path);

// Ctrl-Break and Ctrl-C are ignored from now on.
void dos_ignore_break();
// From now on hardware trouble (a printer that is not ready, a write fault)
// makes the call fail with dos_file_not_found, as the programs' own device
// error handler reports it, instead of a system prompt.
void dos_install_device_error_handler();
// End-of-program handlers: run in reverse order on dos_exit and on a return
// from main.
void dos_at_exit(void (*handler)());
[[noreturn]] void dos_exit(int status);

}  // namespace pc
