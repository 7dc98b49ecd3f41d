#pragma once
// wpdemo's use of the shared text file loader: the lines of a file as they
// are shown. A missing file ends the program through the file-trouble exit.
#include <string>
#include <vector>

namespace zesta {

// Every line of the file, in order, each as shown_line() gives it.
std::vector<std::string> file_lines_load(const std::string& path);

}  // namespace zesta
