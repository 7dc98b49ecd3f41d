/*
 * Turns the typed words into a Launch, a help request or an error line. One pass over the words
 * picks out the options, takes the first other word as the program and collects the rest. The
 * collected words are checked against what the program takes only after the pass, when the program
 * and the lesson folder are both known. Relative paths are resolved against the folder the caller
 * passes in.
 */
#include "tools/zesta/command_line.h"

#include <string_view>

#include "tools/zesta/program_table.h"  // generated from ZESTA_PROGRAMS

namespace zesta::launcher {
namespace {

// Works on the text of the path alone, so nothing has to exist yet: ../a.txt typed in /home/x
// becomes /home/a.txt.
std::filesystem::path from(const std::filesystem::path& typed_in, const std::string& word) {
    const std::filesystem::path path(word);
    return path.is_absolute() ? path : (typed_in / path).lexically_normal();
}

const ProgramKind* find_program(std::string_view name) {
    for (const ProgramKind& kind : program_kinds())
        if (name == kind.name) return &kind;
    return nullptr;
}

// Checks the program's own words against what it takes and resolves a file.
std::string take_arguments(Launch& launch, const std::vector<std::string>& words,
                           const std::filesystem::path& typed_in) {
    const std::string name = launch.program->name;
    if (launch.lesson && launch.program->start == StartIn::typed_in)
        return name + " works on the files it is given; it takes no --lesson";
    switch (launch.program->arguments) {
        case Arguments::none:
            if (!words.empty()) return name + " takes no arguments (\"" + words.front() + "\")";
            break;
        case Arguments::one_file:
            if (words.size() > 1)
                return name + " shows one file, not " + std::to_string(words.size());
            if (!words.empty()) launch.arguments.push_back(from(typed_in, words.front()).string());
            break;
        case Arguments::passed_on:
            launch.arguments = words;
            break;
    }
    return {};
}

}  // namespace

std::span<const ProgramKind> program_kinds() { return program_table; }

Parsed parse_command_line(const std::vector<std::string>& words,
                          const std::filesystem::path& typed_in) {
    Parsed parsed;
    Launch& launch = parsed.launch;
    std::vector<std::string> own;  // the program's words
    bool options_end = false;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A program that takes its own words gets every word after its name.
        const bool its_own = launch.program && launch.program->arguments == Arguments::passed_on;
        // Tested before the options: once such a program is named, even --help, -- and --lesson go
        // to it unread, so a --lesson meant for the launcher must come before the name.
        if (its_own) {
            own.push_back(word);
        } else if (!options_end && word == "--") {
            // The -- itself is dropped; a later --help is then taken as a program name or as a
            // word for the program.
            options_end = true;
        } else if (!options_end && (word == "--help" || word == "-h")) {
            parsed.help = true;
            return parsed;
        } else if (!options_end && (word == "--lesson" || word.rfind("--lesson=", 0) == 0)) {
            std::string folder;
            if (word == "--lesson") {
                if (i + 1 == words.size()) return parsed.error = "--lesson needs a folder", parsed;
                // Steps over the folder word so that the loop does not read it again. Whatever
                // follows --lesson is the folder, even a word that begins with a dash.
                folder = words[++i];
            } else {
                folder = word.substr(std::string_view("--lesson=").size());
            }
            // Catches --lesson= with nothing after it and an empty word after --lesson, which
            // from() would resolve to the typed_in folder itself.
            if (folder.empty()) return parsed.error = "--lesson needs a folder", parsed;
            launch.lesson = from(typed_in, folder);
        } else if (!launch.program) {
            launch.program = find_program(word);
            if (!launch.program) return parsed.error = "unknown program \"" + word + "\"", parsed;
        } else {
            own.push_back(word);
        }
    }
    // No program word, as in --lesson DIR alone, means the default. This must precede
    // take_arguments, which reads launch.program without a test.
    if (!launch.program) launch.program = &program_kinds().front();
    parsed.error = take_arguments(launch, own, typed_in);
    return parsed;
}

std::string usage() {
    return "usage: zesta [PROGRAM] [--lesson DIR]\n"
           "  writer              the student program (the default)\n"
           "  zq-te               the theme editor\n"
           "  cleanup             deletes the work files in the lesson's data folder\n"
           "  classview           the teacher's view of a class\n"
           "  wpdemo [FILE]       the word-processor stand-in, showing FILE\n"
           "  kwpack pack IN OUT | kwpack unpack IN OUT\n"
           "                      writes and reads the packed \"KW\" text form\n"
           "  check               checks the lesson folder and changes nothing in it\n"
           "The lesson folder is DIR, else $ZESTA_LESSON_DIR, else ~/.zesta/lesson;\n"
           "the last two are made from the demo lesson the first time.\n";
}

}  // namespace zesta::launcher
