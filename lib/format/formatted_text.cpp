/*
 * Fills the markers of a template with one insert, choosing for each marker between the insert as
 * given and a copy with its first letter raised. The marker offsets are collected first, then the
 * pieces between them are joined into a new buffer that the result owns. The template itself is
 * only read.
 */
#include "lib/format/formatted_text.h"

#include <cstring>
#include <string>
#include <vector>

namespace zesta {
namespace {

constexpr int max_markers = 3;

bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

std::vector<std::size_t> marker_positions(const char* text) {
    std::vector<std::size_t> positions;
    for (const char* p = std::strstr(text, "%s"); p && positions.size() < max_markers;
         p = std::strstr(p + 2, "%s"))
        positions.push_back(static_cast<std::size_t>(p - text));
    return positions;
}

}  // namespace

bool formatted_text_starts_sentence(const char* text, std::size_t position) {
    for (std::size_t p = position; p > 0; --p) {
        const char c = text[p - 1];
        if (is_letter_or_digit(c)) return false;
        if (c == '.' || c == '\\') return true;
    }
    return true;
}

FormattedText formatted_text_make(char* template_text, const char* insert) {
    FormattedText result;
    result.text = template_text;
    const std::vector<std::size_t> markers = marker_positions(template_text);
    if (markers.empty()) return result;

    const std::string plain = insert;
    std::string capitalised = plain;
    if (!capitalised.empty() && capitalised[0] >= 'a' && capitalised[0] <= 'z')
        capitalised[0] = static_cast<char>(capitalised[0] - 'a' + 'A');

    std::string out;
    std::size_t copied = 0;
    // copied is the offset just past the last marker handled. Inserted text is not searched again,
    // so a "%s" inside the insert stays.
    for (std::size_t position : markers) {
        out.append(template_text + copied, position - copied);
        out += formatted_text_starts_sentence(template_text, position) ? capitalised : plain;
        copied = position + 2;
    }
    out += template_text + copied;

    // The two extra bytes hold the NUL and the LF after it.
    result.built = std::make_unique<char[]>(out.size() + 2);
    std::memcpy(result.built.get(), out.data(), out.size());
    result.built[out.size()] = '\0';
    result.built[out.size() + 1] = '\n';
    result.text = result.built.get();
    result.owns_text = true;
    return result;
}

void formatted_text_free(FormattedText& formatted) {
    formatted.built.reset();
    formatted.owns_text = false;
    formatted.text = nullptr;
}

}  // namespace zesta
