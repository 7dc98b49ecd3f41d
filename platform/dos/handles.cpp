// DOS file handles: a table of our own, numbered from 5 (0 to 4 are the
// standard handles of DOS), always handing out the lowest free number as DOS
// does. Closing a range of handles acts on this table only, never on the
// descriptors that SDL, X11 or the terminal hold.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/charset/cp437.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc {
namespace {

constexpr int first_handle = 5;
constexpr int handle_count = 60;  // handles 5..64

std::mutex table_mutex;
std::mutex fail_mutex;
std::array<dos_detail::HandleEntry, handle_count> table;
std::array<bool, handle_count> in_use{};

// ZESTA_DEVICE_FAIL=N: the N-th byte written through a device or a created
// output file fails once. The count starts again whenever the setting changes,
// so one process can try several values.
struct FailSetting {
    std::string value;
    uint64_t written = 0;
    bool fired = false;
} fail_setting;

// True when this write must fail because it would carry the chosen byte.
bool injected_failure(uint32_t count) {
    std::lock_guard<std::mutex> lock(fail_mutex);
    const char* raw = std::getenv("ZESTA_DEVICE_FAIL");
    std::string value = raw ? raw : "";
    if (value != fail_setting.value) fail_setting = FailSetting{value, 0, false};
    if (value.empty() || fail_setting.fired || count == 0) return false;
    char* end = nullptr;
    unsigned long long target = std::strtoull(value.c_str(), &end, 10);
    if (end == value.c_str() || *end != '\0' || target == 0) return false;
    if (fail_setting.written + count < target) return false;
    fail_setting.fired = true;
    return true;
}

// Copies the entry of an open handle; false (dos_invalid_handle) when closed.
bool lookup(int handle, dos_detail::HandleEntry& entry) {
    std::lock_guard<std::mutex> lock(table_mutex);
    const int slot = handle - first_handle;
    if (slot < 0 || slot >= handle_count || !in_use[slot]) return false;
    entry = table[slot];
    return true;
}

}  // namespace

namespace dos_detail {

int handle_add(const HandleEntry& entry) {
    {
        std::lock_guard<std::mutex> lock(table_mutex);
        for (int slot = 0; slot < handle_count; ++slot) {
            if (in_use[slot]) continue;
            in_use[slot] = true;
            table[slot] = entry;
            set_error(dos_ok);
            return first_handle + slot;
        }
    }
    if (entry.kind == HandleKind::device)
        device_close(entry);
    else
        close(entry.fd);
    return fail(dos_too_many_open_files);
}

}  // namespace dos_detail

int dos_read(int handle, void* buffer, uint32_t count) {
    dos_detail::HandleEntry entry;
    if (!lookup(handle, entry)) return dos_detail::fail(dos_invalid_handle);
    if (!entry.can_read || entry.kind == dos_detail::HandleKind::device)
        return dos_detail::fail(dos_access_denied);
    if (count > INT_MAX) count = INT_MAX;
    auto* bytes = static_cast<char*>(buffer);
    uint32_t total = 0;
    while (total < count) {
        ssize_t got = read(entry.fd, bytes + total, count - total);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            if (total > 0) break;
            return dos_detail::fail(errno == EIO ? dos_read_fault
                                                 : dos_detail::error_from_errno(errno, ""));
        }
        if (got == 0) break;
        total += static_cast<uint32_t>(got);
    }
    dos_detail::set_error(dos_ok);
    return static_cast<int>(total);
}

namespace {

// A file-size limit must give a failed write (disk full), never kill us with
// the file half written.
void ignore_size_limit_signal() {
    static const bool size_limit_signal_ignored = signal(SIGXFSZ, SIG_IGN) != SIG_ERR;
    (void)size_limit_signal_ignored;
}

// Writes count bytes, going on after interruptions; the bytes that got
// through, with error set when not all did.
uint32_t write_bytes(int fd, const char* bytes, uint32_t count, int& error) {
    uint32_t total = 0;
    while (total < count) {
        ssize_t put = write(fd, bytes + total, count - total);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            error = (errno == EIO || errno == EPIPE) ? dos_write_fault
                                                     : dos_detail::error_from_errno(errno, "");
            break;
        }
        total += static_cast<uint32_t>(put);
    }
    return total;
}

