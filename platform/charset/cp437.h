// The PC character set (code page 437) and its Unicode equivalents.
//
// Every text the programs hold is in code page 437 bytes, as a DOS station
// held it. Text crosses into Unicode only at the edges: typed characters and
// UTF-8 files come in, the print spooler, the terminal and speech go out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The character that byte stands for in text: bytes below 0x80 are ASCII
// (control characters stay control characters).
char32_t cp437_to_unicode(unsigned char byte);

// The picture the byte's glyph shows: as cp437_to_unicode, but the control
// bytes 0x01-0x1F and 0x7F give their glyphs (smileys, arrows, the house).
char32_t cp437_glyph_unicode(unsigned char byte);

// The byte for a character, or -1 when code page 437 has none.
int unicode_to_cp437(char32_t code_point);

// Text in code page 437 bytes as UTF-8.
std::string cp437_to_utf8(std::string_view text);

// UTF-8 text as code page 437 bytes; a character without a byte becomes
// `replacement`. The input must be valid UTF-8 (see utf8_valid); an invalid
// sequence also gives `replacement`, one for each byte it spans.
std::string utf8_to_cp437(std::string_view text, char replacement = '?');

// Whether the text is well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool utf8_valid(std::string_view text);

// Whether the text holds a byte of 0x80 or above (a multi-byte sequence
// when it is valid UTF-8).
bool has_upper_half(std::string_view text);

// Decodes one UTF-8 sequence at text[at]; returns its length (1 to 4) and
// sets code_point, or returns 0 for an invalid or cut-off sequence.
std::size_t utf8_decode(std::string_view text, std::size_t at, char32_t& code_point);

// Appends a code point as UTF-8.
void utf8_append(std::string& out, char32_t code_point);

// Upper case as DOS did it for code page 437: ASCII letters and the accented
// letters that have a capital in the set ("é" 0x82 and "É" 0x90).
unsigned char cp437_upper(unsigned char byte);

// The small letter of a capital, as cp437_upper's other way ("É" 0x90 gives
// "é" 0x82).
unsigned char cp437_lower(unsigned char byte);

// Whether the byte is a letter of code page 437 (ASCII or accented).
bool cp437_is_letter(unsigned char byte);

}  // namespace pc
