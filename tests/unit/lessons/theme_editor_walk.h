#pragma once
// The theme editor's side of a lesson: the lines zq-te writes when a teacher
// reworks a theme and accepts every text it offers, as its walk of the
// lesson script moves its cursor through the old theme. A theme that the
// editor can rework comes out of this unchanged.
#include <string>
#include <vector>

#include "lib/text/text_file.h"

namespace lessons {

// Walks `script` from its second line (the editor never reads the first)
// with `old` as the theme being reworked and `sample` as the sample theme
// (whose general writing prompt closes every body block). The teacher ends
// each prompt list where the old theme's list ends. Both files are moved.
std::vector<std::string> theme_editor_rework(zesta::TextFile& script, zesta::TextFile& old,
                                             zesta::TextFile& sample);

}  // namespace lessons