// The print spooler's text filter reads UTF-8, so the PC characters go down
// its pipe as their Unicode forms (control bytes such as CR, LF and the form
// feed stay as they are). The count is of the PC bytes whose whole form got
// through.
uint32_t write_to_spooler(int fd, const char* bytes, uint32_t count, int& error) {
    const std::string converted = cp437_to_utf8(std::string_view(bytes, count));
    const uint32_t put =
        write_bytes(fd, converted.data(), static_cast<uint32_t>(converted.size()), error);
    if (put == converted.size()) return count;
    uint32_t whole = 0;
    for (size_t length = 0; whole < count; ++whole) {
        const char32_t character = cp437_to_unicode(static_cast<unsigned char>(bytes[whole]));
        length += character < 0x80 ? 1 : character < 0x800 ? 2 : 3;
        if (length > put) break;
    }
    return whole;
}

}  // namespace

int dos_write(int handle, const void* buffer, uint32_t count) {
    ignore_size_limit_signal();
    dos_detail::HandleEntry entry;
    if (!lookup(handle, entry)) return dos_detail::fail(dos_invalid_handle);
    if (!entry.can_write) return dos_detail::fail(dos_access_denied);
    if (count > INT_MAX) count = INT_MAX;
    if (entry.kind == dos_detail::HandleKind::file && dos_detail::io_fault_injected()) return -1;
    if (entry.counts_for_fail && injected_failure(count)) return dos_detail::fail(dos_write_fault);
    const auto* bytes = static_cast<const char*>(buffer);
    int error = dos_ok;
    const uint32_t total = entry.kind == dos_detail::HandleKind::device
                               ? write_to_spooler(entry.fd, bytes, count, error)
                               : write_bytes(entry.fd, bytes, count, error);
    if (entry.counts_for_fail) {
        std::lock_guard<std::mutex> lock(fail_mutex);
        fail_setting.written += total;
    }
    dos_detail::set_error(error);
    // A short write (disk full) reports the bytes that got through, as DOS does.
    if (total == 0 && count > 0) return -1;
    return static_cast<int>(total);
}

int dos_write_at(int handle, int64_t offset, const void* buffer, uint32_t count) {
    ignore_size_limit_signal();
    dos_detail::HandleEntry entry;
    if (!lookup(handle, entry)) return dos_detail::fail(dos_invalid_handle);
    if (!entry.can_write || entry.kind == dos_detail::HandleKind::device)
        return dos_detail::fail(dos_access_denied);
    if (offset < 0) return dos_detail::fail(dos_invalid_function);
    if (count > INT_MAX) count = INT_MAX;
    if (dos_detail::io_fault_injected()) return -1;
    // One pwrite: a record of a shared file is replaced by one call, never
    // pieced together from several.
    ssize_t put = -1;
    do {
        put = pwrite(entry.fd, buffer, count, static_cast<off_t>(offset));
    } while (put < 0 && errno == EINTR);
    if (put < 0)
        return dos_detail::fail(errno == EIO ? dos_write_fault
                                             : dos_detail::error_from_errno(errno, ""));
    dos_detail::set_error(put < static_cast<ssize_t>(count) ? dos_disk_full : dos_ok);
    return static_cast<int>(put);
}

int dos_commit(int handle) {
    dos_detail::HandleEntry entry;
    if (!lookup(handle, entry)) return dos_detail::fail(dos_invalid_handle);
    if (entry.kind == dos_detail::HandleKind::device) {
        dos_detail::set_error(dos_ok);
        return 0;  // what a device was given is gone already
    }
    if (dos_detail::io_fault_injected()) return -1;
    if (fsync(entry.fd) != 0) return dos_detail::fail(dos_write_fault);
    if (!entry.created_in.empty()) {
        const int folder = open(entry.created_in.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) return dos_detail::fail(dos_write_fault);
        const bool synced = fsync(folder) == 0;
        close(folder);
        if (!synced) return dos_detail::fail(dos_write_fault);
    }
    dos_detail::set_error(dos_ok);
    return 0;
}

