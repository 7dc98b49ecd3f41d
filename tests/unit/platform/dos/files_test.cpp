// Path translation, create / create-new / create-unique, delete, rename and
// the error texts.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/dos.h"
#include "tests/unit/support/scratch_dir.h"

namespace {

using Files = ScratchDir;

TEST_F(Files, HostPathMatchesEachComponentIgnoringCase) {
    write_file("printer.cfg");
    mkdir("students", 0755);
    write_file("students/zqfile");
    write_file("students/ZQFILE.BAK");
    // Each existing component takes the spelling found on disk; from the first missing one on, the
    // name stays as typed, so NEW.TXT keeps its capitals for a file yet to be made. The drive
    // goes, backslashes become slashes, and a leading dot or a final separator is kept.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"PRINTER.CFG", "printer.cfg"},
        {"printer.cfg", "printer.cfg"},
        {"STUDENTS\\ZQFILE", "students/zqfile"},
        {"C:STUDENTS\\ZQFILE", "students/zqfile"},
        {".\\PRINTER.CFG", "./printer.cfg"},
        {"students\\zqfile.bak", "students/ZQFILE.BAK"},
        {"students\\", "students/"},
        {"STUDENTS\\NEW.TXT", "students/NEW.TXT"},
        {"MISSING\\NEW.TXT", "MISSING/NEW.TXT"},
        {path() + "\\STUDENTS\\ZQFILE", path() + "/students/zqfile"},
        {"C:" + path() + "\\STUDENTS\\ZQFILE", path() + "/students/zqfile"},
    };
    for (const auto& [dos, host] : cases) EXPECT_EQ(pc::dos_host_path(dos), host) << dos;
}

TEST_F(Files, OpenReadsAFileFoundIgnoringCase) {
    mkdir("students", 0755);
    write_file("students/zqfile", "index");
    // The leading slash of the scratch path is swapped for a backslash, giving a rooted path in
    // DOS style.
    int handle = pc::dos_open("\\" + path().substr(1) + "\\STUDENTS\\ZQFILE", pc::Access::read,
                              pc::Share::deny_none);
    ASSERT_GE(handle, 5);
    char buffer[16] = {};
    // 16 bytes are asked for and the 5 there are come back; the zeroed buffer ends the string. The
    // next read gives 0, which means end of file, not an error.
    EXPECT_EQ(pc::dos_read(handle, buffer, sizeof buffer), 5);
    EXPECT_EQ(std::string(buffer), "index");
    EXPECT_EQ(pc::dos_read(handle, buffer, sizeof buffer), 0);
    EXPECT_EQ(pc::dos_seek(handle, 2, pc::SeekFrom::start), 2);
    EXPECT_EQ(pc::dos_read(handle, buffer, 2), 2);
    EXPECT_EQ(std::string(buffer, 2), "de");
    EXPECT_EQ(pc::dos_seek(handle, 0, pc::SeekFrom::end), 5);
    EXPECT_EQ(pc::dos_close(handle), 0);
}

TEST_F(Files, MissingFilesReportFileOrPathNotFound) {
    mkdir("data", 0755);
    struct Case {
        const char* path;
        int error;
    };
    // The error depends on where the path breaks: a missing last component is file not found, a
    // missing folder before it is path not found. Open and delete must agree on it.
    for (const Case& c :
         {Case{"DATA\\NONE.TXT", pc::dos_file_not_found}, Case{"NONE.TXT", pc::dos_file_not_found},
          Case{"NODIR\\NONE.TXT", pc::dos_path_not_found}}) {
        EXPECT_EQ(pc::dos_open(c.path, pc::Access::read, pc::Share::deny_none), -1);
        EXPECT_EQ(pc::dos_last_error(), c.error) << c.path;
        EXPECT_EQ(pc::dos_file_size(c.path), -1);
        EXPECT_EQ(pc::dos_attributes(c.path), -1);
        EXPECT_FALSE(pc::dos_delete(c.path));
        EXPECT_EQ(pc::dos_last_error(), c.error) << c.path;
    }
    EXPECT_EQ(pc::dos_create("NODIR\\NEW.TXT"), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_path_not_found);
}

