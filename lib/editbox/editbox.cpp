// The edit box: edit_box_run's loop of drawing, blinking and key handling
// over the window's edit buffer; the layout and the keys are editor_logic's.
#include "lib/editbox/editbox.h"

#include <algorithm>
#include <cstring>

#include "lib/editbox/editor_logic.h"
#include "lib/flavor.h"
#include "lib/hooks.h"
#include "lib/speech/read_aloud.h"
#include "platform/graph/graph.h"
#include "platform/speaker/speaker.h"

namespace zesta {
namespace {

EditBoxSettings library_settings;
EditBoxSettings* installed_settings = nullptr;

constexpr uint32_t blink_ticks = 3;

EditorState state_of(TextWindow& window) {
    EditorState state;
    state.text = window.edit_buffer();
    state.buffer_size =
        window.edit_buffer_size ? window.edit_buffer_size : std::strlen(state.text) + 1;
    // The cursor is kept between edits; a caller may have shortened the text
    // since, and editing must stay inside it.
    const int length = static_cast<int>(std::strlen(state.text));
    state.cursor = std::clamp(static_cast<int>(window.cursor), 0, length);
    state.width = window.width > 0 ? window.width : 1;
    state.rows = window.rows > 0 ? window.rows : 1;
    return state;
}

struct CellGeometry {
    float cell_width, cell_height, half;
    int left(int column) const { return static_cast<int>(static_cast<float>(column) * cell_width); }
    int right(int column) const {
        return static_cast<int>(half + static_cast<float>(column) * cell_width + half);
    }
    int top(int row) const { return static_cast<int>(static_cast<float>(row) * cell_height); }
    // A letter is centred on its cell's wipe, whose ends are truncated: the
    // cell's own middle at h + k x cw, truncated too, can lie a pixel right
    // of that, and a letter six pixels wide then loses its right edge to the
    // next cell's wipe.
    int centre(int column) const { return (left(column) + right(column)) / 2; }
};

// The bar covers a row's letters from their top to the cursor line below
// them.
void erase_cells(const CellGeometry& g, int row, int first_column, int end_column) {
    if (end_column <= first_column) return;
    bgi::bar(g.left(first_column), g.top(row) + 4, g.right(end_column - 1),
             static_cast<int>(static_cast<float>(g.top(row)) + g.cell_height + 5));
}

void draw_cursor(const CellGeometry& g, EditorCell cell) {
    int x = g.left(cell.column);
    int y = static_cast<int>(static_cast<float>(g.top(cell.row)) + g.cell_height + 1);
    bgi::line(x, y, x + static_cast<int>(g.cell_width), y);
}

// The cursor blinks until a key is waiting, and is always off when it is taken.
void blink_until_key(const CellGeometry& g, EditorCell cell) {
    bgi::setwritemode(bgi::XOR_PUT);
    draw_cursor(g, cell);
    bool on = true;
    for (;;) {
        bool key = pc::bios_wait_ticks(blink_ticks, pc::WakeOnKey::yes);
        if (key) {
            if (on) draw_cursor(g, cell);
            break;
        }
        draw_cursor(g, cell);
        on = !on;
    }
    bgi::setwritemode(bgi::COPY_PUT);
}

int redraw_start(const char* text, int cursor, bool full) {
    if (full || cursor <= 2) return 0;
    for (int i = cursor - 2; i > 0; --i)
        if (text[i] == ' ') return i;
    return 0;
}

void beep() { pc::speaker_beep(550, 200); }

}  // namespace

EditBoxSettings& edit_box_settings() {
    return installed_settings ? *installed_settings : library_settings;
}

void edit_box_settings_install(EditBoxSettings* settings) { installed_settings = settings; }

pc::KeyCode edit_box_draw(TextWindow& window, float x, float y, float cell_width, float cell_height,
                          bool full_redraw) {
    EditBoxSettings& settings = edit_box_settings();
    EditorState state = state_of(window);
    const CellGeometry g{cell_width, cell_height, cell_width / 2};
    const int viewport_left = static_cast<int>(x + g.half);
    const int viewport_bottom =
        flavor().editor_clip_to_window
            ? window.y2
            : static_cast<int>(y + static_cast<float>(state.rows + 1) * cell_height);
    bgi::setviewport(
        viewport_left, static_cast<int>(y),
        static_cast<int>(x + g.half + static_cast<float>(state.width) * cell_width - 2),
        viewport_bottom, 1);

    const char* text = state.text;
    const int start = redraw_start(text, state.cursor, full_redraw);
    const bool changed = settings.last_drawn_text != text;
    if (changed) settings.last_drawn_text = text;
    EditorLayout layout = editor_layout(text, state.width, state.rows, state.cursor);
    settings.wrap_slack = static_cast<int16_t>(layout.wrap_slack);

    if (changed) {
        for (const EditorGap& gap : layout.gaps)
            erase_cells(g, gap.row, gap.first_column, gap.first_column + gap.count);
        const int length = static_cast<int>(std::strlen(text));
        char letter[2] = {0, 0};
        for (int i = start; i <= length; ++i) {
            const EditorCell cell = layout.cells[static_cast<std::size_t>(i)];
            if (cell.column >= state.width) continue;  // a wrap's blank
            // A blank that a wrap skipped keeps its old place: the gap covers it.
            erase_cells(g, cell.row, cell.column, cell.column + 1);
            if (i == length) break;
            letter[0] = text[i];
            bgi::outtextxy(g.centre(cell.column), g.top(cell.row), letter);
        }
        const EditorCell end = layout.cells.back();
        erase_cells(g, end.row, end.column, state.width);
        for (int row = end.row + 1; row < state.rows; ++row) erase_cells(g, row, 0, state.width);
    }

    pc::KeyCode key;
    if (settings.replay_target != 0) {
        key = pc::key_enter;
    } else {
        do {
            blink_until_key(g, layout.cursor);
            key = pc::key_from_bios(pc::bios_read_key());
        } while (read_aloud_key(key));  // F12 reads the box's text aloud
    }
    bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 0);
    if (!flavor().editor_theme_keys && key == pc::key_shift_f10 && hooks().exit_question)
        hooks().exit_question();
    return key;
}

