// Making files: create (or truncate), create-new, create-unique; and the
// operations on names: delete, rename, size and attributes.
#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc {
namespace {

// A created file is open for reading and writing in compatibility mode.
int finish_create(int fd, const std::string& host, bool truncate, bool counts_for_fail) {
    // The errno read here is the one left by the caller's open, so nothing that could change errno
    // may come between that open and this call.
    if (fd < 0) return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    // The descriptor belongs to no handle yet, so each failure from here on has to close it
    // itself.
    if (!dos_detail::share_lock(fd, O_RDWR, true, true, Share::compatibility)) {
        close(fd);
        return -1;
    }
    // Truncate only once the lock is held, so a file another program holds
    // exclusively is left as it was.
    if (truncate && ftruncate(fd, 0) != 0) {
        // Saved first because close may overwrite errno.
        const int err = errno;
        close(fd);
        return dos_detail::fail(dos_detail::error_from_errno(err, host));
    }
    dos_detail::HandleEntry entry;
    entry.fd = fd;
    entry.can_read = entry.can_write = true;
    entry.counts_for_fail = counts_for_fail;
    const std::string::size_type slash = host.find_last_of('/');
    // The folder part of the host path, kept so that a commit can make the new name durable too:
    // "/a/b.txt" gives "/a", "/b.txt" gives "/", and "b.txt" gives ".".
    entry.created_in = slash == std::string::npos ? "." : slash == 0 ? "/" : host.substr(0, slash);
    return dos_detail::handle_add(entry);
}

// Refuses to overwrite what DOS would refuse: folders and read-only files.
bool writable_target(const std::string& host) {
    struct stat info {};
    // A missing file is free to be created; other stat failures also pass, and the open that
    // follows reports them.
    if (stat(host.c_str(), &info) != 0) return true;
    // The owner's write bit decides, not access(), so mode 0444 is refused even to a user whom the
    // host would let write.
    if (S_ISDIR(info.st_mode) || !(info.st_mode & S_IWUSR))
        return dos_detail::fail_bool(dos_access_denied);
    return true;
}

// O_EXCL compares names exactly on a case-sensitive file system, where "ab.tmp" and "AB.TMP" can
// both exist, though DOS lookup treats them as one. A folder that cannot be read counts as holding
// no match; the open then meets the trouble itself.
bool name_taken_ignoring_case(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    bool taken = false;
    while (const dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) taken = true;
    closedir(dir);
    return taken;
}

std::string random_name() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    unsigned char bytes[8] = {};
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // No kernel randomness: O_EXCL still keeps the names distinct.
        static unsigned counter = 0;
        // The counter changes the seed on every call, so retries within the same second still get
        // different names.
        unsigned long long seed = static_cast<unsigned long long>(getpid()) * 2654435761u ^
                                  static_cast<unsigned long long>(time(nullptr)) ^ ++counter;
        for (unsigned char& b : bytes) {
            seed = seed * 6364136223846793005ull + 1442695040888963407ull;
            // The top byte is taken because the low bits of such a generator repeat after short
            // cycles; the multiplication wraps modulo 2^64.
            b = static_cast<unsigned char>(seed >> 56);
        }
    }
    std::string name;
    // The remainder picks the character: byte 255 gives 255 % 36 = 3, which is "D".
    for (unsigned char b : bytes) name += alphabet[b % 36];
    return name;
}

// Renames only when no file of the new name exists, in one step; where the
// file system cannot do that, a second link that fails on an existing name,
// then the old name removed.
bool rename_keeping_target(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // Only these two errors mean that the flag or the call is unsupported. Others, EEXIST
    // included, go back with errno intact for dos_rename to translate.
    if (errno != EINVAL && errno != ENOSYS) return false;
    if (link(from.c_str(), to.c_str()) != 0) return false;
    // Removed only after the link succeeded, so the file has at least one name throughout; for a
    // moment it has both.
    unlink(from.c_str());
    return true;
}

}  // namespace

int dos_create(const std::string& path) {
    if (dos_is_device(path))
        return dos_detail::device_open_handle(true, dos_detail::default_print_title);
    const std::string host = dos_host_path(path);
    if (!writable_target(host)) return -1;
    if (dos_detail::io_fault_injected()) return -1;
    // O_TRUNC is left out on purpose: it would empty the file before finish_create holds the lock.
    int fd = open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    return finish_create(fd, host, true, true);
}

int dos_create_new(const std::string& path) {
    if (dos_is_device(path))
        return dos_detail::device_open_handle(true, dos_detail::default_print_title);
    const std::string host = dos_host_path(path);
    if (dos_detail::io_fault_injected()) return -1;
    // O_EXCL makes the check for an existing name and the creation one step, and the new file is
    // empty, so no truncation is asked for.
    int fd = open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    return finish_create(fd, host, false, true);
}

