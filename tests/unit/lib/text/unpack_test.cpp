// The packed form both ways: the decoder against hand-made bodies, the packer
// against the decoder on lesson texts and on random 7-bit texts.
#include "lib/text/unpack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "lib/text/pack.h"
#include "lib/text/text_file.h"

namespace zesta {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes packed(uint32_t length, const Bytes& body) {
    Bytes file;
    file.reserve(6 + body.size());
    for (uint32_t part : {uint32_t{'K'}, uint32_t{'W'}, length, length >> 8, length >> 16, length >> 24})
        file.push_back(static_cast<uint8_t>(part));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

Bytes bytes_of(const std::string& text) { return Bytes(text.begin(), text.end()); }

// The text as loaded; its CRs have become NULs.
std::string loaded(const Bytes& file, TextLoadStatus expected = TextLoadStatus::ok) {
    TextFile text;
    EXPECT_EQ(text_file_from_bytes(text, file.data(), file.size()), expected);
    if (text.text == nullptr) return "";
    EXPECT_EQ(text.text[text.length], '\0');
    return std::string(text.text, text.length);
}

// The packed file's text as it was packed.
std::string decoded(const Bytes& file) {
    if (file.size() < packed_header_size || !packed_magic(file.data(), file.size())) {
        ADD_FAILURE() << "not a packed file";
        return "";
    }
    std::string text(packed_length(file.data()), '\0');
    EXPECT_EQ(unpack_body(file.data() + packed_header_size, file.size() - packed_header_size,
                          text.data(), static_cast<uint32_t>(text.size())),
              0);
    return text;
}

TEST(Unpack, WorkedExamplePacksAndDecodes) {
    Bytes abc = packed(3, {0xC3, 0x8F, 0x8C});
    PackResult result = pack_text(bytes_of("abc").data(), 3);
    ASSERT_EQ(result.status, PackStatus::ok);
    EXPECT_EQ(result.file, abc);
    EXPECT_EQ(decoded(abc), "abc");
}

TEST(Unpack, FirstCharacterCostsSevenBitsAndLastRankEight) {
    EXPECT_EQ(decoded(packed(1, {0xFE})), "\x7f");
    EXPECT_EQ(decoded(packed(1, {0x00})), std::string(1, '\0'));
    EXPECT_EQ(decoded(packed(1, {0xC2})), "a");  // 1100001 and one spare bit
    loaded(packed(1, {0xFF}), TextLoadStatus::code_not_found);
    EXPECT_EQ(pack_text(bytes_of("\x7f").data(), 1).file, packed(1, {0xFE}));
}

TEST(Unpack, DamagedHeadsAndBodies) {
    struct Case {
        const char* what;
        Bytes file;
        TextLoadStatus status;
    };
    // A header that fits its body is packed, and a body that ends before
    // the text is damaged.
    const Case cases[] = {
        {"empty text reads no bits", packed(0, {}), TextLoadStatus::ok},
        {"body ends before the text", packed(3, {0xC3, 0x8F}), TextLoadStatus::damaged},
        {"body of the fewest bits ends early", packed(9, {0xC3, 0x8F}),
         TextLoadStatus::damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TextFile text;
        EXPECT_EQ(text_file_from_bytes(text, c.file.data(), c.file.size()), c.status);
        if (c.status != TextLoadStatus::ok) {
            EXPECT_EQ(text.text, nullptr);
        }
    }
}

TEST(Unpack, EmptyPackedTextIsOneEmptyLine) {
    Bytes file = packed(0, {});
    TextFile text;
    ASSERT_EQ(text_file_from_bytes(text, file.data(), file.size()), TextLoadStatus::ok);
    EXPECT_EQ(text.length, 0u);
    EXPECT_STREQ(text.line, "");
    EXPECT_EQ(text_file_next_line(text), nullptr);
}

TEST(Unpack, FilesNotStartingWithTheMagicArePlain) {
    for (std::string plain : {"", "K", "KX", "kw lower case", "WK hello", "K W"}) {
        EXPECT_EQ(loaded(bytes_of(plain)), plain);
    }
    EXPECT_EQ(loaded(bytes_of("K\r\nW")), std::string("K\0\nW", 4));
}

// "KW" and no packed header after it: a classroom title, or a header whose
// length is out of range or does not fit the body, reads as the plain text
// it is.
TEST(Unpack, TitlesBeginningWithKwArePlain) {
    for (std::string plain :
         {"KWL: What I Know About Aardvarks\r\n?Tell what you know.\r\n",
          "KWANZAA Traditions\r\n?help\r\n", "KW", "KW\x03", "KW ok"}) {
        SCOPED_TRACE(plain);
        std::string expected = plain;
        for (char& c : expected) c = c == '\r' ? '\0' : c;
        EXPECT_EQ(loaded(bytes_of(plain)), expected);
    }
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"no body for one character", packed(1, {})},
        {"length just over the limit", packed(text_file_max_length + 1, {0xC3})},
        {"length where U + 3 wraps", packed(0xFFFFFFFE, {0xC3})},
        {"length 65,533 with a short body", packed(65533, {0xC3, 0x8F, 0x8C})},
        {"body far longer than any codes of its length", packed(1, Bytes(40, 0xC3))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(packed_header(c.file.data(), c.file.size(), c.file.size(),
                                   text_file_max_length));
        TextFile text;
        ASSERT_EQ(text_file_from_bytes(text, c.file.data(), c.file.size()), TextLoadStatus::ok);
        EXPECT_EQ(std::string(text.text, 2), "KW");
    }
    const Bytes abc = packed(3, {0xC3, 0x8F, 0x8C});
    EXPECT_TRUE(packed_header(abc.data(), abc.size(), abc.size(), text_file_max_length));
    EXPECT_FALSE(packed_header(abc.data(), abc.size(), abc.size(), 2)) << "over the caller's limit";
    EXPECT_FALSE(packed_header(abc.data(), 5, abc.size(), text_file_max_length))
        << "the head read must hold the length";
}

TEST(Pack, RefusesBytesAboveSevenBits) {
    Bytes text = bytes_of("fine\x80");
    PackResult result = pack_text(text.data(), text.size());
    EXPECT_EQ(result.status, PackStatus::not_seven_bit);
    EXPECT_EQ(result.offset, 4u);
}

void expect_round_trip(const std::string& text) {
    PackResult result = pack_text(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_EQ(result.status, PackStatus::ok);
    // Compared whole, as a dump of a long random text says nothing.
    ASSERT_TRUE(decoded(result.file) == text) << text.size() << " characters";
    TextFile file;
    ASSERT_EQ(text_file_from_bytes(file, result.file.data(), result.file.size()),
              TextLoadStatus::ok);
    // Each LF without a CR before it reads as CR LF.
    std::size_t lone_line_feeds = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        lone_line_feeds += text[i] == '\n' && (i == 0 || text[i - 1] != '\r');
    ASSERT_EQ(file.length, text.size() + lone_line_feeds);
}

TEST(Pack, RoundTripsRandomTexts) {
    std::mt19937 random(20261231);
    for (int n = 0; n < 300; ++n) {
        // Mostly short texts, every tenth up to 100 KB; alphabets from two
        // characters to all 128, so that skewed and flat counts both occur.
        size_t length = n % 10 == 0 ? random() % 100001 : random() % 2000;
        int alphabet = 2 + static_cast<int>(random() % 127);
        std::string text(length, '\0');
        for (char& c : text) c = static_cast<char>(random() % alphabet);
        SCOPED_TRACE(n);
        expect_round_trip(text);
    }
}

TEST(Pack, RoundTripsPastTheCountLimit) {
    // 70,000 of one character push its count past 65,535, so the counts rescale.
    expect_round_trip(std::string(70000, 'e') + "xyz" + std::string(70000, 'q'));
}

TEST(Pack, RoundTripsEveryLessonText) {
    std::filesystem::path lessons = ZESTA_SOURCE_DIR "/lessons";
    if (!std::filesystem::exists(lessons)) GTEST_SKIP() << "no lessons folder";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(lessons)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Bytes raw = bytes_of(text);
        SCOPED_TRACE(entry.path().string());
        if (packed_magic(raw.data(), raw.size())) {
            // A packed lesson file packs again to the same bytes.
            std::string plain = decoded(raw);
            PackResult again =
                pack_text(reinterpret_cast<const uint8_t*>(plain.data()), plain.size());
            EXPECT_EQ(again.file, raw);
            continue;
        }
        if (!std::all_of(raw.begin(), raw.end(), [](uint8_t b) { return b < 128; })) continue;
        expect_round_trip(text);
    }
}

}  // namespace
}  // namespace zesta
