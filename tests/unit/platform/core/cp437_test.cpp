/*
 * Checks the conversion between code page 437 bytes, Unicode and UTF-8, and the letter rules built
 * on that character set. Full sweeps over the byte values establish the general rules, such as the
 * round trip, and small tables pin down particular characters. Two readings of the low bytes are
 * kept apart: as text they are control characters, as glyphs they are pictures. The tests share no
 * state and can run in any order.
 */
#include "platform/charset/cp437.h"
#include "platform/dos/dos.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp437, EveryByteRoundTripsThroughUnicode) {
    for (int byte = 0; byte < 256; ++byte) {
        const char32_t cp = pc::cp437_to_unicode(static_cast<unsigned char>(byte));
        EXPECT_EQ(pc::unicode_to_cp437(cp), byte) << "byte " << byte;
        // Built with a length, so that byte 0 also gives a string of one character.
        const std::string one(1, char(byte));
        EXPECT_EQ(pc::utf8_to_cp437(pc::cp437_to_utf8(one)), one) << "byte " << byte;
        EXPECT_TRUE(pc::utf8_valid(pc::cp437_to_utf8(one)));
    }
}

// Starting b after a compares each pair once. A byte pair sharing a character could not both
// survive the way back from Unicode.
TEST(Cp437, UpperHalfIsOneToOne) {
    for (int a = 0x80; a < 256; ++a)
        for (int b = a + 1; b < 256; ++b)
            ASSERT_NE(pc::cp437_to_unicode(a), pc::cp437_to_unicode(b)) << a << " " << b;
}

TEST(Cp437, KnownCharacters) {
    struct Case {
        unsigned char byte;
        const char* utf8;
    } cases[] = {{0x82, "\xC3\xA9"},       // é
                 {0x9C, "\xC2\xA3"},       // £
                 {0xE1, "\xC3\x9F"},       // ß
                 {0xA4, "\xC3\xB1"},       // ñ
                 {0xC9, "\xE2\x95\x94"},   // ╔
                 {0xFF, "\xC2\xA0"}};      // no-break space
    for (const Case& c : cases) {
        EXPECT_EQ(pc::cp437_to_utf8(std::string(1, char(c.byte))), c.utf8);
        EXPECT_EQ(pc::utf8_to_cp437(c.utf8), std::string(1, char(c.byte)));
    }
    EXPECT_EQ(pc::utf8_to_cp437("Jos\xC3\xA9"), "Jos\x82");
}

// Byte 1 drawn on the screen is a face, U+263A, but in text a byte such as 10 must stay the
// control character it is.
TEST(Cp437, GlyphsOfControlBytes) {
    EXPECT_EQ(pc::cp437_glyph_unicode(1), char32_t(0x263A));
    EXPECT_EQ(pc::cp437_glyph_unicode(31), char32_t(0x25BC));
    EXPECT_EQ(pc::cp437_glyph_unicode(0x7F), char32_t(0x2302));
    EXPECT_EQ(pc::cp437_to_unicode(10), char32_t(10));
}

TEST(Cp437, CharactersWithoutAByteBecomeTheReplacement) {
    EXPECT_EQ(pc::unicode_to_cp437(0x20AC), -1);  // €
    EXPECT_EQ(pc::utf8_to_cp437("5 \xE2\x82\xAC"), "5 ?");
    // The four UTF-8 bytes form one character and so give one question mark, not four.
    EXPECT_EQ(pc::utf8_to_cp437("\xF0\x9F\x98\x80!"), "?!");
}

// The refused texts are a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate and a value above U+10FFFF.
TEST(Cp437, Utf8Validity) {
    struct Case {
        const char* text;
        bool valid;
    } cases[] = {{"plain", true},           {"Caf\xC3\xA9", true},   {"Caf\x82", false},
                 {"\xC3", false},           {"\xC0\xAF", false},     {"\xED\xA0\x80", false},
                 {"\xF4\x90\x80\x80", false}, {"\xE2\x82\xAC", true}};
    for (const Case& c : cases) EXPECT_EQ(pc::utf8_valid(c.text), c.valid) << c.text;
}

// Wherever the one byte of the upper half stands, inside the eight-byte
// steps or in the tail after them.
TEST(Cp437, UpperHalfFoundAnywhere) {
    EXPECT_FALSE(pc::has_upper_half(""));
    // 0x7F is the highest byte of the lower half and must not be counted.
    EXPECT_FALSE(pc::has_upper_half(std::string(21, '\x7F')));
    // A length of 21 gives two steps of eight and a tail of five, so the marked byte visits each
    // position of both.
    for (std::size_t at = 0; at < 21; ++at) {
        std::string text(21, 'a');
        text[at] = '\x80';
        EXPECT_TRUE(pc::has_upper_half(text)) << at;
        // The view ends just before the marked byte, which still follows in memory; reading past
        // the view's end would find it.
        EXPECT_FALSE(pc::has_upper_half(std::string_view(text).substr(0, at))) << at;
    }
}

TEST(Cp437, DosCaseFolding) {
    EXPECT_EQ(pc::cp437_upper('a'), 'A');
    EXPECT_EQ(pc::cp437_upper(0x82), 0x90);  // é É
    EXPECT_EQ(pc::cp437_upper(0x89), 0x89);  // ë has no capital in the set
    EXPECT_EQ(pc::cp437_upper(0xA4), 0xA5);  // ñ Ñ
    EXPECT_EQ(pc::cp437_upper(0x90), 0x90);
    // Lowering a byte first must not change its capital, including for bytes that have no other
    // case.
    for (int c = 0; c < 256; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_EQ(pc::cp437_upper(pc::cp437_lower(byte)), pc::cp437_upper(byte)) << c;
    }
    EXPECT_EQ(pc::cp437_lower('Q'), 'q');
    EXPECT_EQ(pc::cp437_lower(0x90), 0x82);  // É é
    EXPECT_EQ(pc::cp437_lower(0x80), 0x87);  // Ç ç
    EXPECT_EQ(pc::cp437_lower(0x82), 0x82);
    // The literals are split because a following a or A would otherwise be read as another digit
    // of the hex escape.
    EXPECT_TRUE(pc::dos_equal_ignoring_case("Jos\x82 Pe\xA4" "a", "JOS\x90 PE\xA5" "A"));
    // Accents are not dropped: 0x89 has no capital in the set, so it does not match a plain E.
    EXPECT_FALSE(pc::dos_equal_ignoring_case("Zo\x89", "ZOE"));
    EXPECT_TRUE(pc::cp437_is_letter(0x82));
    EXPECT_FALSE(pc::cp437_is_letter(0x9C));
}

}  // namespace
