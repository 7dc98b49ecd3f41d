// The output screen ("print/save") reached by resuming a work file saved
// there: print, the text save in both formats, the word processor, F10, and
// the book for a long paragraph. The lesson is a small script that reaches
// "//print/save" in five steps; the work file brings the sentences.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/e2e/writer/progress_run.h"
#include "lib/draft/draft.h"
#include "lib/student/work_file.h"

namespace fs = std::filesystem;

namespace {

using e2e::has;
using e2e::ProgressLesson;
using e2e::sign_in_keys;

// Runs the lesson on scripted keys and judges it by what it leaves behind: the screens kept at the
// snap marks, the trace, the print job and the files on disk. The fixture first lays down a
// script, a work file and a student record that agree with each other, and tests add a spooler,
// wp.cfg or PRINTER.CFG before they call run, since the program only meets what is there by then.
// A second run on the same lesson starts from the files the first one left. The step number here
// goes into the work file, and the traces' "replay end 5" depends on it, so a change to the small
// script must keep both in step.
constexpr int print_save_step = 5;

// A lesson whose fifth step is "//print/save", and Ann Lee's saved work
// there: the sentences, all in the draft in their order.
class OutputLesson : public ProgressLesson {
  public:
    // Builds everything a resume needs before the first run: the script, the encoded work file and
    // a record that names it. The sentences go into fixed lists without a bounds check here, so a
    // caller must pass no more than the notepad holds; the largest set used in these tests is
    // twenty.
    explicit OutputLesson(const std::vector<std::string>& sentences = {
                              "Dolphins are smart animals.", "They live in pods.",
                              "That is why I like dolphins."}) {
        write_script({"//title", "A Small Lesson", "", "//sections", "Finishing Up", "",
                      "//Finishing Up", "Here is your paragraph.", "//print/save", "//end"});
        zesta::WorkFile work;
        work.resume.line_count = print_save_step;
        // The notepad count, the resume's draft count and the lists' own draft count are all set
        // to the same number, because every sentence is in the draft.
        work.resume.notepad_count = work.resume.draft_count =
            static_cast<int16_t>(sentences.size());
        work.lists.draft_count = work.resume.draft_count;
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            zesta::list_entry_set(work.lists.notepad[i], sentences[i]);
            // Draft positions count from 1: the first sentence gets 1, the third gets 3.
            work.lists.draft_position[i] = static_cast<uint8_t>(i + 1);
        }
        zesta::list_entry_set(work.answer, "dolphins");
        // Only the folder is set, with no file name after it, so the tests type just "ESSAY.TXT"
        // at the name prompt and the file lands in the data folder.
        zesta::list_entry_set(work.save_name, "STUDENTS\\");
        // Taken from the same lists that go into the file, so the tests compare the output with
        // what the draft really says, including the two blanks draft_text puts between sentences.
        paragraph = zesta::draft_text(work.lists);
        const zesta::WorkFileBytes bytes = zesta::work_file_encode(work);
        // The length is passed along because the encoded bytes may contain zeros, at which a plain
        // C string would end.
        e2e::write_file(data_folder() + "/SAVEDWRK", std::string(bytes.data(), bytes.size()));
        write_records({e2e::student("Ann Lee", "", {2026, 3, 1}, ".\\SAVEDWRK")});
        sign_in = sign_in_keys("Ann Lee") + " Enter";  // resume
    }
    // A stand-in print spooler on PATH that keeps what it is sent, and its
    // arguments one a line.
    std::map<std::string, std::string> with_spooler() const {
        // Returns the environment for run and writes the script as a side effect, so it must be
        // called before the run it serves. PATH becomes this one folder, which is why the script
        // names /bin/cat in full. The script files its results beside itself, as bin/lp.args and
        // bin/lp.out.
        fs::create_directories(folder() + "/bin");
        e2e::write_file(
            folder() + "/bin/lp",
            "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nexec /bin/cat > \"$0.out\"\n");
        chmod((folder() + "/bin/lp").c_str(), 0755);
        return {{"PATH", folder() + "/bin"}};
    }
    std::string paragraph;
};

