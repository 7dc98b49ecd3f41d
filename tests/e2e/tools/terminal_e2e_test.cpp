// One run of each tool in a real terminal: tmux runs it with no
// ZESTA_DISPLAY, so it draws through ncurses, and the rows it shows must be
// the characters of the headless screen dump for the same folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/support/run.h"
#include "tests/e2e/tools/class_fixture.h"
#include "tests/e2e/tools/text_screen.h"

namespace {

std::string shell_quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// The output of a shell command, and whether it succeeded.
bool shell(const std::string& command, std::string* output = nullptr) {
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return false;
    std::string text;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) text.append(buffer, n);
    int status = pclose(pipe);
    if (output) *output = text;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool have_tmux() { return shell("command -v tmux >/dev/null 2>&1"); }

// A tmux server of the test's own (its socket in the run's folder), with one
// 80x25 pane and no status line.
class TmuxSession {
  public:
    TmuxSession(const std::string& folder, const std::string& command)
        : socket_(folder + "/.tmux"), status_file_(folder + "/.status") {
        std::string run = "cd " + shell_quoted(folder) + " && env -u ZESTA_DISPLAY -u ZESTA_KEYS " +
                          command + "; echo $? > " + shell_quoted(status_file_) + "; sleep 60";
        started_ = shell(tmux() + " -f /dev/null new-session -d -x 80 -y 25 -s tools " +
                         shell_quoted(run) + " \\; set-option -g status off >/dev/null 2>&1");
    }
    ~TmuxSession() { shell(tmux() + " kill-server >/dev/null 2>&1"); }

    bool started() const { return started_; }

    std::vector<std::string> capture() const {
        std::string text;
        shell(tmux() + " capture-pane -p -t tools", &text);
        std::vector<std::string> rows;
        std::istringstream in(text);
        for (std::string row; std::getline(in, row);) {
            row.erase(row.find_last_not_of(' ') + 1);
            rows.push_back(row);
        }
        rows.resize(25);
        return rows;
    }

    // Waits until the pane shows the expected rows, and returns what it shows
    // then or at the end of a bounded wait for the other process.
    std::vector<std::string> capture_matching(const std::vector<std::string>& expected) const {
        std::vector<std::string> rows;
        for (int tries = 0; tries < 400; ++tries) {
            rows = capture();
            if (rows == expected) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return rows;
    }

    void send(const std::string& key) const { shell(tmux() + " send-keys -t tools " + key); }

    // Closes the terminal under the program, as closing its window would.
    void hang_up() const { shell(tmux() + " kill-server >/dev/null 2>&1"); }

    // The program's exit status once it has ended, or -1.
    int wait_for_exit() const {
        for (int tries = 0; tries < 400; ++tries) {
            std::string status = e2e::read_file(status_file_);
            if (!status.empty()) return std::atoi(status.c_str());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return -1;
    }

  private:
    std::string tmux() const { return "tmux -S " + shell_quoted(socket_); }
    std::string socket_, status_file_;
    bool started_ = false;
};

std::string joined(const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& row : rows) text += "|" + row + "\n";
    return text;
}

int run_headless(const std::string& program, const std::vector<std::string>& arguments,
                 const e2e::TempDir& dir, const std::string& keys) {
    e2e::Run run;
    run.program = e2e::built(program);
    run.arguments = arguments;
    run.folder = dir.path;
    run.keys = keys;
    return e2e::run(run).status;
}

void expect_shown(const TmuxSession& session, const e2e::TextScreen& dump) {
    ASSERT_TRUE(dump.valid);
    EXPECT_EQ(joined(session.capture_matching(dump.rows)), joined(dump.rows));
}

TEST(ToolsInTerminal, WpdemoShowsTheHeadlessScreen) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string title = "LESSON.LES\r\nZesta\r\nWriter\r\n";
    const std::string shown = "A paragraph about dogs.\r\n\r\nDogs are loyal friends.\r\n";

    e2e::TempDir headless;
    e2e::write_file(headless.file("title"), title);
    e2e::write_file(headless.file("PARA.TXT"), shown);
    ASSERT_EQ(run_headless("tools/wpdemo/wpdemo", {"PARA.TXT"}, headless, "snap:screen Space"), 0);

