/*
 * Text arrives in code page 437, is split at backslashes and cleaned into UTF-8 lines, and those
 * lines are then rendered either as SSML for the synthesizer or as one quoted line for the trace.
 * Both renderers take the same plain lines and do their own escaping, so a line must not be
 * escaped beforehand. No state is kept between calls.
 */
#include "platform/speech/speech_text.h"

#include "platform/charset/cp437.h"

namespace pc {

namespace {

// A pause as long as a sentence's end, so a window's lines do not run
// into each other.
constexpr std::string_view line_pause = "<break time=\"400ms\"/>";

std::string clean_line(std::string_view cp437_line) {
    std::string line;
    bool blank_pending = false;
    for (unsigned char byte : cp437_line) {
        const bool blank = byte <= ' ' || byte == 127 || byte == 255;
        if (blank) {
            // A blank is only remembered here and written before the next visible byte, so
            // trailing blanks vanish and leading ones never count: "  a   b " becomes "a b".
            blank_pending = !line.empty();
            continue;
        }
        if (blank_pending) line += ' ';
        blank_pending = false;
        utf8_append(line, cp437_to_unicode(byte));
    }
    return line;
}

}  // namespace

std::vector<std::string> speech_lines(std::string_view cp437_text) {
    std::vector<std::string> lines;
    for (;;) {
        // Without a backslash, end is npos and substr takes the whole rest, so the text after the
        // last backslash is a line too.
        const std::size_t end = cp437_text.find('\\');
        std::string line = clean_line(cp437_text.substr(0, end));
        if (!line.empty()) lines.push_back(std::move(line));
        if (end == std::string_view::npos) break;
        cp437_text.remove_prefix(end + 1);
    }
    return lines;
}

std::string speech_ssml(const std::vector<std::string>& lines) {
    std::string ssml;
    for (const std::string& line : lines) {
        if (!ssml.empty()) ssml += line_pause;
        for (char c : line) {
            switch (c) {
                case '&':
                    ssml += "&amp;";
                    break;
                case '<':
                    ssml += "&lt;";
                    break;
                case '>':
                    ssml += "&gt;";
                    break;
                default:
                    ssml += c;
            }
        }
    }
    return ssml;
}

std::string speech_trace_line(const std::vector<std::string>& lines) {
    std::string trace = "speak";
    for (const std::string& line : lines) {
        trace += " \"";
        for (char c : line) {
            if (c == '"' || c == '\\') trace += '\\';
            trace += c;
        }
        trace += '"';
    }
    return trace;
}

}  // namespace pc
