#include "writer/dispatch.h"

#include <array>

#include "writer/sections/frame.h"
#include "writer/sections/organizing.h"
#include "writer/sections/output.h"
#include "writer/sections/prewriting.h"
#include "writer/sections/topic.h"
#include "writer/sections/writing.h"

namespace zesta {
namespace {

struct Entry {
    // Read by the order check alone; the lookup uses only section.
    Keyword keyword;
    Section section;
};

// In the order of the Keyword enumeration, which the table's check below
// holds it to.
constexpr std::array<Entry, keyword_count + 1> sections{{
    {Keyword::title, section_title},
    {Keyword::sections, section_sections},
    {Keyword::sample_paragraph, section_sample_paragraph},
    {Keyword::show_screens, section_show_screens},
    {Keyword::choose_from, section_choose_from},
    {Keyword::response_after_choice, section_response_after_choice},
    {Keyword::next_response_after_choice, section_nothing},
    {Keyword::pre_box_title, section_pre_box_title},
    {Keyword::pre, section_pre},
    {Keyword::select_write, section_select_write},
    {Keyword::write_topic, section_write_placed},
    {Keyword::write, section_write},
    {Keyword::loop, section_nothing},
    {Keyword::goto_loop, section_goto_loop},
    {Keyword::theme, section_theme},
    {Keyword::complete, section_complete},
    {Keyword::pick_inst, section_pick_inst},
    {Keyword::pick, section_pick},
    {Keyword::pick_all, section_pick_all},
    {Keyword::write_conclusion, section_write_placed},
    {Keyword::show_paragraph, section_show_paragraph},
    {Keyword::edit_paragraph, section_edit_paragraph},
    {Keyword::clear_paragraph, section_clear_paragraph},
    {Keyword::print_save, section_print_save},
    {Keyword::end, section_end},
    {Keyword::heading, section_heading},
}};

constexpr bool table_in_keyword_order() {
    // An entry left off the end of the table is filled with zeros, so its keyword reads as 0 and
    // does not match its index.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (static_cast<std::size_t>(sections[i].keyword) != i) return false;
    }
    return true;
}
static_assert(table_in_keyword_order(), "one entry per keyword, in keyword order");

}  // namespace

Section section_for(Keyword keyword) {
    // A negative value becomes a huge index in this cast, so the one comparison below covers both
    // ends of the range.
    const auto index = static_cast<std::size_t>(keyword);
    return index < sections.size() ? sections[index].section : section_stand_in;
}

SectionEnd section_stand_in(Lesson& lesson, const CommandLine& command) {
    return section_end(lesson, command);
}

}  // namespace zesta