// Splits at CR LF pairs only; a lone CR or LF stays inside its line. A last piece without an
// ending is kept, but an ending at the very end adds no empty line: "a\r\n\r\nb" gives "a", "",
// "b", while "a\r\n" gives just "a". A test on the result therefore cannot tell whether the last
// line was terminated.
std::vector<std::string> crlf_lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(bytes.substr(at, end - at));
    if (at < bytes.size()) lines.push_back(bytes.substr(at));
    return lines;
}

// The wrapped lines joined again, as the paragraph was before wrapping.
std::string unwrapped(const std::vector<std::string>& lines) {
    // Joins with one blank and then squeezes runs of blanks to one, so the two blanks between
    // sentences compare equal whether or not a line broke there: "They live" and "in pods.  That"
    // give "They live in pods. That". The expected text has to go through the same squeeze.
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : " ") + line;
    return std::regex_replace(joined, std::regex(" +"), " ");
}

// The day and the hour are fixed, with the day padded to two places; only minutes and seconds may
// vary, as they move on while the test runs. It is used with regex_match, so nothing may stand
// before or after the date.
const std::regex date_line("(Sun|Mon|Tue|Wed|Thu|Fri|Sat) Mar  2 09:[0-9]{2}:[0-9]{2} 2026");

// The first Space brings up the Paragraph Draft and the second the output screen, hence the "Space
// Space" that opens the later scripts. With wp.cfg removed the F5 label must be missing and the
// key must leave the screen exactly as it was.
TEST(WriterOutput, ResumingThereOpensTheScreen) {
    OutputLesson lesson;
    lesson.remove("wp.cfg");
    auto result = lesson.run("Space snap:draft Space snap:screen F5 snap:f5");
    EXPECT_TRUE(has(result.trace(), "replay end 5\n")) << result.trace();
    const std::string draft = result.snap("draft");
    EXPECT_TRUE(has(draft, "bg=15 fg=0\n  title \"Paragraph Draft\"\n  \"Dolphins are smart"))
        << draft;
    const std::string screen = result.snap("screen");
    for (const char* label : {"\" F9  Back \"", "\"F3 Print\"", "\"F4 Text Save\"",
                              "\" F10 Exit \"", "\"You did a wonderful job!\"",
                              "title \"Finished Paragraph\"", "\"You may now Print your paragraph"})
        EXPECT_TRUE(has(screen, label)) << label << "\n" << screen;
    EXPECT_FALSE(has(screen, "Start your word processor")) << screen;
    EXPECT_EQ(result.snap("f5"), screen);  // F5 does nothing without wp.cfg
    EXPECT_FALSE(has(screen, "\"Here is your paragraph.\"")) << screen;
    EXPECT_FALSE(has(screen, "shown ")) << screen;  // the whole paragraph, no book
}

TEST(WriterOutput, PrintGivesThePrinterFormat) {
    OutputLesson lesson;
    auto result = lesson.run("Space Space F3 snap:done Space", lesson.with_spooler());
    EXPECT_TRUE(has(result.snap("done"), "\"Operation has finished.\"")) << result.snap("done");
    const std::string printed = e2e::read_file(lesson.folder() + "/bin/lp.out");
    ASSERT_FALSE(printed.empty()) << result.trace();
    // The job is titled with the student's name, so it can be told apart.
    EXPECT_EQ(e2e::read_file(lesson.folder() + "/bin/lp.args"), "-t\nZesta: Ann Lee\n");
    // The job ends with a finished line and then a form feed. The form feed is cut off before
    // splitting, otherwise it would count as one more line.
    EXPECT_EQ(printed.substr(printed.size() - 3), "\r\n\f");
    const std::vector<std::string> lines = crlf_lines(printed.substr(0, printed.size() - 1));
    // indent date, "", "", indent name, "", "", indent, "", "", then each line and "".
    ASSERT_GE(lines.size(), 12u);
    // The indent is not assumed but measured on the name line, and the date, the blank-looking
    // seventh line and each text line are then held to the same width.
    const std::size_t indent = lines[3].find_first_not_of(' ');
    EXPECT_EQ(lines[3].substr(indent), "Ann Lee");
    EXPECT_TRUE(std::regex_match(lines[0].substr(indent), date_line)) << lines[0];
    EXPECT_EQ(lines[6], std::string(indent, ' '));
    std::vector<std::string> paragraph;
    // Nine heading lines come first, so the text starts at index 9. From there text and empty
    // lines alternate, which gives the step of two, and the i + 1 bound keeps the pair inside the
    // list.
    for (std::size_t i = 9; i + 1 < lines.size(); i += 2) {
        EXPECT_EQ(lines[i].substr(0, indent), std::string(indent, ' '));
        EXPECT_EQ(lines[i + 1], "") << i;
        paragraph.push_back(lines[i].substr(indent));
    }
    EXPECT_EQ(unwrapped(paragraph), unwrapped({lesson.paragraph}));
    for (std::size_t i : {1, 2, 4, 5, 7, 8}) EXPECT_EQ(lines[i], "") << i;
}

