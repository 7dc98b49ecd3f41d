/*
 * Gives each test its own temporary copy of the demo lesson, runs the built writer on it and reads
 * back the results. Edits and fixtures change the files in that folder, so they must come before
 * the run they are meant for. A run puts the sign-in keys into the key script, then returns the
 * captured output together with the folder path. Steps are parsed from the captured trace, while
 * screen dumps are read from the folder on request.
 */
#include "tests/e2e/writer/writer_run.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace e2e {

std::string WriterResult::snap(const std::string& name) const {
    return read_file(folder + "/" + name + ".txt");
}

std::vector<std::string> WriterResult::trace_lines(const std::string& prefix) const {
    std::vector<std::string> found;
    std::istringstream in(run.trace);
    // A line shorter than the prefix compares unequal, and an empty prefix matches every line.
    for (std::string line; std::getline(in, line);)
        if (line.compare(0, prefix.size(), prefix) == 0) found.push_back(line);
    return found;
}

std::vector<Step> WriterResult::steps() const {
    std::vector<Step> found;
    for (const std::string& line : trace_lines("step ")) {
        Step step;
        std::istringstream words(line.substr(5));
        words >> step.count;
        if (!(words >> step.line)) step.line = 0;
        found.push_back(step);
    }
    return found;
}

std::vector<int> WriterResult::step_lines() const {
    std::vector<int> found;
    for (const Step& step : steps())
        if (step.line != 0) found.push_back(step.line);
    return found;
}

WriterLesson::WriterLesson() { copy_folder(source("lessons/demo"), dir_.path); }

std::vector<std::string> WriterLesson::lines(const std::string& name) const {
    std::vector<std::string> found;
    std::istringstream in(read_file(file(name)));
    for (std::string line; std::getline(in, line);) {
        // getline removes only the LF, so the CR of a CR LF end is still on the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        found.push_back(line);
    }
    return found;
}

void WriterLesson::write_lines(const std::string& name, const std::vector<std::string>& lines,
                               bool lf_only) const {
    std::string text;
    // The last line gets an end too, even if the file had none before.
    for (const std::string& line : lines) text += line + (lf_only ? "\n" : "\r\n");
    write_file(file(name), text);
}

void WriterLesson::set_line(const std::string& name, int number, const std::string& text) const {
    std::vector<std::string> all = lines(name);
    // Number 0 wraps to a huge index, so at() throws for it just as for a number past the last
    // line.
    all.at(static_cast<std::size_t>(number - 1)) = text;
    write_lines(name, all);
}

void WriterLesson::insert_line(const std::string& name, int number, const std::string& text) const {
    std::vector<std::string> all = lines(name);
    // Number must lie between 1 and the line count plus 1; the latter appends.
    all.insert(all.begin() + (number - 1), text);
    write_lines(name, all);
}

void WriterLesson::remove(const std::string& name) const { fs::remove(file(name)); }

void WriterLesson::remove_themes() const {
    for (const auto& entry : fs::directory_iterator(dir_.path))
        if (entry.path().extension() == ".thm") fs::remove(entry.path());
}

void WriterLesson::use_fixture(const std::string& name) const {
    const fs::path fixture = source("tests/e2e/writer/lessons/" + name);
    bool has_themes = false;
    for (const auto& entry : fs::directory_iterator(fixture))
        has_themes = has_themes || entry.path().extension() == ".thm";
    // Must happen before the copying, or the fixture's own themes would be deleted with the
    // demo's.
    if (has_themes) remove_themes();
    for (const auto& entry : fs::directory_iterator(fixture))
        fs::copy_file(entry.path(), dir_.file(entry.path().filename().string()),
                      fs::copy_options::overwrite_existing);
}

void WriterLesson::write_script(const std::vector<std::string>& lines) const {
    write_lines("PARAGRAF.LSN", lines);
}

WriterResult WriterLesson::run(const std::string& keys,
                               const std::map<std::string, std::string>& environment) const {
    // Each result holds the trace of its own run.
    fs::remove(dir_.path + "/trace.txt");
    Run run;
    run.program = built("writer/writer");
    run.folder = dir_.path;
    run.keys = with_sign_in(keys, sign_in);
    run.environment = environment;
    run.timeout_s = 60;
    // The result refers to the live folder: a later run that writes the same snap name changes
    // what an earlier result's snap() returns.
    return {e2e::run(run), dir_.path};
}

// Finds the end of the first key, which may be a quoted text, a bracketed group or a plain word.
// For "Space snap:a" that is position 5, so the sign-in lands between "Space" and "snap:a". Blank
// keys or an empty sign-in leave the script unchanged.
std::string with_sign_in(const std::string& keys, const std::string& sign_in) {
    if (sign_in.empty()) return keys;
    std::size_t at = keys.find_first_not_of(" \t\r\n");
    if (at == std::string::npos) return keys;
    if (keys[at] == '"') {
        for (++at; at < keys.size() && keys[at] != '"'; ++at)
            if (keys[at] == '\\') ++at;
        ++at;
    } else if (keys[at] == '[') {
        at = keys.find(']', at);
        at = at == std::string::npos ? keys.size() : at + 1;
    } else {
        at = keys.find_first_of(" \t\r\n", at);
        if (at == std::string::npos) at = keys.size();
    }
    // An unclosed quote can leave the position past the end, where substr would throw without the
    // min.
    return keys.substr(0, at) + " " + sign_in + " " + keys.substr(std::min(at, keys.size()));
}

std::string keys_to_welcome() { return "Space snap:welcome"; }

// Each point's keys extend those of the point before, so a change to an early part shifts all
// later points.
std::string keys_to(WalkPoint point) {
    std::string keys = "Space";
    if (point == WalkPoint::title) return keys;
    keys += " Space Space Space Space Enter";
    if (point == WalkPoint::topic) return keys;
    keys += " \"dolphins\" Enter Space";
    if (point == WalkPoint::answers) return keys;
    return keys + " \"a\" Enter \"b\" Enter \"c\" Enter \"d\" Enter \"e\" Enter F10";
}

bool has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

}  // namespace e2e
