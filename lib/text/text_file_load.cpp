// The file side of the loader: the directory search, the deny-none open and
// the read, then text_file_from_bytes; every failure ends the program as the
// programs expect of a file they cannot do without.
#include <new>

#include "lib/text/text_file.h"
#include "platform/console/console.h"
#include "platform/dos/dos.h"

namespace zesta {
namespace {

// A packed body is read whole; no sound body of a text within the length
// limit comes near this size.
constexpr uint32_t file_max_size = 4 * text_file_max_length;

// Reads up to size bytes; returns how many arrived (a file that shrank since
// the directory search gives fewer).
uint32_t read_all(int handle, uint8_t* buffer, uint32_t size) {
    uint32_t done = 0;
    while (done < size) {
        int got = pc::dos_read(handle, buffer + done, size - done);
        if (got <= 0) break;
        done += static_cast<uint32_t>(got);
    }
    return done;
}

}  // namespace

TextReadStatus text_file_read(TextFile& file, const std::string& path, std::string* bytes) {
    text_file_free(file);
    pc::FindData found;
    if (!pc::dos_find_first(path, 0, found)) return TextReadStatus::missing;
    if (found.size > file_max_size) return TextReadStatus::unreadable;
    int handle = pc::dos_open(path, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) return TextReadStatus::unreadable;
    std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[found.size + 1]);
    if (!data) {
        pc::dos_close(handle);
        return TextReadStatus::out_of_memory;
    }
    uint32_t size = read_all(handle, data.get(), found.size);
    pc::dos_close(handle);
    if (bytes != nullptr) bytes->assign(reinterpret_cast<const char*>(data.get()), size);
    switch (text_file_from_bytes(file, data.get(), size)) {
        case TextLoadStatus::ok:
            return TextReadStatus::ok;
        case TextLoadStatus::damaged:
            return TextReadStatus::damaged;
        case TextLoadStatus::code_not_found:
            return TextReadStatus::code_not_found;
        case TextLoadStatus::out_of_memory:
            break;
    }
    return TextReadStatus::out_of_memory;
}

TextFile& text_file_load(TextFile& file, const std::string& path) {
    switch (text_file_read(file, path)) {
        case TextReadStatus::ok:
            break;
        case TextReadStatus::missing:
        case TextReadStatus::unreadable:
        case TextReadStatus::damaged:
            file_trouble_exit(path);
        case TextReadStatus::code_not_found:
            pc::console_write("code not found");
            pc::dos_exit(1);
        case TextReadStatus::out_of_memory:
            pc::dos_exit(1);
    }
    return file;
}

std::unique_ptr<TextFile> text_file_load(const std::string& path) {
    std::unique_ptr<TextFile> file(new (std::nothrow) TextFile);
    if (file) text_file_load(*file, path);
    return file;
}

}  // namespace zesta
