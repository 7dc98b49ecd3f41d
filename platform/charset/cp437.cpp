/*
 * Translates text between code page 437 bytes and UTF-8, one character at a time by way of Unicode
 * code points. Bytes below 0x80 map to themselves, and one table serves the upper half both ways:
 * indexed going out, searched coming in. utf8_decode alone decides what is well formed; validation
 * and conversion both step through the text by the length it returns. Letter case and letter tests
 * work on the bytes directly. The tables are constant and no state is kept between calls.
 */
#include "platform/charset/cp437.h"

#include <array>
#include <cstring>

namespace pc {
namespace {

// Glyphs of 0x00-0x1F and 0x7F.
constexpr std::array<char32_t, 32> control_glyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Entry i belongs to byte 0x80 + i, so the order is the mapping, and unicode_to_cp437 turns a
// found index back into a byte.
constexpr std::array<char32_t, 128> upper_half = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// The lower-case letters of the upper half and the capital DOS gave each
// (those without a capital in the set, like "á", stay as they are).
struct CasePair {
    unsigned char lower;
    unsigned char upper;
};
constexpr std::array<CasePair, 8> case_pairs = {{
    {0x81, 0x9A},  // ü Ü
    {0x82, 0x90},  // é É
    {0x84, 0x8E},  // ä Ä
    {0x86, 0x8F},  // å Å
    {0x87, 0x80},  // ç Ç
    {0x91, 0x92},  // æ Æ
    {0x94, 0x99},  // ö Ö
    {0xA4, 0xA5},  // ñ Ñ
}};

}  // namespace

char32_t cp437_to_unicode(unsigned char byte) {
    return byte < 0x80 ? char32_t(byte) : upper_half[byte - 0x80];
}

char32_t cp437_glyph_unicode(unsigned char byte) {
    // Byte 0 gives a space, the table's first entry.
    if (byte < 0x20) return control_glyphs[byte];
    if (byte == 0x7F) return 0x2302;
    return cp437_to_unicode(byte);
}

// The control glyphs are not searched: U+263A gives -1 although byte 0x01 shows it.
int unicode_to_cp437(char32_t code_point) {
    if (code_point < 0x80) return int(code_point);
    for (std::size_t i = 0; i < upper_half.size(); ++i)
        if (upper_half[i] == code_point) return int(0x80 + i);
    return -1;
}

std::string cp437_to_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) utf8_append(out, cp437_to_unicode(static_cast<unsigned char>(c)));
    return out;
}

// The lead byte sets the length, the first payload bits and the least value allowed at that
// length; each following byte adds six bits. C3 A9 starts with 3, then 3 << 6 | 0x29 gives 0xE9.
// code_point is left alone when the result is 0.
std::size_t utf8_decode(std::string_view text, std::size_t at, char32_t& code_point) {
    if (at >= text.size()) return 0;
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        code_point = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        // A continuation byte (0x80 to 0xBF) cannot start a sequence, nor can 0xF8 and above.
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        value = (value << 6) | (next & 0x3F);
    }
    // The least value refuses overlong forms: C0 80 would decode to 0, which is below 0x80.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    code_point = value;
    return length;
}

void utf8_append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // 0xE9 becomes C3 A9: the top bits go into the lead byte, the low six into the next.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

bool utf8_valid(std::string_view text) {
    char32_t ignored = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = utf8_decode(text, at, ignored);
        // Stopping here also keeps the loop finite, as a length of 0 would never advance the
        // position.
        if (length == 0) return false;
        at += length;
    }
    return true;
}

// Eight bytes at a time: every text a program loads passes through here.
bool has_upper_half(std::string_view text) {
    constexpr std::uint64_t high_bits = 0x8080808080808080u;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t eight;
        // memcpy reads the eight bytes at whatever alignment the text has. The mask tests the top
        // bit of each, so byte order does not matter.
        std::memcpy(&eight, text.data() + at, sizeof eight);
        if ((eight & high_bits) != 0) return true;
    }
    for (; at < text.size(); ++at)
        if (static_cast<unsigned char>(text[at]) >= 0x80) return true;
    return false;
}

std::string utf8_to_cp437(std::string_view text, char replacement) {
    std::string out;
    // Each step takes at least one byte and adds exactly one, so the output never outgrows this.
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t cp = 0;
        const std::size_t length = utf8_decode(text, at, cp);
        if (length == 0) {
            out += replacement;
            // Skips one byte only, so decoding resumes at the next possible start: a cut-off E2 82
            // at the end gives two replacements, while a whole U+20AC, which has no byte, gives
            // one.
            ++at;
            continue;
        }
        const int byte = unicode_to_cp437(cp);
        out += byte < 0 ? replacement : char(byte);
        at += length;
    }
    return out;
}

unsigned char cp437_upper(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return byte - 'a' + 'A';
    for (const CasePair& pair : case_pairs)
        if (pair.lower == byte) return pair.upper;
    return byte;
}

unsigned char cp437_lower(unsigned char byte) {
    if (byte >= 'A' && byte <= 'Z') return byte - 'A' + 'a';
    for (const CasePair& pair : case_pairs)
        if (pair.upper == byte) return pair.lower;
    return byte;
}

bool cp437_is_letter(unsigned char byte) {
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z')) return true;
    // The ranges leave out the currency signs 0x9B to 0x9F and the ordinals 0xA6 and 0xA7; 0xE1 is
    // the sharp s, a letter without a case pair.
    return (byte >= 0x80 && byte <= 0x9A) || (byte >= 0xA0 && byte <= 0xA5) || byte == 0xE1;
}

}  // namespace pc
