// The exports through the library's output: a class file of format 1
// documents separated by form feeds, a printout of format 0 wrapped and
// indented as writer's output screen leaves it, and no file overwritten.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "lib/hooks.h"
#include "tools/classview/class_export.h"
#include "lib/output/output.h"

namespace zesta {
namespace {

// Runs export_paragraphs on real files and compares their bytes whole. ZESTA_NOW is set while the
// program loads, before any test runs, so the date line in each document is known. The fixture
// gives every test an emptied folder and a path inside it, and gathers what the output code
// reports through the error hook. Tests then choose line ends or the printer as the output and
// check both the result and the file.
const bool fixed_now = [] { return setenv("ZESTA_NOW", "2026-03-02T09:30:00", 1) == 0; }();
const std::string date = "Mon Mar  2 09:30:00 2026";
const std::string crlf = "\r\n";

class ClassviewExportFile : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(fixed_now);
        folder = std::filesystem::temp_directory_path() /
                 ("zesta-classview-export-" + std::to_string(::getpid()));
        // A CLASS.TXT left by a broken run with the same process number would make the export
        // refuse to write.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        path = (folder / "CLASS.TXT").string();
        hooks().output_show_error = [this](const std::string& message) { errors += message; };
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it has to go before the fixture does.
        hooks().output_show_error = nullptr;
        window_table_destroy(table);
        std::filesystem::remove_all(folder);
    }
    std::string contents() const {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path folder;
    std::string path, errors;
    WindowTable table;
};

// The name stands between one empty line and three; lines must bring its own last line end, and
// one more empty line closes the document.
std::string line_ends_document(const std::string& name, const std::string& lines) {
    return date + crlf + crlf + name + crlf + crlf + crlf + crlf + lines + crlf;
}

TEST_F(ClassviewExportFile, ClassFileHoldsEachParagraphSeparatedByFormFeeds) {
    // 60 + 2 + 60 characters: the wrap breaks it into two lines of 60.
    const std::string a(60, 'a'), b(60, 'b');
    ASSERT_EQ(export_paragraphs(table, {{"Ann Lee", a + "  " + b}, {"Bo", "Short one."}}, path,
                                output_line_ends),
              0);
    // The form feed stands between documents, with none after the last, while the printout below
    // ends with one.
    EXPECT_EQ(contents(), line_ends_document("Ann Lee", a + crlf + b + crlf) + "\f" +
                              line_ends_document("Bo", "Short one." + crlf));
    EXPECT_EQ(table.window_count(), 0);
}

TEST_F(ClassviewExportFile, PrintoutIsIndentedByTheWrappedWidth) {
    const std::string a(60, 'a'), b(59, 'b');
    ASSERT_EQ(export_paragraphs(table, {{"Ann Lee", a + "  " + b}}, path, output_printer), 0);
    const std::string indent(10, ' ');
    const std::string twice = crlf + crlf;
    // Every line is double spaced, and even the empty line between name and text carries the ten
    // blanks.
    EXPECT_EQ(contents(), indent + date + twice + crlf + indent + "Ann Lee" + twice + crlf +
                              indent + twice + crlf + indent + a + twice + indent + b + twice +
                              crlf + "\f");
}

TEST_F(ClassviewExportFile, ExistingFileIsNeverOverwritten) {
    std::ofstream(path, std::ios::binary) << "the teacher's own file";
    // A refusal returns 1 and gives its reason through the hook.
    EXPECT_EQ(export_paragraphs(table, {{"Ann Lee", "A paragraph."}}, path, output_line_ends), 1);
    EXPECT_EQ(contents(), "the teacher's own file");
    EXPECT_NE(errors.find("File already exists"), std::string::npos) << errors;
}

}  // namespace
}  // namespace zesta