    e2e::TempDir terminal;
    e2e::write_file(terminal.file("title"), title);
    e2e::write_file(terminal.file("PARA.TXT"), shown);
    TmuxSession session(terminal.path,
                        shell_quoted(e2e::built("tools/wpdemo/wpdemo")) + " PARA.TXT");
    ASSERT_TRUE(session.started());
    expect_shown(session, e2e::read_text_screen(headless.path, "screen"));
    session.send("Space");
    EXPECT_EQ(session.wait_for_exit(), 0);
}

TEST(ToolsInTerminal, CleanupShowsTheHeadlessScreensAndDeletes) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    const std::vector<std::string> work = {"K3J9QZ0A", "M2P7W1XB", "ZQFILE"};
    auto fill = [&](const e2e::TempDir& dir) {
        e2e::write_file(dir.file("title"), "LESSON.LES\r\n");
        for (const auto& name : work) e2e::write_file(dir.file(name), "work");
    };

    e2e::TempDir headless;
    fill(headless);
    ASSERT_EQ(
        run_headless("tools/cleanup/cleanup", {}, headless, "snap:list Space snap:done Space"), 0);

    e2e::TempDir terminal;
    fill(terminal);
    TmuxSession session(terminal.path, shell_quoted(e2e::built("tools/cleanup/cleanup")));
    ASSERT_TRUE(session.started());
    expect_shown(session, e2e::read_text_screen(headless.path, "list"));
    session.send("Space");
    expect_shown(session, e2e::read_text_screen(headless.path, "done"));
    session.send("Space");
    EXPECT_EQ(session.wait_for_exit(), 0);
    for (const auto& name : work) EXPECT_FALSE(e2e::file_exists(terminal.file(name))) << name;
    EXPECT_TRUE(e2e::file_exists(terminal.file("title")));
}

// classview's list at 80x25 in the terminal, and its keys: Down moves the
// bar, Enter shows the work, Esc goes back and ends the program.
TEST(ToolsInTerminal, ClassviewShowsTheHeadlessScreensAndTakesItsKeys) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    auto fill = [](const e2e::TempDir& dir) {
        e2e::copy_folder(e2e::source("lessons/demo"), dir.path);
        e2e::write_file(dir.file("DIRECTOR.CFG"), "CURRENT\r\n");
        e2e::write_class(dir.path,
                         {{"Ann Lee",
                           "5B",
                           {2026, 3, 2},
                           false,
                           ".\\AL000001",
                           e2e::work_organizing("dolphins", {"fins"},
                                                {"Dolphins are smart.", "They swim."}, {1, 0}),
                           // Before the sign-in: "signed in" whatever the day of the run.
                           e2e::FixtureStudent::Time{2026, 3, 1, 10, 0}},
                          {"Bo Chan", "5B", {2026, 3, 1}, false, ".\\", std::nullopt}});
    };

    e2e::TempDir headless;
    fill(headless);
    ASSERT_EQ(run_headless("tools/classview/classview", {}, headless,
                           "snap:list Down snap:down Up Enter snap:work Esc Esc"),
              0);

    e2e::TempDir terminal;
    fill(terminal);
    TmuxSession session(terminal.path, shell_quoted(e2e::built("tools/classview/classview")));
    ASSERT_TRUE(session.started());
    expect_shown(session, e2e::read_text_screen(headless.path, "list"));
    session.send("Down");
    expect_shown(session, e2e::read_text_screen(headless.path, "down"));
    session.send("Up");
    session.send("Enter");
    expect_shown(session, e2e::read_text_screen(headless.path, "work"));
    session.send("Escape");
    expect_shown(session, e2e::read_text_screen(headless.path, "list"));
    session.send("Escape");
    EXPECT_EQ(session.wait_for_exit(), 0);
}