// A spooler that refuses the first job: the retry-or-abort box says what
// to do and covers the "Printing" box whole; R sends the job again, and the
// second is taken.
TEST(WriterOutput, ARefusedPrintJobAsksRetryOrAbortOverThePrintingBox) {
    OutputLesson lesson;
    // This call makes the folder, the mode bits and the PATH; the write after it only swaps the
    // script's text. No second chmod follows, so the file must keep its mode when it is
    // overwritten.
    auto spooler = lesson.with_spooler();
    // The first call leaves a marker file, reads the job to its end and exits with 1, so the
    // refusal shows in the exit status alone. The second call finds the marker and keeps the job
    // in lp.out.
    e2e::write_file(lesson.folder() + "/bin/lp",
                    "#!/bin/sh\nif [ -e \"$0.tried\" ]; then exec /bin/cat > \"$0.out\"; fi\n"
                    ": > \"$0.tried\"; /bin/cat > /dev/null; exit 1\n");
    auto result = lesson.run("Space Space F3 snap:box \"r\" snap:done Space", spooler);
    const std::string box = result.snap("box");
    // Finds the box that holds a given text: it looks for the text line, goes back to the nearest
    // window header before it and reads the handle and the four edges, left, top, right, bottom.
    // If the text or header is missing the result is all zeros, which the checks on element 0
    // catch.
    const auto rect_of = [&](const std::string& line) {
        const std::size_t at = box.find("\n  \"" + line + "\"");
        const std::size_t header = box.rfind("\nwindow ", at);
        std::array<int, 5> r{};
        if (at == std::string::npos || header == std::string::npos) return r;
        std::sscanf(box.c_str() + header + 1, "window %d %d,%d,%d,%d", &r[0], &r[1], &r[2], &r[3],
                    &r[4]);
        return r;
    };
    const std::array<int, 5> printing = rect_of("Printing, press ESC to stop.");
    const std::array<int, 5> error = rect_of("Error writing to device.");
    ASSERT_NE(printing[0], 0) << box;
    ASSERT_NE(error[0], 0) << box;
    EXPECT_TRUE(has(box, "  \"Error writing to device.\"\n  \"\"\n  \"Press R to try again "
                         "(retry.)\"\n  \"Press A to abort.\"\n"))
        << box;
    // Covering means the error box starts no further right or down and ends no further left or up;
    // shared edges count as covered.
    EXPECT_TRUE(error[1] <= printing[1] && error[2] <= printing[2] && error[3] >= printing[3] &&
                error[4] >= printing[4])
        << box;
    EXPECT_TRUE(has(result.snap("done"), "\"Operation has finished.\"")) << result.snap("done");
    // Only the second call writes lp.out, so the text found there proves that the job was sent
    // again.
    EXPECT_NE(e2e::read_file(lesson.folder() + "/bin/lp.out").find("dolphins"), std::string::npos);
}