int dos_create_unique(const std::string& folder, std::string& name_out, std::string_view prefix,
                      std::string_view extension) {
    // At least one of the 8 characters must stay random: "ZQTE" leaves four, or 36^4 = 1,679,616
    // names, while a prefix of 7 leaves 36.
    if (prefix.size() >= 8) return dos_detail::fail(dos_invalid_function);
    std::string host_folder = folder.empty() ? "" : dos_host_path(folder);
    if (!host_folder.empty()) {
        struct stat info {};
        if (stat(host_folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return dos_detail::fail(dos_path_not_found);
        // The name is appended directly below; an empty folder stays empty, which makes the path
        // relative to the working directory.
        if (host_folder.back() != '/') host_folder += '/';
    }
    if (dos_detail::io_fault_injected()) return -1;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::string name(prefix);
        // Drops as many random characters as the prefix has, which keeps the total at 8.
        name += random_name().substr(prefix.size());
        if (!extension.empty()) name.append(".").append(extension);
        if (name_taken_ignoring_case(host_folder, name)) continue;
        const std::string host = host_folder + name;
        // O_EXCL makes concurrent callers, here or on other stations, get distinct names.
        int fd = open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        // Another program took the name after the scan, so a new one is tried; any other failure
        // ends the search through finish_create.
        if (fd < 0 && errno == EEXIST) continue;
        int handle = finish_create(fd, host, false, false);
        // The bare name without its folder; on failure the caller's string stays unchanged.
        if (handle >= 0) name_out = name;
        return handle;
    }
    return dos_detail::fail(dos_file_exists);
}

bool dos_delete(const std::string& path) {
    if (dos_is_device(path)) return dos_detail::fail_bool(dos_access_denied);
    const std::string host = dos_host_path(path);
    struct stat info {};
    // lstat judges a symbolic link itself, not its target, since unlink removes the link: a link
    // to a folder can be deleted, a folder cannot.
    if (lstat(host.c_str(), &info) != 0)
        return dos_detail::fail_bool(dos_detail::error_from_errno(errno, host));
    if (S_ISDIR(info.st_mode)) return dos_detail::fail_bool(dos_access_denied);
    // The host's unlink asks for write permission on the folder, not on the file, so the read-only
    // rule has to be applied here.
    if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR))
        return dos_detail::fail_bool(dos_access_denied);  // read-only, as DOS refuses
    if (dos_detail::io_fault_injected()) return false;
    if (unlink(host.c_str()) != 0)
        return dos_detail::fail_bool(dos_detail::error_from_errno(errno, host));
    dos_detail::set_error(dos_ok);
    return true;
}

bool dos_rename(const std::string& from, const std::string& to, RenameTarget target) {
    if (dos_is_device(from) || dos_is_device(to)) return dos_detail::fail_bool(dos_access_denied);
    const std::string host_from = dos_host_path(from);
    const std::string host_to = dos_host_path(to);
    struct stat info {};
    if (lstat(host_from.c_str(), &info) != 0)
        return dos_detail::fail_bool(dos_detail::error_from_errno(errno, host_from));
    // Here stat follows links, so a link to a folder is refused as a target like the folder
    // itself; a target that does not exist is fine.
    if (stat(host_to.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return dos_detail::fail_bool(dos_access_denied);
    if (dos_detail::io_fault_injected()) return false;
    if (target == RenameTarget::keep) {
        if (!rename_keeping_target(host_from, host_to)) {
            // Kept because the value is needed twice, for the test and for the translation.
            const int err = errno;
            return dos_detail::fail_bool(err == EEXIST ? dos_file_exists
                                                       : dos_detail::error_from_errno(err, host_to));
        }
        dos_detail::set_error(dos_ok);
        return true;
    }
    // rename(2) replaces the target in one step: readers see the old file or the new one.
    if (rename(host_from.c_str(), host_to.c_str()) != 0)
        return dos_detail::fail_bool(dos_detail::error_from_errno(errno, host_to));
    dos_detail::set_error(dos_ok);
    return true;
}

int64_t dos_file_size(const std::string& path) {
    const std::string host = dos_host_path(path);
    struct stat info {};
    if (stat(host.c_str(), &info) != 0)
        return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    // Only regular files have a size to report; a folder gives -1 with dos_access_denied, whereas
    // dos_attributes accepts it.
    if (!S_ISREG(info.st_mode)) return dos_detail::fail(dos_access_denied);
    dos_detail::set_error(dos_ok);
    return info.st_size;
}

int dos_attributes(const std::string& path) {
    const std::string host = dos_host_path(path);
    struct stat info {};
    if (stat(host.c_str(), &info) != 0)
        return dos_detail::fail(dos_detail::error_from_errno(errno, host));
    dos_detail::set_error(dos_ok);
    // The name goes along with the mode bits because a file's being hidden depends on its leading
    // dot, which stat does not tell.
    return dos_detail::attributes_of(info, dos_detail::base_name(host));
}

}  // namespace pc
