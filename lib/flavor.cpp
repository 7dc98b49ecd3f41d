/*
 * Holds the one Flavor that the whole program shares and builds the value that suits each program.
 * flavor_for only returns a value; it takes effect once flavor_set copies it into current, and
 * until then flavor() gives the field defaults.
 */
#include "lib/flavor.h"

namespace zesta {
namespace {
Flavor current;
}
const Flavor& flavor() { return current; }
void flavor_set(const Flavor& value) { current = value; }

Flavor flavor_for(Program program) {
    Flavor value;
    value.program = program;
    // Only the theme editor is spelled out here. Any other program keeps the defaults of the
    // struct, so a new field's default must be the value writer needs.
    if (program == Program::theme_editor) {
        value.shutdown_shows_endtag = false;
        value.pop_up_halves = false;
        value.close_resets_viewport = false;
        value.draw_text_stop_cells = 2;
        value.placement_codes_from_zero = true;
        value.show_search_from_edge = true;
        value.show_marks_stop_at_taken = true;
        value.pop_up_width_plus_one = true;
        value.negative_place_always_strip = true;
        value.bright_frame_every_pop_up = true;
        value.rect_stored_before_editor = true;
        value.editor_insert_reset = true;
        value.editor_theme_keys = true;
        value.editor_clip_to_window = true;
        value.key_prompt_shadow_passes = 2;
        value.key_prompt_replay_and_exit = false;
        value.pointer_menu_escape_cancels = false;
        value.title_triangle_colour = 1;
        value.title_bar_full_width = true;
        value.title_notice_rise = 10;
        value.title_strokes = 1;
        value.title_joined_lines = true;
    }
    return value;
}
}  // namespace zesta
