// Opening files with DOS share modes, on open-file-description locks
// (F_OFD_SETLK) over two ranges: the "read" range, which is the whole file
// (every offset up to the last one), and the "write" range, that last offset
// alone. An open that reads holds the read range shared and one that writes
// holds the write range shared; denying others reading or writing holds that
// range exclusively. So a deny-none reader holds the whole file shared,
// deny-none readers coexist, a deny-all open holds everything exclusively and
// excludes every other open, and a conflict fails at once, as on DOS.
// Classic POSIX record locks would not do: they vanish when any other
// descriptor of the same file is closed anywhere in this process. OFD locks go
// with the descriptor alone, are dropped by the kernel when the holder dies,
// and are honoured over NFS.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc {
namespace {

constexpr off_t write_marker = INT64_MAX - 1;  // far past any real data

struct LockPlan {
    short read_range = F_UNLCK;
    short write_range = F_UNLCK;
};

LockPlan plan_for(bool reading, bool writing, Share share) {
    LockPlan plan;
    if (reading) plan.read_range = F_RDLCK;
    if (writing) plan.write_range = F_RDLCK;
    if (share == Share::deny_all || share == Share::deny_read) plan.read_range = F_WRLCK;
    if (share == Share::deny_all || share == Share::deny_write) plan.write_range = F_WRLCK;
    return plan;
}

// The kernel takes a shared lock only on a readable descriptor and an
// exclusive one only on a writable one; where the file could not be opened so
// (a read-only file opened to read), use the kind the descriptor allows.
short lock_kind_for(short wanted, int fd_mode) {
    if (wanted == F_WRLCK && fd_mode == O_RDONLY) return F_RDLCK;
    if (wanted == F_RDLCK && fd_mode == O_WRONLY) return F_WRLCK;
    return wanted;
}

bool lock_range(int fd, off_t start, off_t length, short kind) {
    if (kind == F_UNLCK) return true;
    struct flock lock {};
    lock.l_type = kind;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    lock.l_pid = 0;  // required for OFD locks
    while (fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        if (errno != EINTR) return false;
    }
    return true;
}

}  // namespace

namespace dos_detail {

int share_fd_mode(bool reading, bool writing, Share share) {
    const LockPlan plan = plan_for(reading, writing, share);
    const bool need_read = reading || plan.read_range == F_RDLCK || plan.write_range == F_RDLCK;
    const bool need_write = writing || plan.read_range == F_WRLCK || plan.write_range == F_WRLCK;
    return need_read && need_write ? O_RDWR : need_write ? O_WRONLY : O_RDONLY;
}

bool share_lock(int fd, int fd_mode, bool reading, bool writing, Share share) {
    const LockPlan plan = plan_for(reading, writing, share);
    if (lock_range(fd, 0, write_marker, lock_kind_for(plan.read_range, fd_mode)) &&
        lock_range(fd, write_marker, 1, lock_kind_for(plan.write_range, fd_mode)))
        return true;
    const int err = errno;
    return fail_bool(err == EAGAIN || err == EACCES ? dos_sharing_violation
                                                    : error_from_errno(err, ""));
}

}  // namespace dos_detail

int dos_open(const std::string& path, Access access, Share share) {
    const bool reading = access != Access::write;
    const bool writing = access != Access::read;
    if (dos_is_device(path))
        return dos_detail::device_open_handle(writing, dos_detail::default_print_title);

    const std::string host = dos_host_path(path);
    struct stat info {};
    if (stat(host.c_str(), &info) != 0)
        return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    if (!S_ISREG(info.st_mode)) return dos_detail::fail(dos_access_denied);
    // A read-only file refuses writers even to root, as the attribute says.
    if (writing && !(info.st_mode & S_IWUSR)) return dos_detail::fail(dos_access_denied);

    int fd_mode = dos_detail::share_fd_mode(reading, writing, share);
    int fd = open(host.c_str(), fd_mode | O_CLOEXEC | O_NOCTTY);
    if (fd < 0 && fd_mode == O_RDWR && !(reading && writing) &&
        (errno == EACCES || errno == EROFS)) {
        // The lock wanted a mode the file does not allow; open as asked.
        fd_mode = reading ? O_RDONLY : O_WRONLY;
        fd = open(host.c_str(), fd_mode | O_CLOEXEC | O_NOCTTY);
    }
    if (fd < 0) return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    if (!dos_detail::share_lock(fd, fd_mode, reading, writing, share)) {
        close(fd);
        return -1;
    }
    dos_detail::HandleEntry entry;
    entry.fd = fd;
    entry.can_read = reading;
    entry.can_write = writing;
    return dos_detail::handle_add(entry);
}

}  // namespace pc
