/*
 * Reads a key script's text into ScriptItems and writes such items back as text. Parsing runs a
 * Parser over the text: its Scanner steps over white space and comments and cuts out quoted texts
 * and bare tokens, and the parser turns each into key words, a wait or a snapshot. Keys between
 * brackets gather in the parser until the closing bracket makes them one item. The first fault
 * ends the parse: its message and line are stored in the scanner, and false is passed back up to
 * the caller. Writing uses raw BIOS words for keys, so what was typed as a text or a name comes
 * back as key: tokens.
 */
#include "platform/backend/key_script.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "platform/backend/pc_keys.h"
#include "platform/charset/cp437.h"

namespace pc {

namespace {

constexpr uint32_t max_wait_ticks = 100'000'000;  // about 63 days
// A [ ] group is typed into the BIOS buffer at once, and the buffer holds 15
// words: a longer group would lose its last keys, the very ones a drain reads.
constexpr size_t type_ahead_capacity = 15;

// A cursor over the script. It only views the text, which must outlive it. Whatever moves `at`
// past a newline must also raise `line`, or messages name the wrong line.
struct Scanner {
    std::string_view text;
    size_t at = 0;
    int line = 1;
    std::string error;

    // Returns false in every case, so a caller can record the fault and leave in one statement.
    bool fail(const std::string& what) {
        error = "line " + std::to_string(line) + ": " + what;
        return false;
    }

    // Skips white space and comments; false at the end of the text.
    bool skip_space() {
        while (at < text.size()) {
            const char c = text[at];
            if (c == '\n') {
                // The comment branch below stops on the newline, not after it, so the line that
                // ends a comment is counted here too.
                ++line;
                ++at;
            } else if (std::isspace(static_cast<unsigned char>(c))) {
                ++at;
            } else if (c == '#') {
                while (at < text.size() && text[at] != '\n') ++at;
            } else {
                return true;
            }
        }
        return false;
    }

    // A quoted text starting at `at` (on the opening quote): its characters.
    bool quoted(std::string& characters) {
        // A missing closing quote is noticed only at the end of the script, so the opening line is
        // kept for the message.
        const int start_line = line;
        ++at;
        while (at < text.size() && text[at] != '"') {
            char c = text[at++];
            if (c == '\n') ++line;
            if (c == '\\') {
                if (at >= text.size() || (text[at] != '"' && text[at] != '\\'))
                    return fail("bad escape in a text (only \\\" and \\\\)");
                // The escaped character replaces the backslash and is consumed here, so the loop
                // condition never takes an escaped quote for the closing one.
                c = text[at++];
            }
            characters += c;
        }
        if (at >= text.size()) {
            line = start_line;
            return fail("text not closed by \"");
        }
        ++at;
        return true;
    }

