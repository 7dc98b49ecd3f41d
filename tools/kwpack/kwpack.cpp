// kwpack: prepares and inspects packed text files.
//
//   kwpack pack IN OUT     packs the 7-bit text IN into OUT ("KW" form)
//   kwpack unpack IN OUT   writes the text of the packed file IN to OUT
//
// Bad input gets a message on stderr and exit status 1; OUT is written only
// when the whole input could be handled.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "lib/text/pack.h"
#include "lib/text/text_file.h"
#include "lib/text/unpack.h"
#include "platform/dos/dos.h"

namespace {

using zesta::PackStatus;

constexpr int64_t input_max_size = 4 * int64_t{zesta::text_file_max_length};

int fail(const char* format, const std::string& a, const std::string& b = "") {
    std::fprintf(stderr, "kwpack: ");
    std::fprintf(stderr, format, a.c_str(), b.c_str());
    std::fprintf(stderr, "\n");
    return 1;
}

bool read_input(const std::string& path, std::vector<uint8_t>& data) {
    int64_t size = pc::dos_file_size(path);
    if (size < 0) {
        fail("cannot read %s: %s", path, pc::dos_error_text(pc::dos_file_not_found));
        return false;
    }
    if (size > input_max_size) {
        fail("%s is too large (%s bytes)", path, std::to_string(size));
        return false;
    }
    int handle = pc::dos_open(path, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) {
        fail("cannot read %s: %s", path, pc::dos_error_text(pc::dos_last_error()));
        return false;
    }
    data.resize(static_cast<size_t>(size));
    size_t done = 0;
    while (done < data.size()) {
        int got =
            pc::dos_read(handle, data.data() + done, static_cast<uint32_t>(data.size() - done));
        if (got < 0) {
            fail("cannot read %s: %s", path, pc::dos_error_text(pc::dos_last_error()));
            pc::dos_close(handle);
            return false;
        }
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    data.resize(done);
    pc::dos_close(handle);
    return true;
}

// Writes the bytes through an open handle and closes it; the DOS error of
// the first thing that failed, or 0.
int write_all(int handle, const uint8_t* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        int put = pc::dos_write(handle, data + done, static_cast<uint32_t>(size - done));
        if (put <= 0) {
            const int error = pc::dos_last_error();
            pc::dos_close(handle);
            return error;
        }
        done += static_cast<size_t>(put);
    }
    return pc::dos_close(handle) == 0 ? 0 : pc::dos_last_error();
}

// The bytes go to a new file beside OUT, which replaces OUT only once all of
// them are on the disk: a full disk or a failed close leaves OUT as it was
// (even when OUT is the input) and no half-written file behind.
bool write_output(const std::string& path, const uint8_t* data, size_t size) {
    auto cannot_write = [&](int error) {
        fail("cannot write %s: %s", path, pc::dos_error_text(error));
        return false;
    };
    if (pc::dos_is_device(path)) {
        const int handle = pc::dos_create(path);
        if (handle < 0) return cannot_write(pc::dos_last_error());
        const int error = write_all(handle, data, size);
        return error == 0 ? true : cannot_write(error);
    }
    // What OUT itself refuses (a folder, a read-only file, a file held by
    // another program) is refused before anything is written.
    if (pc::dos_file_size(path) >= 0) {
        const int handle = pc::dos_open(path, pc::Access::write, pc::Share::deny_all);
        if (handle < 0) return cannot_write(pc::dos_last_error());
        pc::dos_close(handle);
    } else if (pc::dos_last_error() == pc::dos_access_denied) {
        return cannot_write(pc::dos_access_denied);
    }
    const size_t slash = path.find_last_of("/\\");
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
    std::string name;
    const int handle = pc::dos_create_unique(folder, name);
    if (handle < 0) return cannot_write(pc::dos_last_error());
    const std::string temporary =
        folder.empty() ? name : folder + (folder.back() == '/' ? "" : "/") + name;
    int error = write_all(handle, data, size);
    if (error == 0 && pc::dos_rename(temporary, path)) return true;
    if (error == 0) error = pc::dos_last_error();
    pc::dos_delete(temporary);
    return cannot_write(error);
}

int pack(const std::string& in, const std::string& out) {
    std::vector<uint8_t> text;
    if (!read_input(in, text)) return 1;
    zesta::PackResult result = zesta::pack_text(text.data(), text.size());
    switch (result.status) {
        case PackStatus::ok:
            break;
        case PackStatus::not_seven_bit: {
            char where[64];
            std::snprintf(where, sizeof where, "byte 0x%02X at offset %zu", text[result.offset],
                          result.offset);
            return fail("%s: %s cannot be packed (the packed form holds only characters 0 to 127)",
                        in, where);
        }
        case PackStatus::too_long:
            return fail("%s: %s bytes is longer than a text may be", in,
                        std::to_string(text.size()));
        case PackStatus::code_too_long:
            return fail("%s: the character at offset %s would need a code of 32 bits or more", in,
                        std::to_string(result.offset));
    }
    return write_output(out, result.file.data(), result.file.size()) ? 0 : 1;
}

int unpack(const std::string& in, const std::string& out) {
    std::vector<uint8_t> file;
    if (!read_input(in, file)) return 1;
    if (!zesta::packed_magic(file.data(), file.size())) {
        return fail("%s is not a packed file (it does not begin with \"KW\")", in);
    }
    // The loader reads such a file as plain text ("KWL: What I Know ...").
    if (!zesta::packed_header(file.data(), file.size(), file.size(),
                              zesta::text_file_max_length)) {
        return fail("%s is not a packed file (it begins with \"KW\" but has no packed header)",
                    in);
    }
    uint32_t length = zesta::packed_length(file.data());
    std::vector<uint8_t> text(length);
    zesta::UnpackModel model;
    zesta::unpack_reset(model, file.data() + zesta::packed_header_size,
                        file.size() - zesta::packed_header_size);
    for (uint32_t i = 0; i < length; ++i) {
        int c = zesta::unpack_char(model);
        if (c < 0) {
            std::string where = std::to_string(i) + " of " + std::to_string(length);
            const char* trouble = c == zesta::unpack_body_ended
                                      ? "%s is damaged: the packed body ends after %s characters"
                                      : "%s is damaged: code not found after %s characters";
            return fail(trouble, in, where);
        }
        text[i] = static_cast<uint8_t>(c);
    }
    return write_output(out, text.data(), text.size()) ? 0 : 1;
}

constexpr const char* usage =
    "usage: kwpack pack IN OUT     pack a 7-bit text into the \"KW\" form\n"
    "       kwpack unpack IN OUT   write the text of a packed file\n";

bool asks_for_help(const char* word) {
    return std::strcmp(word, "--help") == 0 || std::strcmp(word, "-h") == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "pack") == 0) return pack(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "unpack") == 0) return unpack(argv[2], argv[3]);
    if (argc == 2 && asks_for_help(argv[1])) {
        std::fputs(usage, stdout);
        return 0;
    }
    std::fputs(usage, stderr);
    return 1;
}