TEST(WriterOutput, TextSaveInBothFormats) {
    // Both formats start with the date line. The first, already marked when the options open,
    // wraps the paragraph and puts blank lines round the name; the second, one Down away, writes
    // the paragraph as a single line for a word processor to wrap.
    for (const bool second : {false, true}) {
        OutputLesson lesson;
        const std::string option = second ? "Down " : "";
        auto result = lesson.run("Space Space F4 snap:name \"ESSAY.TXT\" Enter snap:options " +
                                 option + "Enter snap:done Space");
        EXPECT_TRUE(has(result.snap("name"), "\"STUDENTS\\x1F\"") ||
                    has(result.snap("name"), "STUDENTS"))
            << result.snap("name");
        const std::string options = result.snap("options");
        EXPECT_TRUE(has(options,
                        "\"A carriage return at the end of every line (Generic word "
                        "processor).\"\n  frame bright\n  picture pointer.def\n"))
            << options;
        EXPECT_TRUE(has(result.snap("done"), "\"Operation has finished.\""));
        const std::string saved = e2e::read_file(lesson.data_folder() + "/ESSAY.TXT");
        const std::vector<std::string> lines = crlf_lines(saved);
        ASSERT_GE(lines.size(), 4u) << saved;
        EXPECT_TRUE(std::regex_match(lines[0], date_line)) << lines[0];
        if (second) {
            // The date was matched just above, so it is compared with itself here; the point is
            // the rest: exactly four lines, with the paragraph unbroken and its double blanks
            // kept.
            EXPECT_EQ(lines, (std::vector<std::string>{lines[0], "Ann Lee", "", lesson.paragraph}));
        } else {
            // Eight is the least that fits: six heading lines, one line of text and the closing
            // empty line. The slices below rely on it.
            ASSERT_GE(lines.size(), 8u) << saved;
            EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.begin() + 6),
                      (std::vector<std::string>{"", "Ann Lee", "", "", ""}));
            EXPECT_EQ(lines.back(), "");
            const std::vector<std::string> paragraph(lines.begin() + 6, lines.end() - 1);
            EXPECT_EQ(unwrapped(paragraph), unwrapped({lesson.paragraph}));
        }
    }
}

// Two ways out of a text save, in one run: a name already taken, and Esc at the name prompt.
// Neither may touch the disk, and the work saved on leaving must still say that no text save was
// made.
TEST(WriterOutput, AnExistingNameOrEscSavesNothing) {
    OutputLesson lesson;
    e2e::write_file(lesson.data_folder() + "/ESSAY.TXT", "the teacher's");
    auto result = lesson.run(
        "Space Space F4 \"ESSAY.TXT\" Enter Enter snap:error Space snap:after "
        "F4 \"OTHER.TXT\" Esc snap:esc S-F10 \"y\"");
    EXPECT_TRUE(has(result.snap("error"), "File already exists")) << result.snap("error");
    EXPECT_FALSE(has(result.snap("after"), "Operation has finished.")) << result.snap("after");
    EXPECT_TRUE(has(result.snap("esc"), "\"You may now Print your paragraph"))
        << result.snap("esc");
    EXPECT_EQ(e2e::read_file(lesson.data_folder() + "/ESSAY.TXT"), "the teacher's");
    EXPECT_FALSE(e2e::file_exists(lesson.data_folder() + "/OTHER.TXT"));
    EXPECT_EQ(result.status(), 0) << result.run.err;
    const auto record = lesson.records().at(0);
    // The file is looked up through the record, as the save on leaving need not use the name
    // SAVEDWRK again.
    const auto work = zesta::work_file_decode(e2e::read_file(lesson.work_file_of(record)));
    ASSERT_TRUE(work.has_value());
    EXPECT_EQ(work->resume.text_saved, 0);
}

TEST(WriterOutput, TheWordProcessorGetsTheSavedFile) {
    OutputLesson lesson;
    e2e::write_file(lesson.folder() + "/wp.cfg", "wp.sh\r\n");
    e2e::write_file(lesson.folder() + "/wp.sh", "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\n");
    chmod((lesson.folder() + "/wp.sh").c_str(), 0755);
    auto result = lesson.run("Space Space snap:screen F4 \"ESSAY.TXT\" Enter Enter Space F5");
    EXPECT_TRUE(has(result.snap("screen"), "\"F5 Start your word processor\""));
    const std::vector<std::string> exec = result.trace_lines("exec ");
    ASSERT_EQ(exec.size(), 1u) << result.trace();
    EXPECT_TRUE(has(exec[0], " STUDENTS/ESSAY.TXT")) << exec[0];
    // The save name was kept with a backslash, but the program must get a path with a forward
    // slash that it can open from the lesson's folder.
    EXPECT_EQ(e2e::read_file(lesson.folder() + "/args.txt"), "STUDENTS/ESSAY.TXT\n");
    // Handing the text to the word processor ends the work, so the student's record is free
    // afterwards.
    EXPECT_TRUE(lesson.records().at(0).free);
}