// In a UTF-8 terminal the PC characters are shown as their Unicode forms: a
// code page 437 file's box drawing as box drawing, its "é" as "é".
TEST(ToolsInTerminal, WpdemoShowsPcCharactersAsUnicode) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    e2e::TempDir terminal;
    e2e::write_file(terminal.file("title"), "LESSON.LES\r\nZesta\r\nWriter\r\n");
    e2e::write_file(terminal.file("BOX.TXT"),
                    "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xBB\r\n\xBA Caf\x82 \xBA\r\n"
                    "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xBC\r\n");
    TmuxSession session(terminal.path,
                        "LC_ALL=C.UTF-8 " + shell_quoted(e2e::built("tools/wpdemo/wpdemo")) +
                            " BOX.TXT");
    ASSERT_TRUE(session.started());
    std::string shown;
    for (int tries = 0; tries < 200 && shown.find("\u255D") == std::string::npos; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        shown = joined(session.capture());
    }
    EXPECT_NE(shown.find("\u2554\u2550\u2550\u2550\u2550\u2550\u2550\u2557"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\u2551 Caf\u00E9 \u2551"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\u255A\u2550\u2550\u2550\u2550\u2550\u2550\u255D"), std::string::npos) << shown;
    session.send("Space");
    EXPECT_EQ(session.wait_for_exit(), 0);
}

