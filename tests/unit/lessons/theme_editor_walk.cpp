/*
 * Produces the lines of a reworked theme by following the script's commands and moving a cursor
 * through the old theme beside it. Each command writes a mix of fixed lines and lines carried over
 * from the old theme, then leaves the cursor where the next command expects it. The two example
 * sentences and the number of prompts are remembered, because sample lines and the body block
 * written later depend on them. The sample theme supplies only the last pair of the body block.
 */
#include "tests/unit/lessons/theme_editor_walk.h"

#include <string_view>

#include "lib/lesson/lesson_lines.h"
#include "lib/lesson/theme_fixed_lines.h"

namespace lessons {
namespace {

// The fixed lines and the prompt limit are the theme editor's own.
using namespace zesta::theme_lines;

using zesta::Keyword;
using zesta::TextFile;

// Gives an empty string past the end of the file, so callers treat a file that has run out like an
// empty line.
std::string line_of(const TextFile& file) { return file.line ? file.line : ""; }

void step(TextFile& file, int lines) {
    for (int i = 0; i < lines; ++i) zesta::text_file_next_line(file);
}

// The null test has to come first, because the comparison builds a string_view from the pointer.
bool is(const TextFile& file, std::string_view text) {
    return file.line != nullptr && file.line == text;
}

class EditorWalk {
  public:
    EditorWalk(TextFile& script, TextFile& old, TextFile& sample)
        : script_(script), old_(old), sample_(sample) {}

    std::vector<std::string> run() {
        zesta::text_file_rewind(old_);
        zesta::text_file_rewind(script_);
        // Stepping before the first look means that the script's first line is never examined.
        for (const char* line = zesta::text_file_next_line(script_); line != nullptr;
             line = zesta::text_file_next_line(script_)) {
            // Tested before the command lines, since this line has its own handling and no keyword
            // to match.
            if (line == zesta::theme_help_line) {
                sample_sentence();
            } else if (zesta::line_kind(line) == zesta::LineKind::command &&
                       !command(zesta::keyword_match(line + 2))) {
                break;
            }
        }
        return written_;
    }

  private:
    bool command(Keyword keyword) {
        switch (keyword) {
            case Keyword::title:
            // Both are followed by a block of lines, which is skipped up to its empty line so that
            // nothing in it is taken for a command.
            case Keyword::sections:
                while (script_.line != nullptr && *script_.line != '\0') step(script_, 1);
                break;
            case Keyword::sample_paragraph:
            case Keyword::pre_box_title:
                step(script_, 1);
                break;
            case Keyword::pick_inst:
                step(script_, 2);
                break;
            case Keyword::choose_from:
                choose_from();
                break;
            case Keyword::response_after_choice:
                response();
                break;
            case Keyword::pre:
                prompts();
                break;
            case Keyword::select_write:
            case Keyword::write:
                writing_prompts();
                break;
            case Keyword::theme:
                theme();
                break;
            case Keyword::complete:
                complete();
                break;
            case Keyword::end:
                return false;
            default:
                break;
        }
        return true;
    }

    // The old theme's help lines are offered from their second character.
    std::string old_help() {
        std::string line = line_of(old_);
        // substr(1) on an empty string would throw. The callers put the "?" back, so "?Think" is
        // offered as "Think" and written as "?Think" again.
        return line.empty() ? line : line.substr(1);
    }

    void choose_from() {
        step(script_, 1);
        offered_text_and_help();
    }

    void response() {
        // The cursor still stands on the last line used, so one step brings it to the question.
        // choose_from() needs no such step, because its text is the line already under the cursor.
        step(old_, 1);
        offered_text_and_help();
    }

    // The old theme's line where the cursor stands, then its help below.
    void offered_text_and_help() {
        written_.push_back(line_of(old_));
        step(old_, 1);
        written_.push_back("?" + old_help());
    }

    void prompts() {
        for (int count = 0; count < editor_max_prompts; ++count) {
            if (old_.line == nullptr || *old_.line == '\0') break;
            // The cursor enters each round on the help line before the prompt, so one step reaches
            // the next prompt or the empty line that ends the list.
            step(old_, 1);
            std::string prompt = line_of(old_);
            if (prompt.empty()) break;  // the teacher ends the list with Escape
            written_.push_back(prompt);
            // Decides later how many pairs writing_prompts() writes before the general one.
            ++prompt_count_;
            if (old_.line != nullptr && *old_.line != '\0') step(old_, 1);
            written_.push_back("?" + old_help());
        }
        while (old_.line != nullptr && *old_.line != '\0') step(old_, 1);
        // Steps over the empty line, so the cursor now rests on the first line not yet used. The
        // sections after this one count their steps from there.
        step(old_, 1);
        written_.push_back("");
    }