TEST(WriterOutput, F5BeforeASaveAsksForANameAndAProgramThatWillNotStartIsReported) {
    OutputLesson lesson;
    // A DOS path to a program that is not there: the start is given up before any exec, so the
    // record and the resumed file must stay as they were.
    e2e::write_file(lesson.folder() + "/wp.cfg", "C:\\NOWHERE\\WP.EXE\r\n");
    auto result = lesson.run(
        "Space Space F5 snap:name \"ESSAY.TXT\" Enter Enter snap:cannot Space "
        "snap:after");
    EXPECT_TRUE(has(result.snap("name"), "Enter the filename you want to use"))
        << result.snap("name");
    const std::string cannot = result.snap("cannot");
    EXPECT_TRUE(has(cannot, "\"Cannot start your word processor:\"")) << cannot;
    EXPECT_TRUE(has(cannot, "NOWHERE")) << cannot;
    EXPECT_FALSE(has(cannot, "\"NOWHERE\"")) << cannot;  // the path is not split at its backslashes
    EXPECT_FALSE(lesson.records().at(0).free);
    EXPECT_TRUE(has(result.snap("after"), "\"F4 Text Save\"")) << result.snap("after");
    // Nothing was started, so nothing was freed or deleted.
    EXPECT_TRUE(result.trace_lines("exec ").empty()) << result.trace();
    EXPECT_EQ(lesson.work_file_of(lesson.records().at(0)), lesson.data_folder() + "/SAVEDWRK");
    EXPECT_EQ(e2e::read_file(lesson.data_folder() + "/SAVEDWRK").size(), 7490u);
}

// A program that may be executed but is none: the exec fails after the
// record was freed and the resumed file deleted. The work is saved again at
// once, so a crash right after the box loses nothing.
TEST(WriterOutput, AWordProcessorThatFailsToStartIsSavedAgain) {
    OutputLesson lesson;
    e2e::write_file(lesson.folder() + "/wp.cfg", "notaprog\r\n");
    // The mode says it can be run, but the text has neither a "#!" line nor a binary header, so
    // the failure comes only at the exec itself.
    e2e::write_file(lesson.folder() + "/notaprog", "this is no program\n");
    chmod((lesson.folder() + "/notaprog").c_str(), 0755);
    auto result = lesson.run("Space Space F4 \"ESSAY.TXT\" Enter Enter Space F5 snap:cannot");
    // The script stops at the snapshot, so no key answers the box. What is on disk now was
    // therefore written before the box was closed.
    EXPECT_EQ(result.status(), 3) << result.run.err;  // killed at the box
    EXPECT_EQ(result.trace_lines("exec ").size(), 1u) << result.trace();
    EXPECT_TRUE(has(result.snap("cannot"), "\"Cannot start your word processor:\""))
        << result.snap("cannot");
    const zesta::StudentRecord record = lesson.records().at(0);
    EXPECT_FALSE(record.free);
    const std::string path = lesson.work_file_of(record);
    ASSERT_FALSE(path.empty());
    // The old file went before the exec, so the work must lie under a new name, and the count
    // below shows that it is the only work file left.
    EXPECT_NE(path, lesson.data_folder() + "/SAVEDWRK");
    EXPECT_FALSE(e2e::file_exists(lesson.data_folder() + "/SAVEDWRK"));
    const auto work = zesta::work_file_decode(e2e::read_file(path));
    ASSERT_TRUE(work.has_value());
    EXPECT_EQ(work->resume.line_count, print_save_step);
    EXPECT_EQ(work->resume.text_saved, 1);
    EXPECT_EQ(lesson.work_files().size(), 1u);

    result = lesson.run("Space Space snap:back");
    EXPECT_TRUE(has(result.trace(), "replay end 5\n")) << result.trace();
    EXPECT_TRUE(has(result.snap("back"), "\"F4 Text Save\"")) << result.snap("back");
}

