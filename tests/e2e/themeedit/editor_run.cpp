/*
 * Prepares lesson folders and key scripts for runs of the editor and reads back what a run leaves.
 * An EditorLesson starts as a copy of the demo lesson, can be changed file by file, and then runs
 * the editor in that folder. EditorKeys builds the script by appending lines, and its calls chain
 * because each returns the object. Snapshots go to a second folder, which keeps them out of the
 * lesson's file list.
 */
#include "tests/e2e/themeedit/editor_run.h"

#include <algorithm>
#include <filesystem>

#include "lib/text/pack.h"

namespace fs = std::filesystem;

namespace e2e {

std::string EditorResult::snap(const std::string& name) const {
    return read_file(snaps + "/" + name + ".txt");
}

// Joins neighbouring quoted strings in the trace, so "one" "two" becomes "one two" and a test can
// look for a text wherever it was broken. The search goes on from the blank just put in, which
// cannot match again.
std::string EditorResult::boxes() const {
    std::string text = run.trace;
    for (std::size_t at = text.find("\" \""); at != std::string::npos; at = text.find("\" \"", at))
        text.replace(at, 3, " ");
    return text;
}

EditorLesson::EditorLesson() { copy_folder(source("lessons/demo"), dir_.path); }

void EditorLesson::write(const std::string& name, const std::string& bytes) const {
    write_file(file(name), bytes);
}

void EditorLesson::write_lines(const std::string& name,
                               const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    write(name, bytes);
}

void EditorLesson::write_packed(const std::string& name,
                                const std::vector<std::string>& lines) const {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    const zesta::PackResult packed =
        zesta::pack_text(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    write(name, std::string(packed.file.begin(), packed.file.end()));
}

void EditorLesson::remove(const std::string& name) const { fs::remove(file(name)); }

std::vector<std::string> EditorLesson::files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_.path)) {
        const std::string name = entry.path().filename().string();
        // Leaves out what e2e::run itself puts in the folder: the script, the trace and the
        // captured output, whose names begin with a dot.
        if (name != "keys.txt" && name != "trace.txt" && name[0] != '.') names.push_back(name);
    }
    // A directory is listed in no fixed order, so tests need the names sorted to compare them.
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> EditorLesson::temporaries() const {
    std::vector<std::string> names;
    for (const std::string& name : files())
        if (name.rfind("ZQTE", 0) == 0) names.push_back(name);
    return names;
}

EditorResult EditorLesson::run(const std::string& keys,
                               const std::map<std::string, std::string>& environment) const {
    Run r;
    r.program = built("themeedit/zq-te");
    r.folder = dir_.path;
    r.keys = keys;
    r.environment = environment;
    // Set after the caller's environment is copied, so it holds even if that names another folder.
    r.environment["ZESTA_SNAP_DIR"] = snaps_.path;
    return {e2e::run(r), snaps_.path};
}

EditorKeys& EditorKeys::keys(const std::string& tokens) {
    script_ += tokens + "\n";
    return *this;
}

EditorKeys& EditorKeys::title() { return keys("Space"); }

// The entry counts steps down from where the selection stands: 0 gives just Enter, 2 gives Down
// Down Enter.
EditorKeys& EditorKeys::choose(int entry) {
    std::string tokens;
    for (int i = 0; i < entry; ++i) tokens += "Down ";
    return keys(tokens + "Enter");
}

// Each field takes two Enters, so accept(2) sends four.
EditorKeys& EditorKeys::accept(int fields) {
    std::string tokens;
    for (int i = 0; i < fields; ++i) tokens += "Enter Enter ";
    return keys(tokens);
}

EditorKeys& EditorKeys::type(const std::string& text) {
    std::string quoted;
    for (char c : text) {
        // Without the backslash a quote in the text would end the script's string early.
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return keys("\"" + quoted + "\" Enter Enter");
}

EditorKeys& EditorKeys::snap(const std::string& name) { return keys("snap:" + name); }

// With 3 prompts this accepts 2 + 2 + 6 + 4 + 1 + 6 = 21 fields, or 42 Enters, with one Esc after
// the first ten fields. The count must fit the theme, or the later keys land in the wrong fields.
EditorKeys& EditorKeys::rework(int prompts) {
    accept(2);  // the topic and its help
    accept(2);  // the question and its help
    return rework_from_prewriting(prompts);
}

EditorKeys& EditorKeys::rework_from_prewriting(int prompts) {
    accept(2 * prompts);         // the pre-writing prompts and their help
    keys("Esc");                 // the first empty pre-writing field
    accept(4);                   // both sentence samples, introduction and sentence
    accept(1);                   // the sentence beginning
    return accept(2 * prompts);  // the writing prompts: the list ends by itself
}

// Prompts start at the fifth line and take two lines each up to an empty line or the end. If the
// line with index 10 is the empty one, the result is (10 - 4) / 2 = 3; a theme of four lines or
// fewer gives 0.
int prompt_count_of(const std::string& theme) {
    const std::vector<std::string> lines = lines_of(theme);
    std::size_t line = 4;
    while (line < lines.size() && !lines[line].empty()) line += 2;
    return static_cast<int>((line - 4) / 2);
}

// A line end closes a line and opens no new one, so two ended lines give two entries, while an
// empty line between others is kept. A last line without its line end counts too.
std::vector<std::string> lines_of(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace e2e