    void theme() {
        ++theme_count_;
        if (theme_count_ == 1) {
            // The old message and help are passed over unread, and the fixed lines take their
            // place.
            step(old_, 2);
            written_.emplace_back(topic_message);
            written_.emplace_back(topic_message_help);
            return;
        }
        if (theme_count_ > 3) return;
        // The editor divides the line at its first backslash: the part before
        // is the introduction, the sentence follows it and a second backslash.
        std::string line = line_of(old_);
        // With no backslash the whole line becomes the introduction and the sentence stays empty.
        // With one or two, as in "AB\cd.", the parts are "AB" and "cd.", and the line is written
        // with two.
        std::size_t split = line.find('\\');
        std::string intro = line.substr(0, split);
        std::string sentence;
        if (split != std::string::npos) {
            std::size_t start = split + 1;
            if (start < line.size() && line[start] == '\\') ++start;
            sentence = line.substr(start);
        }
        written_.push_back(intro + "\\\\" + sentence);
        written_.emplace_back(theme_count_ == 2 ? topic_help : conclusion_help);
        (theme_count_ == 2 ? topic_sentence_ : concluding_sentence_) = sentence;
        // On to the line after the help line, whether the line held a
        // backslash or not.
        step(old_, 2);
    }

    void complete() {
        step(old_, 1);
        // The count is raised after the comparison, so only the first section gets the first pair
        // of fixed lines. Of the old theme's three lines, just the sentence beginning is carried
        // over.
        bool first = complete_count_++ == 0;
        written_.emplace_back(first ? first_complete : later_complete);
        written_.push_back(line_of(old_));
        written_.emplace_back(first ? first_complete_help : later_complete_help);
        step(old_, 2);
    }

    void sample_sentence() {
        ++sample_count_;
        if (sample_count_ == 1) {
            written_.push_back(std::string(topic_sample) + topic_sentence_);
        } else if (sample_count_ == 2) {
            written_.push_back(std::string(conclusion_sample) + concluding_sentence_);
        } else {
            // A third or later sample has no sentence to repeat, but still takes up one line in
            // the new theme and one in the old.
            written_.emplace_back();
        }
        step(old_, 1);
    }

    void writing_prompts() {
        step(script_, 1);
        // When the script gives its own prompt, nothing is written and the old theme's cursor
        // stays put.
        if (!is(script_, zesta::theme_prompt_line)) return;
        written_.push_back("//body start");
        step(old_, 1);
        for (int index = 0; index < prompt_count_; ++index) {
            char* pair = old_.line;
            // Two lines after a prompt comes the next prompt, or "//body end" if this is the last
            // pair. The last pair is the general one, so it is not offered for an idea and empty
            // text is written.
            step(old_, 2);
            bool used_up = is(old_, "//body end");
            old_.line = pair;
            written_.push_back(used_up ? "" : line_of(old_));
            step(old_, 2);
            used_up = is(old_, "//body end");
            // The two steps went past this pair's help, so one step back reaches it.
            zesta::text_file_prev_line(old_);
            written_.push_back("?" + (used_up ? std::string() : old_help()));
            step(old_, 1);
            if (is(old_, "//body end")) {
                // Two lines back from "//body end" is the last pair's prompt again. With 3 prompts
                // and only 2 old pairs, index 0 keeps its pair, while 1 and 2 both stand on the
                // last one and write an empty line and "?".
                zesta::text_file_prev_line(old_);
                zesta::text_file_prev_line(old_);
            }
        }
        // The sample's last pair closes every body block written.
        zesta::text_file_rewind(sample_);
        while (sample_.line != nullptr && !is(sample_, "//body end")) step(sample_, 1);
        // From "//body end", two steps back reach the prompt of the sample's last pair, with its
        // help one step on.
        zesta::text_file_prev_line(sample_);
        zesta::text_file_prev_line(sample_);
        written_.push_back(line_of(sample_));
        step(sample_, 1);
        written_.push_back(line_of(sample_));
        written_.push_back("//body end");
        while (old_.line != nullptr && !is(old_, "//body end")) step(old_, 1);
        // Leaves the cursor on the line after the block, past the old general pair, ready for the
        // next section.
        step(old_, 1);
    }

    TextFile& script_;
    TextFile& old_;
    TextFile& sample_;
    std::vector<std::string> written_;
    int prompt_count_ = 0;
    int theme_count_ = 0;
    int complete_count_ = 0;
    int sample_count_ = 0;
    std::string topic_sentence_;
    std::string concluding_sentence_;
};

}  // namespace

std::vector<std::string> theme_editor_rework(TextFile& script, TextFile& old, TextFile& sample) {
    return EditorWalk(script, old, sample).run();
}

}  // namespace lessons