pc::KeyCode edit_box_run(TextWindow& window, float x, float y, float cell_width, float cell_height,
                         pc::KeyCode first_key) {
    EditBoxSettings& settings = edit_box_settings();
    const bool theme_editor = flavor().editor_theme_keys;
    if (!window.edit_buffer()) return pc::key_enter;
    if (flavor().editor_insert_reset) settings.insert_mode = 0;
    bgi::settextjustify(bgi::CENTER_TEXT, bgi::TOP_TEXT);
    settings.last_drawn_text.clear();
    const bool held = theme_editor || settings.backslash_allowed;
    if (held) editor_hold_backslashes(window.edit_buffer());
    const int colour = bgi::getcolor();

    auto run_hook = [&](const std::function<void()>& hook) {
        if (hook) hook();
        // What the hook drew may have changed the colour and the text settings.
        bgi::setcolor(colour);
        bgi::settextjustify(bgi::CENTER_TEXT, bgi::TOP_TEXT);
        settings.last_drawn_text.clear();
    };
    KeyOutcome outcome;
    auto handle = [&](pc::KeyCode key) {
        EditorState state = state_of(window);
        outcome = editor_handle_key(state, key, settings);
        window.cursor = static_cast<int16_t>(state.cursor);
        switch (outcome.effect) {
            case EditorEffect::beep:
                beep();
                break;
            case EditorEffect::topic_view:
                run_hook(hooks().topic_view);
                break;
            case EditorEffect::f3_action:
                run_hook(hooks().f3_action);
                break;
            case EditorEffect::exit_question:
                run_hook(hooks().exit_question);
                break;
            case EditorEffect::none:
                break;
        }
    };

    bool first_draw = true;
    if (first_key != 0) handle(first_key);
    while (!outcome.ends) {
        bgi::setlinestyle(bgi::SOLID_LINE, 0,
                          settings.insert_mode ? bgi::THICK_WIDTH : bgi::NORM_WIDTH);
        pc::KeyCode key = edit_box_draw(window, x, y, cell_width, cell_height, first_draw);
        first_draw = false;
        handle(key);
    }
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);

    EditorState state = state_of(window);
    const bool after_help = outcome.result == pc::key_f1;
    const bool restore = held && !(after_help && theme_editor);
    editor_finish(state, after_help, restore);
    window.cursor = static_cast<int16_t>(state.cursor);
    return outcome.result;
}

}  // namespace zesta
