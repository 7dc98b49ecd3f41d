// The built-in pictures and the lesson's glove: every picture at the size
// its table gives, measured as the loader measures it, in valid bytes only,
// within the loader's buffer, ended by its Ctrl-Z.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "art/picture_data.h"
#include "lib/picture/picture.h"

namespace {

struct Expected {
    const char* name;
    int width;
    int height;
};

// writer's table, in its order
constexpr Expected writer_pictures[] = {
    {"COPYRIGH.DEF", 10, 10}, {"WATMELON.DEF", 78, 27}, {"TULIP.DEF", 59, 26},
    {"TRUMPET.DEF", 63, 25},  {"TRAILER.DEF", 79, 25},  {"STRAWBE.DEF", 37, 26},
    {"START.DEF", 36, 35},    {"SNOWMAN.DEF", 41, 26},  {"SHIP.DEF", 60, 25},
    {"RAINBOW.DEF", 56, 25},  {"QUESTION.DEF", 18, 24}, {"PUP.DEF", 45, 25},
    {"PUMPKIN.DEF", 45, 25},  {"POINTER.DEF", 21, 16},  {"PALM.DEF", 51, 25},
    {"OWL.DEF", 46, 27},      {"NOTEBOOK.DEF", 41, 36}, {"NEST.DEF", 61, 27},
    {"MIXER.DEF", 55, 25},    {"LIGHT.DEF", 26, 24},    {"KITTEN.DEF", 49, 27},
    {"KEYHAND.DEF", 19, 9},   {"KEYBOARD.DEF", 49, 15}, {"KEY.DEF", 53, 21},
    {"ICECREAM.DEF", 34, 25}, {"HOURGLAS.DEF", 19, 19}, {"HAT.DEF", 48, 25},
    {"GINGERM.DEF", 41, 27},  {"FLOWER.DEF", 42, 26},   {"DRUM.DEF", 80, 26},
    {"CROWN.DEF", 56, 22},    {"CLOSEDBK.DEF", 46, 15}, {"CLEAR.DEF", 21, 16},
    {"CHICK.DEF", 60, 27},    {"BUTTERFL.DEF", 51, 26}, {"BOOK.DEF", 49, 15},
    {"BLOWFISH.DEF", 79, 28}, {"APPLE.DEF", 55, 26},
};

// zq-te's table: its own copyright sign, then writer's art
constexpr Expected theme_editor_pictures[] = {
    {"COPYRIGH.DEF", 9, 9},   {"KEYHAND.DEF", 19, 9},   {"KEYBOARD.DEF", 49, 15},
    {"HOURGLAS.DEF", 19, 19}, {"QUESTION.DEF", 18, 24}, {"POINTER.DEF", 21, 16},
    {"CLEAR.DEF", 21, 16},
};

// The praise boxes draw these; each must be built in.
constexpr const char* reward_pictures[] = {
    "APPLE.DEF",   "BLOWFISH.DEF", "BUTTERFL.DEF", "CHICK.DEF",    "CROWN.DEF",   "DRUM.DEF",
    "FLOWER.DEF",  "GINGERM.DEF",  "HAT.DEF",      "ICECREAM.DEF", "KEY.DEF",     "KITTEN.DEF",
    "LIGHT.DEF",   "MIXER.DEF",    "NEST.DEF",     "OWL.DEF",      "PALM.DEF",    "PUP.DEF",
    "PUMPKIN.DEF", "RAINBOW.DEF",  "SHIP.DEF",     "SNOWMAN.DEF",  "TRAILER.DEF", "TRUMPET.DEF",
    "TULIP.DEF",   "STRAWBE.DEF",  "WATMELON.DEF",
};

std::string_view art_of(const zesta::BuiltinPicture& picture) {
    return {reinterpret_cast<const char*>(picture.data), picture.size};
}

// Only the bytes the format gives a meaning to, ended by one Ctrl-Z; a CR
// only before its LF (a DOS line end), and every row ended.
std::string art_fault(std::string_view art) {
    if (art.empty() || art.back() != '\x1a') return "no Ctrl-Z at the end";
    if (art.size() > zesta::picture_buffer_size) return "longer than the picture buffer";
    std::string_view body = art.substr(0, art.size() - 1);
    if (!body.empty() && body.back() != '\n') return "the last row has no line end";
    for (size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        bool colour = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || c == 'X';
        if (c == '\r' && (i + 1 == body.size() || body[i + 1] != '\n')) return "a CR without LF";
        if (!colour && c != ' ' && c != '\r' && c != '\n') {
            return "byte " + std::to_string(static_cast<unsigned char>(c)) + " at " +
                   std::to_string(i);
        }
    }
    return "";
}

void expect_table(const zesta::BuiltinPicture* table, int count, const Expected* expected,
                  int expected_count) {
    ASSERT_EQ(count, expected_count);
    for (int i = 0; i < count; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_STREQ(table[i].name, expected[i].name);
        zesta::PictureSize size = zesta::picture_measure(art_of(table[i]));
        EXPECT_EQ(size.width, expected[i].width);
        EXPECT_EQ(size.height, expected[i].height);
        EXPECT_EQ(art_fault(art_of(table[i])), "");
    }
}

TEST(BuiltinPictures, WriterTableHoldsEveryPictureAtItsSize) {
    expect_table(zesta::writer_picture_table, zesta::writer_picture_count, writer_pictures,
                 static_cast<int>(std::size(writer_pictures)));
}

TEST(BuiltinPictures, ThemeEditorTableHoldsItsOwnCopyrightSign) {
    expect_table(zesta::theme_editor_picture_table, zesta::theme_editor_picture_count,
                 theme_editor_pictures, static_cast<int>(std::size(theme_editor_pictures)));
    // The shared pictures are writer's art, byte for byte; the copyright
    // sign is a drawing of its own.
    for (int i = 0; i < zesta::theme_editor_picture_count; ++i) {
        std::string_view name = zesta::theme_editor_picture_table[i].name;
        std::string_view art = art_of(zesta::theme_editor_picture_table[i]);
        if (name == "COPYRIGH.DEF") {
            EXPECT_NE(art, zesta::picture_builtin(name));
        } else {
            EXPECT_EQ(art, zesta::picture_builtin(name)) << name;
        }
    }
}

TEST(BuiltinPictures, EveryRewardPictureIsBuiltIn) {
    for (const char* name : reward_pictures) {
        EXPECT_FALSE(zesta::picture_builtin(name).empty()) << name;
    }
}

TEST(BuiltinPictures, ClearBlockCoversThePointerInBlue) {
    std::string_view clear = zesta::picture_builtin("CLEAR.DEF");
    ASSERT_FALSE(clear.empty());
    for (char c : clear) {
        if (c != '\r' && c != '\n' && c != '\x1a') {
            ASSERT_EQ(c, '1');
        }
    }
}

TEST(LessonGlove, IsReadableFromTheLessonFolder) {
    std::filesystem::path path =
        std::filesystem::path(ZESTA_SOURCE_DIR) / "lessons" / "demo" / "glove.def";
    std::ifstream in(path, std::ios::binary);
    std::string art(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(art_fault(art), "");
    zesta::PictureSize size = zesta::picture_measure(art);
    // the title screen places it 64 pixels from the right edge
    EXPECT_EQ(size.width, 60);
    EXPECT_EQ(size.height, 40);
    // The slide puts the captured glove 4 pixels further left each frame;
    // its transparent right columns (captured as background) wipe the trail.
    size_t row_start = 0;
    for (size_t end = art.find('\n'); end != std::string::npos; end = art.find('\n', row_start)) {
        std::string row = art.substr(row_start, end - row_start);
        if (!row.empty() && row.back() == '\r') row.pop_back();
        ASSERT_EQ(row.size(), 60u);
        EXPECT_EQ(row.substr(56), "    ") << "row " << row;
        row_start = end + 1;
    }
}

}  // namespace
