#pragma once
// Message boxes on the text screen: classview's own, and the boxes of the
// library's output and clearance wait, which it puts in place of their
// windows on the graphics screen (text_boxes_install).
#include <string>
#include <string_view>

namespace zesta {

// Shows a box in the middle of the screen with the lines of message (a
// backslash ends a line, as in every message of the programs), in the
// colours of attribute. It stays until the screen is drawn over.
void text_box_show(std::string_view message, uint8_t attribute);
// Shows an error box and waits for a key.
void text_box_error(const std::string& message);
// Shows a red notice (no key wait): "Printing, press ESC to stop.".
void text_box_notice(std::string_view message);
// Shows "Operation has finished." for a moment: 100 ticks, or until a key,
// which it takes.
void text_box_finished(std::string_view message = "Operation has finished.");

// Registers the hooks: the output's retry question and error box, and the
// clearance wait's notice, drawn here.
void text_boxes_install();

}  // namespace zesta