// PRINTER.CFG's blanks round the name are no part of it: " PRN " prints.
TEST(WriterOutput, BlanksAroundThePrinterNameAreNotPartOfIt) {
    OutputLesson lesson;
    e2e::write_file(lesson.folder() + "/PRINTER.CFG", " PRN \r\n");
    auto result = lesson.run("Space Space F3 snap:done Space", lesson.with_spooler());
    EXPECT_TRUE(has(result.snap("done"), "\"Operation has finished.\"")) << result.snap("done");
    EXPECT_FALSE(e2e::read_file(lesson.folder() + "/bin/lp.out").empty()) << result.trace();
    // An untrimmed name could be taken for a file to print into. The search is for PRN anywhere in
    // a name, so a file called " PRN " with its blanks is caught as well.
    for (const auto& entry : fs::directory_iterator(lesson.folder()))
        EXPECT_EQ(entry.path().filename().string().find("PRN"), std::string::npos) << entry.path();
}

// A word processor that will not start, each file call of the run failing
// in turn, then F10: whatever failed, the record is in use again, and a save
// that ends the program names the whole file, so the next sign-in resumes it.
TEST(WriterOutput, ASaveAfterAFailedStartIsResumable) {
    for (const bool startable : {false, true}) {
        SCOPED_TRACE(startable ? "a program that exec refuses" : "no program");
        bool fired = true;
        // Round n makes the nth file call fail, on a fresh lesson each time. The loop goes on
        // while the trace shows that the failure fired; the first round in which it does not had
        // fewer than n calls, so it runs undisturbed and checks the plain case too.
        for (int n = 1; fired; ++n) {
            OutputLesson lesson;
            e2e::write_file(lesson.folder() + "/wp.cfg",
                            startable ? "notaprog\r\n" : "C:\\NOWHERE\\WP.EXE\r\n");
            e2e::write_file(lesson.folder() + "/notaprog", "this is no program\n");
            chmod((lesson.folder() + "/notaprog").c_str(), 0755);
            // Saved after a text save, so F5 starts at once.
            const std::string saved_work = lesson.data_folder() + "/SAVEDWRK";
            auto work = zesta::work_file_decode(e2e::read_file(saved_work));
            ASSERT_TRUE(work);
            // The flag, the full save name and the text file itself are set up together, so the
            // work looks just as it would after an F4 save and F5 does not ask for a name.
            work->resume.text_saved = 1;
            zesta::list_entry_set(work->save_name, "STUDENTS\\ESSAY.TXT");
            const zesta::WorkFileBytes bytes = zesta::work_file_encode(*work);
            e2e::write_file(saved_work, std::string(bytes.data(), bytes.size()));
            e2e::write_file(lesson.data_folder() + "/ESSAY.TXT", "Dolphins.\r\n");
            auto result =
                lesson.run("Space Space F5 Space F10", {{"ZESTA_IO_FAIL", std::to_string(n)}});
            fired = has(result.trace(), "io fail " + std::to_string(n) + "\n");
            // In use again after the failed start, whichever call failed.
            const zesta::StudentRecord record = lesson.records().at(0);
            EXPECT_FALSE(record.free) << n;
            // A failed save may keep the program from ending normally, so the file is checked only
            // when the run reports success. Then it must exist at full length; a missing file
            // counts as 0 bytes and shows up as a mismatch.
            if (result.status() == 0) {
                const std::string path = lesson.work_file_of(record);
                ASSERT_FALSE(path.empty()) << n;
                EXPECT_EQ(e2e::file_exists(path) ? e2e::read_file(path).size() : 0u, 7490u) << n;
            }
            // Stops the loop if the failure fires in every round, which would otherwise never end.
            ASSERT_LT(n, 80) << "the failing call never stopped firing";
        }
    }
}

// Unlike Shift-F10, F10 here needs no "y" to confirm. The second run uses the same lesson and so
// resumes from what the first one saved.
TEST(WriterOutput, F10SavesAndAResumeComesBack) {
    OutputLesson lesson;
    auto result = lesson.run("Space Space F10");
    EXPECT_EQ(result.status(), 0) << result.run.err;
    result = lesson.run("Space Space snap:back");
    EXPECT_TRUE(has(result.snap("back"), "\"F4 Text Save\"")) << result.snap("back");
    EXPECT_TRUE(has(result.trace(), "replay end 5\n")) << result.trace();
}

