#pragma once
// One library serves writer and zq-te; where zq-te's behaviour differs, the
// difference is a field of the Flavor the program sets at start.
namespace zesta {

enum class Program { writer, theme_editor };

struct Flavor {
    Program program = Program::writer;
};

const Flavor& flavor();
void flavor_set(const Flavor& value);
inline bool is_theme_editor() { return flavor().program == Program::theme_editor; }

}  // namespace zesta