TEST_F(Files, CreateTruncatesAndCreateNewRefusesAnExistingName) {
    write_file("lesson.thm", "old text");
    // The file on disk is found through its differently spelled name and emptied, so the result is
    // "new" and not "new text", and no second file called LESSON.THM appears beside it.
    int handle = pc::dos_create("LESSON.THM");
    ASSERT_GE(handle, 5);
    EXPECT_EQ(pc::dos_write(handle, "new", 3), 3);
    EXPECT_EQ(pc::dos_close(handle), 0);
    EXPECT_EQ(read_file("lesson.thm"), "new");
    EXPECT_FALSE(exists("LESSON.THM"));

    // The refusal has to ignore case as well, since the host could hold both spellings, and must
    // come before anything is truncated.
    EXPECT_EQ(pc::dos_create_new("Lesson.Thm"), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_file_exists);
    EXPECT_STREQ(pc::dos_error_text(pc::dos_last_error()), "File already exists");
    EXPECT_EQ(read_file("lesson.thm"), "new");

    handle = pc::dos_create_new("OUT.TXT");
    ASSERT_GE(handle, 5);
    EXPECT_EQ(pc::dos_write(handle, "abc", 3), 3);
    EXPECT_EQ(pc::dos_close(handle), 0);
    EXPECT_EQ(pc::dos_file_size("out.txt"), 3);
}

// Tells whether a name has the form of a generated one: exactly eight capitals or digits. The
// casts are needed because isupper and isdigit are undefined for negative char values.
bool is_unique_name(const std::string& name) {
    if (name.size() != 8) return false;
    for (char c : name)
        if (!std::isupper(static_cast<unsigned char>(c)) &&
            !std::isdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// Four processes and four threads ask for 20 names each in one folder at the same time. Checking
// for a free name and creating the file afterwards would let two of them get the same name, so the
// creation itself has to settle who wins.
TEST_F(Files, CreateUniqueGivesDistinctNamesToConcurrentThreadsAndProcesses) {
    mkdir("work", 0755);
    constexpr int per_worker = 20;
    constexpr int processes = 4;
    std::vector<pid_t> children;
    // The processes are forked before any thread is started here: a child gets only the forking
    // thread, and a lock held by another would stay locked in it for good.
    for (int p = 0; p < processes; ++p) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int failures = 0;
            for (int i = 0; i < per_worker; ++i) {
                std::string name;
                // The children and the threads spell the folder differently, with and without a
                // final backslash, yet must meet in the same one.
                int handle = pc::dos_create_unique("WORK\\", name);
                if (handle < 0 || !is_unique_name(name)) ++failures;
                pc::dos_close(handle);
            }
            // A child's test results do not reach the parent, so it reports through its exit
            // status; at most 20 failures fit there. _exit leaves at once, without running the
            // exit handlers inherited from the test program.
            _exit(failures);
        }
        children.push_back(pid);
    }
    std::mutex names_mutex;
    std::vector<std::string> names;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < per_worker; ++i) {
                std::string name;
                int handle = pc::dos_create_unique("work", name);
                EXPECT_GE(handle, 5);
                EXPECT_EQ(pc::dos_write(handle, "w", 1), 1);
                pc::dos_close(handle);
                // The lock covers only the shared list. The creation above stays outside it, or
                // the threads would take turns and never compete.
                std::lock_guard<std::mutex> lock(names_mutex);
                names.push_back(name);
            }
        });
    for (std::thread& thread : threads) thread.join();
    // Waiting for the children also makes sure that all their files exist before the folder is
    // counted.
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    for (const std::string& name : names) {
        EXPECT_TRUE(is_unique_name(name)) << name;
        EXPECT_EQ(read_file("work/" + name), "w") << name;
    }
    // A set drops duplicates, so equal sizes mean that no two threads got the same name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator("work")) {
        EXPECT_TRUE(is_unique_name(entry.path().filename().string()));
        ++files;
    }
    // The children's names are not known here, so the files are counted: (4 + 4) * 20 = 160. A
    // name given out twice would leave fewer.
    EXPECT_EQ(files, std::size_t((processes + 4) * per_worker));

    std::string name;
    // An empty folder means the current one, and the name comes back without a folder in front.
    int handle = pc::dos_create_unique("", name);
    ASSERT_GE(handle, 5);
    pc::dos_close(handle);
    EXPECT_TRUE(exists(name));
    // With a prefix and an extension (the theme editor's ZQTE????.TMP).
    handle = pc::dos_create_unique("", name, "ZQTE", "TMP");
    ASSERT_GE(handle, 5);
    pc::dos_close(handle);
    // Four letters of prefix, four generated characters, a dot and three letters of extension make
    // 12. The prefix counts towards the eight characters before the dot.
    ASSERT_EQ(name.size(), 12u) << name;
    EXPECT_EQ(name.substr(0, 4), "ZQTE");
    EXPECT_EQ(name.substr(8), ".TMP");
    EXPECT_TRUE(is_unique_name(name.substr(0, 8))) << name;
    EXPECT_TRUE(exists(name));
    EXPECT_EQ(pc::dos_create_unique("NODIR", name), -1);
    EXPECT_EQ(pc::dos_last_error(), pc::dos_path_not_found);
}