// Twenty sentences are too long for one screen, so the dump gains the "shown" line that the short
// paragraph's screen must not have.
TEST(WriterOutput, ALongParagraphShowsAsABook) {
    std::vector<std::string> sentences;
    for (int i = 0; i < 20; ++i)
        sentences.push_back("This is sentence number " + std::to_string(i + 1) +
                            " of a paragraph that goes on and on about dolphins.");
    OutputLesson lesson(sentences);
    auto result = lesson.run("Space Space snap:screen");
    const std::string screen = result.snap("screen");
    EXPECT_TRUE(has(screen, "title \"Finished Paragraph\"\n  shown ")) << screen;
    EXPECT_TRUE(has(screen, "bg=0 fg=7\n")) << screen;  // the scroll bar
}

// Eighteen sentences of about 230 characters: the Paragraph Draft comes a
// page at a time above the key prompt, and the Finished Paragraph book
// shows every line of it, a line (Up, Down) or a page (Pg-Up, Pg-Down) at a
// time, with arrows where lines lie above or below.
TEST(WriterOutput, ALongParagraphCanBeReadToTheEnd) {
    std::vector<std::string> sentences;
    for (int i = 0; i < 18; ++i) {
        // The filler is 24 characters: "Sentence 1 tells" has 16, eight rounds make 208, the ninth
        // 232, and the full stop 233.
        std::string sentence = "Sentence " + std::to_string(i + 1) + " tells";
        while (sentence.size() < 220) sentence += " more about the dolphins";
        sentences.push_back(sentence + ".");
    }
    OutputLesson lesson(sentences);
    std::string keys = "Space snap:draft0 PgDn snap:draft1 Space snap:book0";
    // Page 0 is taken on arrival and eleven Pg-Downs give pages 1 to 11. A longer paragraph may
    // need more pages, or the last lines would be missing from the comparison below.
    for (int page = 1; page < 12; ++page) keys += " PgDn snap:book" + std::to_string(page);
    keys += " Up snap:up";
    auto result = lesson.run(keys);

    // The key prompt takes the bottom three twenty-eighths of the height: 3 * 479 / 28 is 51 in
    // whole numbers, so the draft's box must end at 428 or above.
    const int prompt_top = 479 - 3 * 479 / 28;
    for (const char* name : {"draft0", "draft1"}) {
        const std::string dump = result.snap(name);
        const std::size_t title = dump.find("title \"Paragraph Draft\"");
        ASSERT_NE(title, std::string::npos) << dump;
        const std::size_t header = dump.rfind("window ", title);
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, handle = 0;
        ASSERT_EQ(std::sscanf(dump.c_str() + header, "window %d %d,%d,%d,%d", &handle, &x1, &y1,
                              &x2, &y2),
                  5);
        EXPECT_LE(y2, prompt_top) << dump;
    }
    EXPECT_NE(result.snap("draft0"), result.snap("draft1"));

    // Every line of the book, by its number, as the pages showed them.
    std::map<int, std::string> lines;
    // The match starts at the line break before a row and leaves the one after it, so the next row
    // can match too. The text may hold no quotation mark, which is true of these sentences.
    const std::regex row("\n  row ([0-9]+) \"([^\"]*)\"");
    for (int page = 0; page < 12; ++page) {
        const std::string dump = result.snap("book" + std::to_string(page));
        ASSERT_TRUE(has(dump, "title \"Finished Paragraph\"\n  shown ")) << dump;
        // Rows are filed under their number, so a line seen on two pages counts once and the map
        // hands them back in order.
        for (std::sregex_iterator it(dump.begin(), dump.end(), row), end; it != end; ++it)
            lines[std::stoi((*it)[1])] = (*it)[2];
    }
    std::vector<std::string> shown;
    for (const auto& [number, text] : lines) shown.push_back(text);
    // Rows count from 0, so the highest number plus one equals the count only without a hole: rows
    // 0 to 4 give 5 and 5, but with row 3 missing 5 and 4.
    EXPECT_EQ(lines.rbegin()->first + 1, static_cast<int>(lines.size()));  // no line skipped
    EXPECT_EQ(unwrapped(shown), std::regex_replace(lesson.paragraph, std::regex(" +"), " "));
    const std::string middle = result.snap("book1");
    EXPECT_TRUE(has(middle, "\" up\n") && has(middle, "\" down\n")) << middle;
    // One Up from the last page reached must move the view.
    EXPECT_NE(result.snap("up"), result.snap("book11"));
}

}  // namespace
