// The files writer reads before the lesson starts, and what they name.
#include "lib/check/checks.h"
#include "lib/lesson/data_directory.h"
#include "platform/dos/dos.h"

namespace zesta::check {
namespace {

// Takes off blanks at both ends, but no tabs. In "  LPT1 " the first other character is at 2 and
// the last at 5, so 5 - 2 + 1 = 4 characters are kept. A text of blanks alone returns early,
// because substr would throw on npos.
std::string trimmed(std::string text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos) return "";
    return text.substr(start, text.find_last_not_of(' ') - start + 1);
}

// A file writer must have: false (and an error) when it cannot be read.
bool needed_file(Report& report, CheckedFile& file, const std::string& name) {
    checked_read(report, file, name);
    if (file.ok()) return true;
    report.add(name, 0, Severity::error,
               "the file " + read_trouble(file) + ": writer stops at start with \"Trouble with file " +
                   name + ".\"");
    return false;
}

void check_printer(Report& report) {
    CheckedFile printer;
    if (!needed_file(report, printer, "PRINTER.CFG")) return;
    // Trimming makes a first line of blanks count as no printer, the same as an empty file.
    const std::string device = trimmed(first_line(printer));
    if (device.empty()) {
        report.add(printer.name, 1, Severity::warning, "names no printer: printing will fail");
        return;
    }
    if (!pc::dos_is_device(device)) return;  // a file that printing writes to
    switch (pc::dos_spooler_state()) {
        case pc::SpoolerState::ready:
            return;
        case pc::SpoolerState::missing:
            report.add(printer.name, 1, Severity::warning,
                       device + " prints through lp or lpr, and neither is on the path: printing will fail");
            return;
        case pc::SpoolerState::no_default:
            report.add(printer.name, 1, Severity::warning,
                       device + ": the print spooler has no default destination (lpstat -d): printing will fail");
            return;
        case pc::SpoolerState::unknown:
            report.add(printer.name, 1, Severity::warning,
                       device + ": no lpstat on the path to tell whether the print spooler has a "
                                "default destination");
            return;
    }
}

// Reads the script named by the first line of "title". On either early return `script` keeps its
// starting status, missing, and lesson_check then leaves out the script and theme checks.
void check_title(Report& report, CheckedFile& script) {
    CheckedFile title;
    if (!needed_file(report, title, "title")) return;
    const std::string name = first_line(title);
    if (name.empty()) {
        report.add(title.name, 1, Severity::error,
                   "names no lesson script: writer stops at start with \"Trouble with file .\"");
        return;
    }
    checked_read(report, script, name);
    if (!script.ok()) {
        // Placed on the line of "title" that names the script, so the finding points at the name
        // to look at, with the reason from read_trouble.
        report.add(title.name, 1, Severity::error,
                   "the lesson script " + name + " " + read_trouble(script) +
                       ": writer stops at start with \"Trouble with file " + name + ".\"");
    }
}

// The data folder of DIRECTOR.CFG, without its closing backslash; "" for
// the lesson folder.
std::string data_folder(const CheckedFile& director) {
    // A file without text is handed on as an empty line, not as a null pointer.
    std::string folder = data_directory_from_line(
        director.text.text != nullptr ? director.text.text : "",
        [](const std::string& name) { return pc::dos_getenv(name); });
    // "C:\DATA\" becomes "C:\DATA". With the closing backslash left on, check_data_folder would
    // cut there and take the folder for its own parent.
    if (!folder.empty() && folder.back() == '\\') folder.pop_back();
    return folder;
}

void check_data_folder(Report& report) {
    CheckedFile director;
    if (!needed_file(report, director, "DIRECTOR.CFG")) return;
    const std::string folder = data_folder(director);
    const std::string shown = folder.empty() ? "the lesson folder" : "the data folder " + folder;
    if (pc::dos_is_folder(folder)) {
        if (!pc::dos_folder_writable(folder))
            report.add(director.name, 1, Severity::warning,
                       shown + " is not writable by you: students' saves will be off");
        return;
    }
    // Writer never makes the folder: without it the index cannot be made and
    // saving is off for every student, so a missing folder is named, with
    // whether you could make it.
    const std::size_t cut = folder.find_last_of('\\');
    // "C:\DATA\NEW" gives the parent "C:\DATA"; a bare "NEW" has no backslash and gives "", the
    // lesson folder.
    const std::string parent = cut == std::string::npos ? "" : folder.substr(0, cut);
    // For "\NEW" the cut is at 0 and the parent would come out empty, which means the lesson
    // folder, so the root is named outright.
    const bool makeable = pc::dos_folder_writable(cut == 0 ? "\\" : parent);
    report.add(director.name, 1, Severity::warning,
               shown + (makeable ? " does not exist (writer does not make it)"
                                 : " does not exist and cannot be made by you") +
                   ": students' saves will be off");
}

void check_word_processor(Report& report) {
    CheckedFile wp;
    // Read without needed_file, because the lesson runs without a word processor: a missing file
    // passes in silence and other trouble is a warning, not an error.
    checked_read(report, wp, "wp.cfg");
    if (wp.status == TextReadStatus::missing) return;  // the word processor key is off
    if (!wp.ok()) {
        report.add(wp.name, 0, Severity::warning,
                   "the file " + read_trouble(wp) + ": the word processor will not start");
        return;
    }
    const std::string program = first_line(wp);
    // The empty name is tested first, so dos_is_program is not asked about it.
    if (program.empty() || !pc::dos_is_program(program))
        report.add(wp.name, 1, Severity::warning,
                   "names \"" + program + "\", which is no program you can run: the word "
                   "processor will not start");
}

}  // namespace

// The order shows in the result: lesson_check lists files in the order their first findings were
// added, so moving a call moves its file in the list. check_title fills `script`, which must be
// read before check_script can walk it.
void check_startup(Report& report, CheckedFile& script) {
    check_printer(report);
    check_title(report, script);
    check_data_folder(report);
    check_word_processor(report);
}

}  // namespace zesta::check
