// The paragraph output and the clearance wait, run through the scenes host.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/e2e/support/file_holder.h"
#include "tests/e2e/support/run.h"

namespace {

const std::string paragraph =
    "My dog Rex is the best friend I have.  He runs with me every morning and waits "
    "for me after school.  When I am sad he puts his head on my knee.  Rex is the best "
    "dog in the whole town.\r\n";

// A stand-in print spooler NAME (lp or lpr) running the shell lines body,
// the only program on the run's PATH.
void stand_in_spooler(const e2e::TempDir& dir, e2e::Run& run, const std::string& name,
                      const std::string& body) {
    mkdir(dir.file("bin").c_str(), 0755);
    e2e::write_file(dir.file("bin/" + name), "#!/bin/sh\n" + body + "\n");
    chmod(dir.file("bin/" + name).c_str(), 0755);
    run.environment["PATH"] = dir.file("bin");
}

e2e::Run output_run(const e2e::TempDir& dir, const std::string& format, const std::string& keys) {
    e2e::write_file(dir.file("para.txt"), paragraph);
    return e2e::scene_run(dir, {"output", format, "PARA.OUT", "para.txt"}, keys);
}

TEST(OutputScene, WritesTheParagraphAndSaysDone) {
    e2e::TempDir dir;
    e2e::Result result = e2e::run(output_run(dir, "1", "snap:done"));
    EXPECT_EQ(result.status, 3) << result.err;
    const std::string written = e2e::read_file(dir.file("PARA.OUT"));
    EXPECT_EQ(written.rfind("Mon Mar  2 09:30:00 2026\r\n\r\nAnn Lee\r\n", 0), 0u) << written;
    EXPECT_NE(written.find("dog in the whole town.\r\n\r\n"), std::string::npos);
    EXPECT_NE(e2e::read_file(dir.file("done.txt")).find("\"Done.\""), std::string::npos);
}

TEST(OutputScene, PrinterLinesShareOneIndent) {
    e2e::TempDir dir;
    e2e::run(output_run(dir, "0", ""));
    const std::string written = e2e::read_file(dir.file("PARA.OUT"));
    ASSERT_FALSE(written.empty());
    const std::size_t indent = written.find_first_not_of(' ');
    ASSERT_GT(indent, 0u);
    std::size_t lines = 0;
    for (std::size_t at = 0; at < written.size();) {
        std::size_t end = written.find("\r\n", at);
        if (end == std::string::npos) break;
        if (end > at) {
            EXPECT_EQ(written.compare(at, indent, std::string(indent, ' ')), 0);
            EXPECT_NE(written[at + indent], ' ');
            EXPECT_LE(end - at - indent, 80u);
            ++lines;
        }
        at = end + 2;
    }
    EXPECT_GE(lines, 5u);  // date, name, and at least three paragraph lines
    EXPECT_EQ(written.back(), '\f');
}

TEST(OutputScene, ExistingFileIsRefusedAndKept) {
    e2e::TempDir dir;
    e2e::write_file(dir.file("PARA.OUT"), "keep me");
    e2e::Result result = e2e::run(output_run(dir, "1", "snap:refused Space"));
    EXPECT_EQ(result.status, 3);
    EXPECT_EQ(e2e::read_file(dir.file("PARA.OUT")), "keep me");
    const std::string dump = e2e::read_file(dir.file("refused.txt"));
    EXPECT_NE(dump.find("Error: File already exists."), std::string::npos) << dump;
}

TEST(OutputScene, EscapeAfterTheFirstLineLeavesNoFile) {
    e2e::TempDir dir;
    e2e::Result result = e2e::run(output_run(dir, "1", "~Esc"));
    EXPECT_EQ(result.status, 3);
    EXPECT_FALSE(e2e::file_exists(dir.file("PARA.OUT")));
}

TEST(OutputScene, RetryGoesOnWithTheFailedCharacter) {
    e2e::TempDir dir;
    e2e::Run failing = output_run(dir, "1", "snap:retry \"r\"");
    failing.environment["ZESTA_DEVICE_FAIL"] = "5";
    e2e::Result result = e2e::run(failing);
    EXPECT_EQ(result.status, 3);
    EXPECT_NE(e2e::read_file(dir.file("retry.txt")).find("Error writing to device."),
              std::string::npos);

    e2e::TempDir clean_dir;
    e2e::run(output_run(clean_dir, "1", ""));
    EXPECT_EQ(e2e::read_file(dir.file("PARA.OUT")), e2e::read_file(clean_dir.file("PARA.OUT")));
}

TEST(OutputScene, AbortDeletesThePartialFile) {
    e2e::TempDir dir;
    e2e::Run failing = output_run(dir, "2", "\"A\"");
    failing.environment["ZESTA_DEVICE_FAIL"] = "30";
    e2e::run(failing);
    EXPECT_FALSE(e2e::file_exists(dir.file("PARA.OUT")));
}

// Printing goes down a pipe to a stand-in spooler, the only program on PATH.
// Whether the spooler refuses the job when the pipe is closed or the student
// aborts a failed write, the trouble is reported, "Done." never comes, and a
// file that happens to be called "prn" is neither written nor deleted.
TEST(OutputScene, PrinterTroubleIsReportedAndNeverTouchesAFileNamedPrn) {
    struct Case {
        const char* what;
        const char* spooler;
        const char* fail_at;
        const char* keys;
        const char* spooled;  // what the spooler got, or nullptr when it keeps nothing
    };
    const Case cases[] = {
        {"spooler refuses at the close", "/bin/cat > /dev/null; exit 1", "", "snap:box Space",
         nullptr},
        {"abort after a failed write", "exec /bin/cat > spooled", "30", "snap:box \"a\"",
         "Mon Mar  2 09:30:00 2026\r\nAnn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::TempDir dir;
        e2e::write_file(dir.file("prn"), "keep me");
        e2e::write_file(dir.file("para.txt"), paragraph);
        e2e::Run run = e2e::scene_run(dir, {"output", "2", "PRN", "para.txt"}, c.keys);
        stand_in_spooler(dir, run, "lp", c.spooler);
        run.environment["ZESTA_DEVICE_FAIL"] = c.fail_at;
        e2e::Result result = e2e::run(run);
        EXPECT_EQ(result.status, 3) << result.err;
        EXPECT_NE(e2e::read_file(dir.file("box.txt")).find("\"Error writing to device.\""),
                  std::string::npos)
            << e2e::read_file(dir.file("box.txt"));
        EXPECT_EQ(result.trace.find("Done."), std::string::npos);
        EXPECT_EQ(e2e::read_file(dir.file("prn")), "keep me");
        if (c.spooled) {
            EXPECT_EQ(e2e::read_file(dir.file("spooled")), c.spooled);
        }
    }
}

// A stand-in spooler records its arguments one a line: the job is titled with
// the name line, which arrives as one argument however it is spelled, lp -t
// when lp is there and lpr -J otherwise, and "Zesta" when there is no name.
// What the spooler says on its error output goes to the trace.
TEST(OutputScene, PrintJobsAreTitledWithTheNameLine) {
    struct Case {
        const char* spooler;
        const char* name;
        const char* arguments;
    };
    const Case cases[] = {
        {"lp", "Ann Lee", "-t\nZesta: Ann Lee\n"},
        {"lp", "Bo \"Bob\" O'Neil; $(touch pwned) `id` $HOME",
         "-t\nZesta: Bo \"Bob\" O'Neil; $(touch pwned) `id` $HOME\n"},
        {"lpr", "Ann Lee", "-J\nZesta: Ann Lee\n"},
        {"lp", "", "-t\nZesta\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.spooler) + " " + c.name);
        e2e::TempDir dir;
        e2e::write_file(dir.file("para.txt"), paragraph);
        e2e::Run run = e2e::scene_run(dir, {"output", "0", "LPT1", "para.txt", c.name}, "");
        stand_in_spooler(dir, run, c.spooler,
                         "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > arguments\n"
                         "exec /bin/cat > spooled");
        e2e::Result result = e2e::run(run);
        EXPECT_EQ(result.status, 3) << result.err;
        EXPECT_EQ(e2e::read_file(dir.file("arguments")), c.arguments);
        EXPECT_FALSE(e2e::file_exists(dir.file("pwned")));
        EXPECT_NE(e2e::read_file(dir.file("spooled")).find("whole town."), std::string::npos);
        EXPECT_NE(result.trace.find("Done."), std::string::npos);
    }
}

// The spooler's text filter reads UTF-8: a printout of an accented name and
// paragraph arrives as UTF-8, title included, while a text save keeps the
// PC's bytes ("\x82" is "é") for the word processors of the stations.
TEST(OutputScene, PrintoutsGoOutAsUtf8AndTextSavesKeepThePcBytes) {
    const std::string accented = "Zo\x89 ate cr\x88pes at the caf\x82 in Stra\xE1" "e 3.\r\n";
    e2e::TempDir dir;
    e2e::write_file(dir.file("para.txt"), accented);
    e2e::Run printing = e2e::scene_run(dir, {"output", "0", "PRN", "para.txt", "Jos\x82 Pe\xA4" "a"}, "");
    stand_in_spooler(dir, printing, "lp",
                     "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > arguments\n"
                     "exec /bin/cat > spooled");
    e2e::Result printed = e2e::run(printing);
    EXPECT_EQ(printed.status, 3) << printed.err;
    EXPECT_EQ(e2e::read_file(dir.file("arguments")), "-t\nZesta: Jos\xC3\xA9 Pe\xC3\xB1" "a\n");
    const std::string spooled = e2e::read_file(dir.file("spooled"));
    EXPECT_NE(spooled.find("Jos\xC3\xA9 Pe\xC3\xB1" "a\r\n"), std::string::npos) << spooled;
    EXPECT_NE(spooled.find("Zo\xC3\xAB ate cr\xC3\xAApes at the caf\xC3\xA9 in Stra\xC3\x9F" "e 3."),
              std::string::npos)
        << spooled;
    EXPECT_EQ(spooled.back(), '\f');

    e2e::Run saving = e2e::scene_run(dir, {"output", "1", "PARA.OUT", "para.txt", "Jos\x82 Pe\xA4" "a"}, "");
    EXPECT_EQ(e2e::run(saving).status, 3);
    const std::string saved = e2e::read_file(dir.file("PARA.OUT"));
    EXPECT_NE(saved.find("\r\nJos\x82 Pe\xA4" "a\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("caf\x82 in Stra\xE1" "e 3."), std::string::npos) << saved;
}

// A spooler that refuses a job keeps none of it: the box asks retry or
// abort, and R sends the whole job again (here the second try is taken), A
// gives up without "Done.".
TEST(OutputScene, ARefusedPrintJobIsSentAgainWholeOnRetry) {
    const char* const refuse_first =
        "if [ -e tried ]; then exec /bin/cat >> spooled; fi\n"
        ": > tried; /bin/cat > /dev/null; exit 1";
    struct Case {
        const char* keys;
        bool done;
    };
    for (const Case& c : {Case{"snap:box \"r\"", true}, Case{"snap:box \"A\"", false}}) {
        SCOPED_TRACE(c.keys);
        e2e::TempDir dir;
        e2e::write_file(dir.file("para.txt"), paragraph);
        e2e::Run run = e2e::scene_run(dir, {"output", "0", "PRN", "para.txt"}, c.keys);
        stand_in_spooler(dir, run, "lp", refuse_first);
        e2e::Result result = e2e::run(run);
        EXPECT_EQ(result.status, 3) << result.err;
        const std::string box = e2e::read_file(dir.file("box.txt"));
        EXPECT_NE(box.find("  \"Error writing to device.\"\n  \"\"\n"
                           "  \"Press R to try again (retry.)\"\n  \"Press A to abort.\"\n"),
                  std::string::npos)
            << box;
        EXPECT_EQ(result.trace.find("Done.") != std::string::npos, c.done) << result.trace;
        const std::string spooled = e2e::read_file(dir.file("spooled"));
        if (c.done) {
            EXPECT_EQ(spooled.find("Mon Mar  2 09:30:00 2026"), spooled.rfind("Mon Mar  2 09:30:00 2026"));
            EXPECT_NE(spooled.find("whole town."), std::string::npos) << spooled;
            EXPECT_EQ(spooled.back(), '\f');
        } else {
            EXPECT_EQ(spooled, "");
        }
    }
}

TEST(OutputScene, TheSpoolersErrorLineGoesToTheTrace) {
    e2e::TempDir dir;
    e2e::write_file(dir.file("para.txt"), paragraph);
    e2e::Run run = e2e::scene_run(dir, {"output", "0", "PRN", "para.txt"}, "snap:box Space");
    stand_in_spooler(dir, run, "lp",
                     "/bin/cat > /dev/null\n"
                     "echo 'lp: The printer or class does not exist.' >&2\nexit 1");
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_NE(result.trace.find("spooler \"lp: The printer or class does not exist.\"\n"),
              std::string::npos)
        << result.trace;
    EXPECT_NE(e2e::read_file(dir.file("box.txt")).find("\"Error writing to device.\""),
              std::string::npos);
}

// Holds a file as another station would: an exclusive lock on its own open.
e2e::Run clearance_run(const e2e::TempDir& dir, const std::string& keys) {
    e2e::write_file(dir.file("ZQFILE"), std::string(256, '\0'));
    e2e::Run run = e2e::scene_run(dir, {"clearance", "ZQFILE"}, keys);
    run.environment["ZESTA_CLOCK"] = "real";
    return run;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(ClearanceScene, WaitsWhileHeldAndGoesOnWhenReleased) {
    e2e::TempDir dir;
    e2e::Run run = clearance_run(dir, "~Space");  // a key during the wait is dropped
    e2e::FileHolder holder(dir.file("ZQFILE"));
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        holder.release();
    });
    const auto start = std::chrono::steady_clock::now();
    e2e::Result result = e2e::run(run);
    const auto took = std::chrono::steady_clock::now() - start;
    release.join();
    EXPECT_EQ(result.status, 3) << result.err;
    EXPECT_EQ(count(result.trace, "Waiting for network clearance."), 1) << result.trace;
    EXPECT_NE(result.trace.find("Opened."), std::string::npos);
    EXPECT_GE(took, std::chrono::milliseconds(1500));
}

TEST(ClearanceScene, EscapeEndsTheWait) {
    e2e::TempDir dir;
    e2e::Run run = clearance_run(dir, "~Esc");
    e2e::FileHolder holder(dir.file("ZQFILE"));
    e2e::Result result = e2e::run(run);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.trace.find("Opened."), std::string::npos);
}

}  // namespace

namespace {

TEST(RecordStress, SixteenStationsCountToEightHundred) {
    e2e::TempDir dir;
    e2e::write_file(dir.file("COUNTER"), "");
    std::vector<std::thread> stations;
    std::vector<e2e::Result> results(16);
    for (int i = 0; i < 16; ++i)
        stations.emplace_back([&, i] {
            e2e::Run run;
            run.program = e2e::built("tests/e2e/output/record_counter");
            run.arguments = {"COUNTER", "50"};
            run.folder = dir.path;
            run.environment["ZESTA_CLOCK"] = "real";
            run.timeout_s = 240;
            results[i] = e2e::run(run);
        });
    for (auto& station : stations) station.join();
    for (const auto& result : results) EXPECT_EQ(result.status, 0) << result.err;
    const std::string counter = e2e::read_file(dir.file("COUNTER"));
    EXPECT_EQ(std::string(counter.c_str()), "800");
    EXPECT_EQ(counter.size(), 128u);
}

}  // namespace
