/*
 * Sends one three-line paragraph through output_write_text in three formats and compares the file
 * byte for byte, and checks the date line by itself. The fixture puts the paragraph in a window;
 * each writing test passes the table, the handle and a path in a scratch folder. The date comes
 * from the clock fixed by ZESTA_NOW and the name from output_set_name_text, so both have to be set
 * before the write.
 */
#include "lib/output/output.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "lib/window/window.h"
#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace zesta {
namespace {

// Fixes the date line before the clock starts.
const bool fixed_now = [] { return setenv("ZESTA_NOW", "2026-03-02T09:30:00", 1) == 0; }();

const std::string date = "Mon Mar  2 09:30:00 2026";
const std::string crlf = "\r\n";
// Each line fills the 60 columns that SetUp gives the window; a different letter for each shows a
// lost or swapped line.
const std::string line1(60, 'a'), line2(60, 'b'), line3 = std::string(59, 'c') + ".";

class OutputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fixed_now);
        path = folder.file("PARA.TXT");
        // The paragraph as the output screen's wrap leaves it: NUL-separated
        // lines (a run of NULs where the wrap took blanks out), NUL, LF.
        paragraph = line1 + '\0' + line2 + std::string(2, '\0') + line3 + '\0' + '\n';
        handle = window_open(table);
        window_add_text(table, handle, paragraph.data());
        table.window(handle)->width = 60;
        output_set_name_text("Ann Lee");
    }
    void TearDown() override {
        window_table_destroy(table);
    }
    std::string contents() {
        // Binary mode keeps CR LF as two characters, which the comparisons count on.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    ScratchFolder folder;
    std::string path, paragraph;
    WindowTable table;
    WindowHandle handle = 0;
};

TEST_F(OutputTest, DateLineHasTwentyFourCharacters) {
    pc::DosDateTime now{2026, 12, 31, 4, 7, 5, 9};
    EXPECT_EQ(output_date_line(now), "Thu Dec 31 07:05:09 2026");
    // The weekday field, 4 for Thursday, still fits: the 3rd is 28 days before the 31st.
    now.day = 3;
    EXPECT_EQ(output_date_line(now).size(), 24u);
    EXPECT_EQ(output_date_line(now).substr(8, 2), " 3");
}

TEST_F(OutputTest, LineEndsFormat) {
    ASSERT_EQ(output_write_text(table, handle, path, output_line_ends), 0);
    EXPECT_EQ(contents(), date + crlf + crlf + "Ann Lee" + crlf + crlf + crlf + crlf + line1 +
                              crlf + line2 + crlf + line3 + crlf + crlf);
}

TEST_F(OutputTest, ParagraphEndsFormatJoinsWithTheWrappedBlanks) {
    // Each NUL between two lines comes out as one blank: one after line1, two after line2.
    ASSERT_EQ(output_write_text(table, handle, path, output_paragraph_ends), 0);
    EXPECT_EQ(contents(),
              date + crlf + "Ann Lee" + crlf + crlf + line1 + " " + line2 + "  " + line3 + crlf);
}

TEST_F(OutputTest, PrinterFormatIndentsEveryLineAndDoubleSpaces) {
    ASSERT_EQ(output_write_text(table, handle, path, output_printer), 0);
    const std::string indent(10, ' ');  // (80 - 60) / 2
    const std::string twice = crlf + crlf;
    EXPECT_EQ(contents(), indent + date + twice + crlf + indent + "Ann Lee" + twice + crlf +
                              indent + twice + crlf + indent + line1 + twice + indent + line2 +
                              twice + indent + line3 + twice + crlf + "\f");
}

}  // namespace
}  // namespace zesta
