#pragma once
// The message boxes of the output: red pop-ups in the middle of the screen.
#include <string>

#include "lib/window/window.h"

namespace zesta {

// "Error writing to device." with retry or abort; true when the student chose retry.
bool output_ask_retry(WindowTable& table);
// An error message with the bright frame, waiting with the key prompt; closed afterwards.
void output_show_error(WindowTable& table, const std::string& message);

}  // namespace zesta
