#pragma once
// Printing and text output: the finished paragraph goes to the printer or
// into a text file, one character per write, so that a printer problem is
// caught at the character where it happens and offered to the student as
// "retry or abort". The output is four parts, each a run of NUL-separated
// pieces ended by an LF: the date line, the name text, an empty piece, and
// the paragraph as the screen wrapped it.
#include <string>

#include "lib/window/window.h"
#include "platform/dos/dos.h"

namespace zesta {

enum OutputFormat : int {
    output_printer = 0,        // indented, double spaced, form feed at the end
    output_line_ends = 1,      // CR LF after every line
    output_paragraph_ends = 2  // CR LF only at the end of each part
};

// The 24-character date line: "Mon Mar  2 09:30:00 2026".
std::string output_date_line(const pc::DosDateTime& now);

// The second output part (writer: the student's first and last name).
void output_set_name_text(const std::string& name);

// Writes one character to the open output; on failure asks retry or abort.
// 0 when written, 1 when the student chose to abort.
int output_put_char(WindowTable& table, char character);

// Writes the paragraph of window handle to path (a file created new, or a
// device such as "PRN") in format. 0 on success; 1 on any failure or when
// stopped with Esc (a file made here is then deleted, a device never).
int output_write_text(WindowTable& table, WindowHandle handle, const std::string& path, int format);

// The same output in steps, for a file that holds several documents (a
// class's paragraphs, separated by form feeds). Each returns 0, or 1 on a
// failure: the boxes are shown as above and, once the output is open, it is
// closed and a file made here deleted.
//
// Creates path new (a device is opened instead, as one print job titled
// job_title, or after the name text when that is empty).
int output_open(WindowTable& table, const std::string& path, const std::string& job_title = {});
// One document: the date line, the name text, an empty piece and the
// paragraph of window handle, in format (format 0 ends with its form feed).
int output_write_document(WindowTable& table, WindowHandle handle, int format);
// A form feed between two documents.
int output_write_separator(WindowTable& table);
// Closes the output. When the close fails (a spooler that refuses the job,
// a file that cannot be finished) the file made here is deleted and the
// student is asked to retry or abort: output_send_again means the whole
// output is to be opened and written again.
enum OutputClose : int { output_closed = 0, output_aborted = 1, output_send_again = 2 };
int output_close(WindowTable& table);

}  // namespace zesta