// A teacher types "é" into classview's class field in a UTF-8 terminal: the
// field shows it, and the class "5É" is listed as "5é" (DOS case folding),
// its student's accented name in Unicode.
TEST(ToolsInTerminal, ClassviewTakesAnAccentedClassCode) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    e2e::TempDir terminal;
    e2e::copy_folder(e2e::source("lessons/demo"), terminal.path);
    e2e::write_file(terminal.file("DIRECTOR.CFG"), "CURRENT\r\n");
    e2e::write_class(terminal.path,
                     {{"Ann Lee", "5B", {2026, 3, 2}, false, ".\\", std::nullopt},
                      {"Jos\x82 Zo\x89", "5\x90", {2026, 3, 1}, false, ".\\", std::nullopt}});
    TmuxSession session(terminal.path, "LC_ALL=C.UTF-8 " +
                                           shell_quoted(e2e::built("tools/classview/classview")));
    ASSERT_TRUE(session.started());
    auto wait_for = [&](const std::string& part) {
        std::string shown;
        for (int tries = 0; tries < 200; ++tries) {
            shown = joined(session.capture());
            if (shown.find(part) != std::string::npos) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return shown;
    };
    EXPECT_NE(wait_for("Ann Lee").find("Jos\u00E9 Zo\u00EB"), std::string::npos);
    session.send("/");
    session.send("-l 5\u00E9");
    const std::string typed = wait_for("5\u00E9");
    EXPECT_NE(typed.find("5\u00E9"), std::string::npos) << typed;
    session.send("Enter");
    std::string listed;
    for (int tries = 0; tries < 200; ++tries) {
        listed = joined(session.capture());
        if (listed.find("Ann Lee") == std::string::npos) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(listed.find("Ann Lee"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Jos\u00E9 Zo\u00EB"), std::string::npos) << listed;
    session.send("Escape");
    session.send("Escape");
    EXPECT_EQ(session.wait_for_exit(), 0);
}

// A terminal with no screen of its own for full-screen programs (the Linux
// console, a VT100) keeps whatever was drawn last: the tool must leave it
// cleared, with nothing of its picture behind the shell.
TEST(ToolsInTerminal, WpdemoLeavesNoPictureOnTerminalsWithoutAnAlternateScreen) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string title = "LESSON.LES\r\nZesta\r\nWriter\r\n";
    e2e::TempDir headless;
    e2e::write_file(headless.file("title"), title);
    ASSERT_EQ(run_headless("tools/wpdemo/wpdemo", {}, headless, "snap:screen Space"), 0);
    const e2e::TextScreen dump = e2e::read_text_screen(headless.path, "screen");

    for (const char* term : {"linux", "vt100"}) {
        SCOPED_TRACE(term);
        e2e::TempDir terminal;
        e2e::write_file(terminal.file("title"), title);
        TmuxSession session(terminal.path, std::string("TERM=") + term + " " +
                                               shell_quoted(e2e::built("tools/wpdemo/wpdemo")));
        ASSERT_TRUE(session.started());
        expect_shown(session, dump);
        session.send("Space");
        EXPECT_EQ(session.wait_for_exit(), 0);
        EXPECT_EQ(joined(session.capture()), joined(std::vector<std::string>(25)));
    }
}

// A terminal that cannot place the cursor is not drawn on: the tool runs as
// with no terminal at all, and with no display and no key script either it
// ends at once with status 1.
TEST(ToolsInTerminal, WpdemoDoesNotDrawOnADumbTerminal) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    e2e::TempDir terminal;
    e2e::write_file(terminal.file("title"), "LESSON.LES\r\nZesta\r\nWriter\r\n");
    TmuxSession session(
        terminal.path,
        "TERM=dumb " + shell_quoted(e2e::built("tools/wpdemo/wpdemo")) + " 2>/dev/null");
    ASSERT_TRUE(session.started());
    EXPECT_EQ(session.wait_for_exit(), 1);
    EXPECT_EQ(joined(session.capture()), joined(std::vector<std::string>(25)));
}

bool process_ended(const std::string& pid) {
    std::ifstream stat("/proc/" + pid + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    const auto state = text.rfind(") ");
    return state != std::string::npos && text.compare(state + 2, 1, "Z") == 0;
}

// tmux sends xterm-style sequences whatever the program's TERM says, so
// under these descriptions some keys come as sequences that terminfo does
// not name: each must still be one key. The last two are the Linux
// console's Shift-F10 (F20) and a sequence of no PC key, which is dropped.
TEST(ToolsInTerminal, EveryKeyIsReadWholeUnderEachTerminalDescription) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    const std::vector<std::string> keys = {"C-Left",
                                           "C-Right",
                                           "S-F10",
                                           "Home",
                                           "End",
                                           "F1",
                                           "F10",
                                           "NPage",
                                           "-H 1b 5b 33 34 7e",
                                           "-H 1b 5b 39 39 7e",
                                           "a"};
    const std::string codes = "371 372 349 327 335 315 324 337 349 97";
    for (const char* term : {"screen", "linux", "vt220"}) {
        SCOPED_TRACE(term);
        e2e::TempDir terminal;
        TmuxSession session(terminal.path,
                            std::string("TERM=") + term + " " +
                                shell_quoted(e2e::built("tests/e2e/platform/platform_probe")) +
                                " terminal");
        ASSERT_TRUE(session.started());
        session.capture_matching(std::vector<std::string>(25));
        for (const std::string& key : keys) {
            session.send(key);
            std::this_thread::sleep_for(std::chrono::milliseconds(60));
        }
        std::vector<std::string> expected(25);
        expected[0] = codes;
        EXPECT_EQ(joined(session.capture_matching(expected)), joined(expected));
        session.send("q");
        EXPECT_EQ(session.wait_for_exit(), 0);
    }
}

// wpdemo turns one page for each key, however the terminal sends it.
TEST(ToolsInTerminal, WpdemoTurnsOnePageForEachKey) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    const std::string title = "LESSON.LES\r\nZesta\r\nWriter\r\n";
    std::string text;
    for (int line = 1; line <= 200; ++line) text += "Line " + std::to_string(line) + "\r\n";
    const std::vector<std::string> keys = {"C-Left", "S-F10", "Home", "C-Right"};
    e2e::TempDir headless;
    e2e::write_file(headless.file("title"), title);
    e2e::write_file(headless.file("PARA.TXT"), text);
    std::string script;
    for (std::size_t page = 1; page <= keys.size() + 1; ++page)
        script += "snap:page" + std::to_string(page) + " Space ";
    ASSERT_EQ(run_headless("tools/wpdemo/wpdemo", {"PARA.TXT"}, headless, script + "Space"), 3);

    for (const char* term : {"screen", "linux", "vt220"}) {
        SCOPED_TRACE(term);
        e2e::TempDir terminal;
        e2e::write_file(terminal.file("title"), title);
        e2e::write_file(terminal.file("PARA.TXT"), text);
        TmuxSession session(terminal.path, std::string("TERM=") + term + " " +
                                               shell_quoted(e2e::built("tools/wpdemo/wpdemo")) +
                                               " PARA.TXT");
        ASSERT_TRUE(session.started());
        expect_shown(session, e2e::read_text_screen(headless.path, "page1"));
        for (std::size_t k = 0; k < keys.size(); ++k) {
            SCOPED_TRACE(keys[k]);
            session.send(keys[k]);
            expect_shown(session,
                         e2e::read_text_screen(headless.path, "page" + std::to_string(k + 2)));
            if (::testing::Test::HasFailure()) return;  // the later pages tell no more
        }
    }
}