    // Only white space ends a token. Brackets therefore need spaces around them: [Enter] is a
    // single unknown token, and a # directly after a name belongs to that name.
    std::string_view bare_token() {
        const size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
        return text.substr(start, at - start);
    }
};

// Accepts plain decimal or 0x hex digits up to and including limit. A lone "0x" is too short for
// the hex branch and fails as decimal at its x. On false, value may already have been overwritten.
bool parse_number(std::string_view digits, uint64_t limit, uint64_t& value) {
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        digits.remove_prefix(2);
        base = 16;
    }
    if (digits.empty()) return false;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    // The pointer test rejects trailing characters such as the k in "12k", which from_chars would
    // leave unread without an error.
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() &&
           value <= limit;
}

// A snapshot name becomes a file name in the snapshot folder: no path parts.
bool valid_snap_name(std::string_view name) {
    // The character test below lets dots through, so names such as . and .. have to be stopped
    // here.
    if (name.empty() || name[0] == '.') return false;
    for (const char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-' && c != '.')
            return false;
    return true;
}

// A malformed raw word such as key:0x10000 gives false just like an unknown name, and item() then
// reports it as an unknown token.
bool key_word(std::string_view token, uint16_t& word) {
    if (token.substr(0, 4) == "key:") {
        uint64_t value = 0;
        if (!parse_number(token.substr(4), 0xFFFF, value)) return false;
        word = static_cast<uint16_t>(value);
        return true;
    }
    return bios_word_for_name(token, word);
}

std::string quote(std::string_view token) {
    std::string quoted(1, '"');
    quoted.append(token);
    quoted += '"';
    return quoted;
}

// Holds the state of one parse. A fault can leave a group open, so each script gets a Parser of
// its own.
class Parser {
  public:
    explicit Parser(std::string_view text) { scanner_.text = text; }

    bool run(std::vector<ScriptItem>& items) {
        while (scanner_.skip_space())
            if (!item(items)) return false;
        if (in_group_) {
            // The end of the script says little about where the bracket was forgotten, so the
            // message names the line that opened the group.
            scanner_.line = group_line_;
            return scanner_.fail("[ not closed by ]");
        }
        return true;
    }
    const std::string& error() const { return scanner_.error; }

  private:
    Scanner scanner_;
    bool in_group_ = false;
    int group_line_ = 0;
    std::vector<uint16_t> group_;

    // Outside a group each word becomes its own item, so "ab" gives two items. Inside one the
    // words are only collected and busy is dropped, which is why callers refuse busy keys there
    // first.
    void add_keys(std::vector<ScriptItem>& items, const std::vector<uint16_t>& words, bool busy) {
        if (in_group_) {
            group_.insert(group_.end(), words.begin(), words.end());
            return;
        }
        for (const uint16_t word : words) {
            ScriptItem key;
            key.words = {word};
            key.busy = busy;
            items.push_back(key);
        }
    }

    bool text_keys(std::vector<ScriptItem>& items, bool busy) {
        std::string characters;
        if (!scanner_.quoted(characters)) return false;
        std::vector<uint16_t> words;
        if (!typed_characters(characters, words)) return false;
        add_keys(items, words, busy);
        return true;
    }

    // A script's text is UTF-8 and types each character as the window's
    // text input does: as its PC character ("é" is 0x82, with no scan code
    // for a character that no key of the US keyboard has).
    bool typed_characters(std::string_view characters, std::vector<uint16_t>& words) {
        for (size_t at = 0; at < characters.size();) {
            char32_t code_point = 0;
            // A character may take several bytes, so the index advances by the decoded length.
            // Zero means the bytes could not be decoded, and going on with it would loop forever.
            const size_t length = utf8_decode(characters, at, code_point);
            if (length == 0) return scanner_.fail("a text that is not UTF-8");
            const int byte = unicode_to_cp437(code_point);
            if (byte < 0)
                return scanner_.fail("\"" + std::string(characters.substr(at, length)) +
                                     "\" has no PC character");
            at += length;
            // A result of 0 types no key. Otherwise the character gets its scan code, as in 'a'
            // (0x61) becoming 0x1E61.
            if (byte != 0) words.push_back(bios_word_for_character(static_cast<unsigned char>(byte)));
        }
        return true;
    }

    bool item(std::vector<ScriptItem>& items) {
        // Called only after skip_space() returned true, so at least one character is left and
        // rest[0] and token[0] exist.
        const std::string_view rest = scanner_.text.substr(scanner_.at);
        if (rest[0] == '"') return text_keys(items, false);
        if (rest.substr(0, 2) == "~\"") {
            if (in_group_) return busy_in_group("~\"...\"");
            // Steps over the ~ because quoted() expects to stand on the opening quote.
            ++scanner_.at;
            return text_keys(items, true);
        }
        const std::string_view token = scanner_.bare_token();
        if (token == "[") return open_group();
        if (token == "]") return close_group(items);
        // The ~ is removed only for the key lookup. The wait: and snap: tests see the whole token,
        // so ~wait:5 ends up as an unknown token.
        const bool busy = token[0] == '~';
        uint16_t word = 0;
        if (key_word(busy ? token.substr(1) : token, word)) {
            if (busy && in_group_) return busy_in_group(quote(token));
            add_keys(items, {word}, busy);
            return true;
        }
        if (token.substr(0, 5) == "wait:") return wait(items, token);
        if (token.substr(0, 5) == "snap:") return snap(items, token);
        return scanner_.fail("unknown token " + quote(token));
    }

    // A group is typed ahead at a blocking point: a key pressed "while busy"
    // has no place in it.
    bool busy_in_group(const std::string& what) { return scanner_.fail(what + " inside [ ]"); }

    bool open_group() {
        if (in_group_) return scanner_.fail("[ inside [ ]");
        in_group_ = true;
        group_line_ = scanner_.line;
        group_.clear();
        return true;
    }

    bool close_group(std::vector<ScriptItem>& items) {
        if (!in_group_) return scanner_.fail("] without [");
        in_group_ = false;
        // The size is known only here, since names and texts both add to the group. A 16-character
        // text in brackets is refused, with the line of the opening bracket.
        if (group_.size() > type_ahead_capacity) {
            scanner_.line = group_line_;
            return scanner_.fail("[ ] of " + std::to_string(group_.size()) +
                                 " keys (the type-ahead buffer holds 15)");
        }
        // An empty group adds no item, so a keys item made by this parser holds at least one word.
        if (group_.empty()) return true;
        ScriptItem group;
        group.words = group_;
        items.push_back(group);
        return true;
    }

    bool wait(std::vector<ScriptItem>& items, std::string_view token) {
        if (in_group_) return scanner_.fail(quote(token) + " inside [ ]");
        uint64_t ticks = 0;
        if (!parse_number(token.substr(5), max_wait_ticks, ticks))
            return scanner_.fail("bad tick count in " + quote(token));
        ScriptItem item;
        item.kind = ScriptItem::Kind::wait;
        // The limit of 100,000,000 was checked above and fits in 32 bits, so the cast loses
        // nothing.
        item.ticks = static_cast<uint32_t>(ticks);
        items.push_back(item);
        return true;
    }

    bool snap(std::vector<ScriptItem>& items, std::string_view token) {
        if (in_group_) return scanner_.fail(quote(token) + " inside [ ]");
        const std::string_view name = token.substr(5);
        if (!valid_snap_name(name))
            return scanner_.fail("bad snapshot name in " + quote(token) +
                                 " (letters, digits, _ - and . only)");
        ScriptItem item;
        item.kind = ScriptItem::Kind::snap;
        // Copied because the token only views the script text, which the item may outlive.
        item.name = std::string(name);
        items.push_back(item);
        return true;
    }
};

// The result has ten characters, as in key:0x1C0D, and fits the buffer with its terminator.
std::string word_token(uint16_t word) {
    char text[16];
    std::snprintf(text, sizeof text, "key:0x%04X", word);
    return text;
}

}  // namespace

// Items are appended without clearing the list, and those read before a fault stay in it. error is
// written only on failure.
bool parse_key_script(std::string_view text, std::vector<ScriptItem>& items, std::string& error) {
    Parser parser(text);
    if (parser.run(items)) return true;
    error = parser.error();
    return false;
}

// Writes one item per line. A text "hi" comes back as key:0x2368 and key:0x1769 on two lines. With
// first at or past the end the result is empty.
std::string format_key_script(const std::vector<ScriptItem>& items, size_t first) {
    std::string text;
    for (size_t i = first; i < items.size(); ++i) {
        const ScriptItem& item = items[i];
        switch (item.kind) {
            case ScriptItem::Kind::wait:
                text += "wait:" + std::to_string(item.ticks);
                break;
            case ScriptItem::Kind::snap:
                text += "snap:" + item.name;
                break;
            case ScriptItem::Kind::keys:
                // A group of one key is written without brackets, which parses to the same item.
                if (item.words.size() == 1) {
                    if (item.busy) text += '~';
                    text += word_token(item.words[0]);
                    break;
                }
                text += "[";
                // The spaces between words and before the closing bracket are needed, because the
                // scanner splits tokens at white space only.
                for (const uint16_t word : item.words) {
                    text += ' ';
                    text += word_token(word);
                }
                text += " ]";
                break;
        }
        text += '\n';
    }
    return text;
}

}  // namespace pc
