#pragma once
// How the launcher starts each program of the set. The table itself is
// generated from ZESTA_PROGRAMS (the top CMakeLists.txt) into
// program_table.h, so adding a program is one line there.
namespace zesta::launcher {

// The words a program takes after its own word.
enum class Arguments {
    none,       // writer, zq-te, cleanup, classview: no words of their own
    one_file,   // wpdemo [FILE]: the file is found from the folder it was typed in
    passed_on,  // kwpack: every word after it, as typed (--help included)
};

// The folder a program starts in.
enum class StartIn {
    lesson,    // the lesson folder, made ready first
    data,      // the lesson's data folder, as its DIRECTOR.CFG names it
    typed_in,  // where the command was typed: the program works on the files it is given
    as_it_is,  // the lesson folder, which must exist, left as it is (the checker writes nothing)
};

struct ProgramKind {
    const char* name;     // the word after zesta
    const char* program;  // the program's file, in the build tree or the installation
    Arguments arguments;
    StartIn start;
};

}  // namespace zesta::launcher