int dos_commit_folder(const std::string& path) {
    const std::string host = dos_host_path(path);
    const std::string::size_type slash = host.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : host.substr(0, slash);
    if (dos_detail::io_fault_injected()) return -1;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    const bool synced = fsync(fd) == 0;
    close(fd);
    if (!synced) return dos_detail::fail(dos_write_fault);
    dos_detail::set_error(dos_ok);
    return 0;
}

int dos_copy_permissions(int handle, const std::string& like_path) {
    dos_detail::HandleEntry entry;
    if (!lookup(handle, entry) || entry.kind != dos_detail::HandleKind::file)
        return dos_detail::fail(dos_invalid_handle);
    const std::string host = dos_host_path(like_path);
    struct stat like {};
    if (stat(host.c_str(), &like) != 0)
        return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    // The group first: only an owner in that group (or root) may set it, and
    // a group that cannot be given leaves the file's own. The permission
    // bits alone are copied, never a set-id bit.
    if (fchown(entry.fd, static_cast<uid_t>(-1), like.st_gid) != 0 && errno != EPERM)
        return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    if (fchmod(entry.fd, like.st_mode & 0777) != 0)
        return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    dos_detail::set_error(dos_ok);
    return 0;
}

int64_t dos_seek(int handle, int64_t offset, SeekFrom from) {
    dos_detail::HandleEntry entry;
    if (!lookup(handle, entry)) return dos_detail::fail(dos_invalid_handle);
    if (entry.kind == dos_detail::HandleKind::device) {
        dos_detail::set_error(dos_ok);
        return 0;  // a device has no position
    }
    const int whence = from == SeekFrom::start     ? SEEK_SET
                       : from == SeekFrom::current ? SEEK_CUR
                                                   : SEEK_END;
    off_t position = lseek(entry.fd, static_cast<off_t>(offset), whence);
    if (position < 0)
        return dos_detail::fail(errno == EINVAL ? dos_invalid_function
                                                : dos_detail::error_from_errno(errno, ""));
    dos_detail::set_error(dos_ok);
    return position;
}

int dos_close(int handle) {
    dos_detail::HandleEntry entry;
    {
        std::lock_guard<std::mutex> lock(table_mutex);
        const int slot = handle - first_handle;
        if (slot < 0 || slot >= handle_count || !in_use[slot])
            return dos_detail::fail(dos_invalid_handle);
        entry = table[slot];
        in_use[slot] = false;
        table[slot] = dos_detail::HandleEntry{};
    }
    const bool changes_a_file = entry.kind == dos_detail::HandleKind::file && entry.can_write;
    if (changes_a_file && dos_detail::io_fault_injected()) {
        close(entry.fd);  // the handle is freed all the same
        return -1;
    }
    if (entry.kind == dos_detail::HandleKind::device) {
        if (!dos_detail::device_close(entry)) return dos_detail::fail(dos_write_fault);
    } else if (close(entry.fd) != 0 && errno != EINTR) {
        // The data may not have reached the disk (NFS reports it here).
        return dos_detail::fail(errno == ENOSPC || errno == EDQUOT ? dos_disk_full
                                                                   : dos_write_fault);
    }
    dos_detail::set_error(dos_ok);
    return 0;
}

void dos_close_range(int first, int last) {
    if (first < first_handle) first = first_handle;
    if (last > first_handle + handle_count - 1) last = first_handle + handle_count - 1;
    for (int handle = first; handle <= last; ++handle) {
        bool open = false;
        {
            std::lock_guard<std::mutex> lock(table_mutex);
            open = in_use[handle - first_handle];
        }
        if (open) dos_close(handle);
    }
}

}  // namespace pc
