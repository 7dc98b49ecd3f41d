// Pictures: the built-in table, files read into the 5,270-byte buffer, the
// art's colours and placement, and a missing name.
#include "lib/picture/picture.h"

#include <fstream>
#include <string>

#include "platform/graph/graph.h"
#include "tests/unit/lib/window/screen_fixture.h"
#include "tests/unit/support/scratch_dir.h"

namespace zesta {
namespace {

struct PictureScreen : ScreenTest {
    ScratchFolder folder;
    std::string art_file(const std::string& name, const std::string& bytes) {
        const std::string path = folder.file(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
};

TEST_F(PictureScreen, BuiltInNamesMatchInAnyCase) {
    EXPECT_FALSE(picture_builtin("pointer.def").empty());
    EXPECT_EQ(picture_builtin("pointer.def"), picture_builtin("POINTER.DEF"));
    EXPECT_TRUE(picture_builtin("glove.def").empty());  // always read from disk
    Picture pointer = picture_load(100, 100, "pointer.def");
    EXPECT_EQ(pointer.width, 21);
    EXPECT_EQ(pointer.height, 16);
    ASSERT_TRUE(pointer.image);
    EXPECT_EQ(pointer.image->width, 21);
    EXPECT_EQ(pointer.image->height, 17);  // one row below the art
}

TEST_F(PictureScreen, TheArtsCharactersAndColours) {
    bgi::putpixel(12, 10, 4);
    std::string name = art_file("row.def",
                                "0F F\r\n\x1A"
                                "FFFF\n");
    Picture row = picture_load(10, 10, name);
    EXPECT_EQ(at(10, 10), 9);  // the art's black, on the swapped palette
    EXPECT_EQ(at(11, 10), 15);
    EXPECT_EQ(at(12, 10), 4);  // a blank leaves the pixel
    EXPECT_EQ(at(13, 10), 15);
    EXPECT_EQ(at(10, 11), 0);  // nothing after Ctrl-Z
    EXPECT_EQ(row.width, 4);
    EXPECT_EQ(row.height, 1);
    EXPECT_EQ(picture_art_colour('9'), 9);
    EXPECT_EQ(picture_art_colour('A'), 10);
    EXPECT_EQ(picture_art_colour('X' + 1), ('X' + 1 - 55) & 15);
}

// Only the art's own 0 and 9 trade places; a byte that reads as 16 or 25
// keeps its value, of which the screen shows the low four bits.
TEST_F(PictureScreen, OtherBytesAreNotSwappedLikeTheArtsZeroAndNine) {
    Picture row = picture_load(10, 10, art_file("odd.def", "GP\n"));
    EXPECT_EQ(at(10, 10), 0);  // 'G' reads as 16
    EXPECT_EQ(at(11, 10), 9);  // 'P' reads as 25
    EXPECT_EQ(row.width, 2);
}

TEST_F(PictureScreen, ANegativePlaceNamesTheRightAndBottomEdges) {
    std::string name = art_file("bar.def", std::string(21, 'F') + "\n");
    Picture bar = picture_load(-100, -60, name);
    EXPECT_EQ(bar.width, 21);
    EXPECT_EQ(count(15, 0, 0, 639, 479), 21);
    EXPECT_EQ(at(79, 59), 15);
    EXPECT_EQ(at(99, 59), 15);
    EXPECT_EQ(at(78, 59), 0);
}

TEST_F(PictureScreen, AFileIsReadNoFurtherThanTheBuffer) {
    std::string rows;
    while (rows.size() < 6000) rows += std::string(100, 'F') + "\n";
    Picture cut = picture_load(0, 0, art_file("big.def", rows));
    EXPECT_EQ(cut.height, static_cast<int>(picture_buffer_size / 101));
    EXPECT_EQ(cut.width, 100);
}

TEST_F(PictureScreen, AMissingNameDrawsNothing) {
    Picture none = picture_load(5, 5, folder.file("nothing.def"));
    EXPECT_EQ(none.width, 0);
    EXPECT_EQ(none.height, 0);
    EXPECT_FALSE(none.image);
    EXPECT_EQ(count(0, 0, 0, 639, 479), 640 * 480);
}

TEST_F(PictureScreen, ThemeEditorHasItsOwnTable) {
    start(Program::theme_editor, "");
    EXPECT_FALSE(picture_builtin("KEYHAND.DEF").empty());
    EXPECT_TRUE(picture_builtin("APPLE.DEF").empty());
}

}  // namespace
}  // namespace zesta