// A tool run in the terminal with the hang-up signal ignored (as under
// nohup), its process id kept so that the test can see it end once the
// terminal goes away.
class HungUpRun {
  public:
    // The leak check of a sanitizer build stops the process's threads with a
    // tracer at exit; orphaned by the hung-up terminal, that now and then
    // never finishes and the process spins in it. The behaviour under test
    // is the backend's, so these runs go without it.
    HungUpRun(const e2e::TempDir& dir, const std::string& program)
        : pid_file_(dir.file(".pid")),
          session_(dir.path, "sh -c " + shell_quoted("echo $$ > " + shell_quoted(pid_file_) +
                                                     "; exec env --ignore-signal=HUP "
                                                     "ASAN_OPTIONS=detect_leaks=0 " +
                                                     shell_quoted(e2e::built(program)))) {}

    const TmuxSession& session() const { return session_; }

    // Closes the terminal; whether the tool then ended by itself (it is
    // killed when it does not).
    bool hang_up_and_see_it_end() const {
        std::string pid = e2e::read_file(pid_file_);
        pid.erase(pid.find_last_not_of("\n") + 1);
        if (pid.empty()) return false;
        session_.hang_up();
        bool ended = false;
        for (int tries = 0; tries < 200 && !ended; ++tries) {
            ended = process_ended(pid);
            if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (!ended) kill(std::atoi(pid.c_str()), SIGKILL);
        return ended;
    }

  private:
    std::string pid_file_;
    TmuxSession session_;
};

// The terminal goes away while cleanup asks, with the hang-up signal ignored
// (nohup): no key can come any more, so it ends as on a closed window, Esc,
// deleting nothing, instead of spinning on reads that end at once.
TEST(ToolsInTerminal, CleanupEndsAndDeletesNothingWhenItsTerminalHangsUp) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    e2e::TempDir headless;
    for (const char* name : {"ZQFILE", "K3J9QZ0A"}) e2e::write_file(headless.file(name), "work");
    ASSERT_EQ(run_headless("tools/cleanup/cleanup", {}, headless, "snap:list Esc"), 0);

    e2e::TempDir terminal;
    for (const char* name : {"ZQFILE", "K3J9QZ0A"}) e2e::write_file(terminal.file(name), "work");
    HungUpRun run(terminal, "tools/cleanup/cleanup");
    ASSERT_TRUE(run.session().started());
    expect_shown(run.session(), e2e::read_text_screen(headless.path, "list"));
    EXPECT_TRUE(run.hang_up_and_see_it_end());
    EXPECT_TRUE(e2e::file_exists(terminal.file("K3J9QZ0A")));
}

// The terminal goes away while classview waits for its next reading, with
// the hang-up signal ignored: it ends as on a closed window, from the work
// view too, instead of spinning on reads that end at once.
TEST(ToolsInTerminal, ClassviewEndsWhenItsTerminalHangsUp) {
    if (!have_tmux()) GTEST_SKIP() << "tmux is not installed";
    e2e::TempDir terminal;
    e2e::copy_folder(e2e::source("lessons/demo"), terminal.path);
    e2e::write_file(terminal.file("DIRECTOR.CFG"), "CURRENT\r\n");
    e2e::write_class(terminal.path, {{"Ann Lee", "5B", {2026, 3, 2}, false, ".\\", std::nullopt}});
    HungUpRun run(terminal, "tools/classview/classview");
    ASSERT_TRUE(run.session().started());
    std::vector<std::string> rows;
    for (int tries = 0; tries < 400; ++tries) {
        rows = run.session().capture();
        if (rows[2].rfind("Ann Lee", 0) == 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_EQ(rows[2].rfind("Ann Lee", 0), 0u) << joined(rows);
    run.session().send("Enter");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_TRUE(run.hang_up_and_see_it_end());
}

}  // namespace
