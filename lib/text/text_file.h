#pragma once
// Text files loaded whole: every text that the programs read as a whole
// (configuration files, the title file, the lesson script, theme files) goes
// through text_file_load. A file is packed when it begins with a whole packed
// header (unpack.h: the magic "KW", a length in range and a body that fits
// it), else plain, "KW" at its start or not. The text sits in one block followed by a NUL; every
// CR up to the first NUL the text holds has become a NUL, so a line is the
// NUL-terminated run from a line start, and each later line starts after an
// LF. The caller reads `line` directly and steps it forwards and backwards.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zesta {

struct TextFile {
    char* text = nullptr;           // the text, then a NUL and an LF; CRs turned into NULs
    uint32_t length = 0;            // bytes of text (the unpacked length of a packed file)
    char* line = nullptr;           // the current line, or none
    std::unique_ptr<char[]> block;  // owns text
};

// Texts are loaded up to this length; a longer (or longer-claimed) text is a
// damaged file.
constexpr uint32_t text_file_max_length = 16u << 20;

enum class TextLoadStatus {
    ok,
    damaged,         // a text over the limit, a cut-off header or body
    code_not_found,  // the packed body holds a bit pattern of no character
    out_of_memory,
};

// Builds the text from a file's whole content, plain or packed: the part of
// the loader that does no file access and never ends the program.
TextLoadStatus text_file_from_bytes(TextFile& file, const uint8_t* data, size_t size);

// Whether the loader reads a plain file's content as UTF-8 (it begins with
// the byte-order mark, or is valid UTF-8 holding a multi-byte sequence).
bool plain_file_is_utf8(std::string_view file_bytes);

// Loads the named file (found among normal and read-only files, opened
// deny-none) into the record and sets `line` to its start. Does not return
// when the file is missing, cannot be opened or is damaged
// (file_trouble_exit), nor on a bad packed code ("code not found", status 1)
// or when memory for the text is short (status 1, no message).
TextFile& text_file_load(TextFile& file, const std::string& path);
// As above into a new record; none when the record itself cannot be had.
std::unique_ptr<TextFile> text_file_load(const std::string& path);

// What reading a file found, for a reader that goes on (the lesson checker).
enum class TextReadStatus {
    ok,
    missing,      // no such normal or read-only file
    unreadable,   // it cannot be opened, or it is too big to be a text
    damaged,      // as text_file_from_bytes says
    code_not_found,
    out_of_memory,
};
// Reads the file as text_file_load does, but returns what it found instead
// of ending the program. The file's bytes go to `bytes` when it is given.
TextReadStatus text_file_read(TextFile& file, const std::string& path,
                              std::string* bytes = nullptr);

// Steps to the start of the next line and returns it; none (and `line` none)
// when `line` is none or outside the text, or no LF follows it. After a text
// that ends in CR LF the last line is the empty one at its very end.
char* text_file_next_line(TextFile& file);
// Steps to the start of the line before the one `line` is in (the first line
// stays); none when `line` is none or outside the text.
char* text_file_prev_line(TextFile& file);
// Sets `line` to the start of the text and returns it.
char* text_file_rewind(TextFile& file);
// Releases the text; the record is empty afterwards.
void text_file_free(TextFile& file);

// A configuration file's first line (PRINTER.CFG, wp.cfg), up to its first
// CR or LF; "" for an empty record.
std::string text_file_first_line(const TextFile& file);
// The first line as the name of a file or device (PRINTER.CFG): without the
// blanks and tabs before and after it, which DOS takes as no part of a name.
std::string text_file_first_name(const TextFile& file);

// The 1-based number of the line that holds position (0 when outside).
int text_file_line_number(const TextFile& file, const char* position);

// Ends the program because a file it must have cannot be used: clears the
// graphics screen, writes the program's "Trouble with file" text, waits for a
// key and exits with status 1.
[[noreturn]] void file_trouble_exit(const std::string& name);

}  // namespace zesta