TEST_F(Files, RenameKeepingTheTargetLeavesAnExistingFileAlone) {
    write_file("new.tmp", "fresh");
    write_file("Taken.thm", "someone's");
    // The two names differ only in case, so a host that tells them apart would see a free name;
    // the refusal has to come from the lookup that ignores case. Both files keep their content.
    EXPECT_FALSE(pc::dos_rename("NEW.TMP", "taken.thm", pc::RenameTarget::keep));
    EXPECT_EQ(pc::dos_last_error(), pc::dos_file_exists);
    EXPECT_EQ(read_file("Taken.thm"), "someone's");
    EXPECT_EQ(read_file("new.tmp"), "fresh");
    EXPECT_TRUE(pc::dos_rename("NEW.TMP", "free.thm", pc::RenameTarget::keep));
    EXPECT_EQ(read_file("free.thm"), "fresh");
    EXPECT_FALSE(exists("new.tmp"));
}

TEST_F(Files, RenameReplacesTheTargetAndDeleteRemoves) {
    write_file("new.tmp", "fresh");
    write_file("lesson.thm", "stale");
    // Without a third argument an existing target is replaced. It keeps its spelling on disk, so
    // lesson.thm holds the new text and no LESSON.THM appears.
    EXPECT_TRUE(pc::dos_rename("NEW.TMP", "LESSON.THM"));
    EXPECT_EQ(read_file("lesson.thm"), "fresh");
    EXPECT_FALSE(exists("new.tmp"));
    EXPECT_FALSE(exists("LESSON.THM"));
    // The source went away with the first rename, so the second finds nothing to move.
    EXPECT_FALSE(pc::dos_rename("NEW.TMP", "OTHER"));
    EXPECT_EQ(pc::dos_last_error(), pc::dos_file_not_found);

    EXPECT_TRUE(pc::dos_delete("Lesson.THM"));
    EXPECT_FALSE(exists("lesson.thm"));
    mkdir("folder", 0755);
    // Delete is for files only: a folder is refused with access denied, not reported as missing.
    EXPECT_FALSE(pc::dos_delete("FOLDER"));
    EXPECT_EQ(pc::dos_last_error(), pc::dos_access_denied);
}

TEST(DosErrorText, NamesEveryErrorAUserCanMeet) {
    // The texts are held as std::string so that the comparison is by content, not by pointer. A
    // number without a text of its own, such as 77 or -1, gets the fallback.
    const std::vector<std::pair<int, std::string>> cases = {
        {pc::dos_file_not_found, "File not found"},
        {pc::dos_path_not_found, "Path not found"},
        {pc::dos_too_many_open_files, "Too many open files"},
        {pc::dos_access_denied, "Access denied"},
        {pc::dos_invalid_handle, "Invalid handle"},
        {pc::dos_insufficient_memory, "Insufficient memory"},
        {pc::dos_no_more_files, "No more files"},
        {pc::dos_write_protected, "Write protect error"},
        {pc::dos_drive_not_ready, "Drive not ready"},
        {pc::dos_write_fault, "Write fault"},
        {pc::dos_read_fault, "Read fault"},
        {pc::dos_general_failure, "General failure"},
        {pc::dos_sharing_violation, "Sharing violation"},
        {pc::dos_lock_violation, "Lock violation"},
        {pc::dos_disk_full, "Disk full"},
        {pc::dos_file_exists, "File already exists"},
        {77, "Unknown error"},
        {-1, "Unknown error"},
    };
    for (const auto& [error, text] : cases) EXPECT_EQ(pc::dos_error_text(error), text) << error;
}

}  // namespace
