/*
 * Divides long lines at blanks. wrap_find_break picks one break, and both the counting and the
 * real breaking go through it, so a count made at a width matches the lines later produced at that
 * width. wrap_narrowest_width tries widths by counting alone, which changes nothing;
 * wrap_break_lines then writes into the texts and inserts the remainders as new lines.
 */
#include "lib/window/wrap.h"

namespace zesta {

// Expects rest to be longer than width, as both callers here ensure before indexing into it. With
// "one two three" and a width of 8, the search starts at index 7, finds a blank there and gives
// length 7 and next 8.
WrapBreak wrap_find_break(std::string_view rest, int width) {
    int position = width - 1;
    if (position < 0) position = 0;
    while (position > 0 && rest[position] != ' ') --position;
    if (rest[position] != ' ') {
        // No blank to break at: cut the word so the wrap always moves on.
        int cut = width - 1 < 1 ? 1 : width - 1;
        return {cut, cut, true};
    }
    int length = position;
    while (length > 0 && rest[length - 1] == ' ') --length;
    int next = position;
    while (next < static_cast<int>(rest.size()) && rest[next] == ' ') ++next;
    return {length, next, false};
}

WrapCount wrap_count(const std::vector<TextLine>& lines, int width) {
    WrapCount count{0, false};
    for (const TextLine& line : lines) {
        std::string_view rest = line.view();
        while (static_cast<int>(rest.size()) > width) {
            const WrapBreak at = wrap_find_break(rest, width);
            count.cuts_a_word = count.cuts_a_word || at.cuts_a_word;
            rest.remove_prefix(at.next);
            ++count.lines;
        }
        ++count.lines;
    }
    return count;
}

int wrap_count_lines(const std::vector<TextLine>& lines, int width) {
    return wrap_count(lines, width).lines;
}

int wrap_narrowest_width(const std::vector<TextLine>& lines, int start_width) {
    if (start_width < 1) return 0;
    const int count = wrap_count_lines(lines, start_width);
    int width = start_width;
    for (; width > 1; --width) {
        // A narrower width that cuts a word would keep the count only by
        // dividing that word: the box stays wide enough to hold it whole.
        const WrapCount narrower = wrap_count(lines, width - 1);
        if (narrower.cuts_a_word || narrower.lines != count) break;
    }
    return width;
}

int wrap_break_lines(std::vector<TextLine>& lines, int width) {
    if (width < 1) return 0;
    int added = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view text = lines[i].view();
        if (static_cast<int>(text.size()) <= width) continue;
        WrapBreak at = wrap_find_break(text, width);
        char* start = lines[i].text;
        TextLine rest{start + at.next,
                      lines[i].limit < 0 ? int16_t(-1) : int16_t(lines[i].limit - at.next)};
        // Dropped blanks leave room for a NUL, which ends the piece. A cut word has no spare
        // character, since the rest starts right at the cut, so limit ends the piece instead.
        if (at.next > at.length) {
            for (int k = at.length; k < at.next; ++k) start[k] = '\0';
            lines[i].limit = -1;
        } else {
            lines[i].limit = static_cast<int16_t>(at.length);
        }
        // The rest lands at i + 1, where the loop looks next, so a line needing several breaks is
        // divided fully.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1, rest);
        ++added;
    }
    return added;
}

}  // namespace zesta
