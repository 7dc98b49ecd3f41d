#pragma once
// wpdemo stands in for a word processor: writer starts it with the file the
// student's paragraph was saved to. It explains how to name a real word
// processor in WP.CFG, then shows the file a page at a time and ends on a key.
#include <string>
#include <vector>

namespace zesta {

// Runs the whole program on the text screen; arguments as on the command
// line, without the program name. Returns the exit status of a normal end
// (a missing file ends the program through the file-trouble exit instead).
int wpdemo_run(const std::vector<std::string>& arguments);

}  // namespace zesta
