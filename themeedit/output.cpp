#include "themeedit/output.h"

#include "platform/dos/dos.h"
#include "themeedit/screen_windows.h"

namespace zqte {
namespace {

constexpr std::size_t stream_buffer_size = 4096;

// The real reason, not the "File not found" the device-error handler makes
// of a write-protected disk: the teacher has to know what to mend.
std::string error_text() { return pc::dos_error_text(pc::dos_last_error_cause()); }

// A write that failed leaves the old theme as it was and no temporary file.
[[noreturn]] void write_failed(const std::string& error) {
    message_box("The theme file could not be written: " + error + ". Nothing was changed.");
    pc::dos_exit(1);  // discard_output removes the temporary file
}

bool write_all(int handle, std::string_view text) {
    return pc::dos_write(handle, text.data(), static_cast<uint32_t>(text.size())) ==
           static_cast<int>(text.size());
}

// Puts the finished file in place: the error's text, or empty when it is.
// A new theme never replaces a file of its name that appeared meanwhile.
std::string place_theme(EditorState& state) {
    const pc::RenameTarget target =
        state.new_theme ? pc::RenameTarget::keep : pc::RenameTarget::replace;
    return pc::dos_rename(state.output_name, state.theme_name, target) ? std::string()
                                                                         : error_text();
}

}  // namespace

void FileOutput::write(EditorState& state, std::string_view text) {
    pending_ += text;
    if (pending_.size() >= stream_buffer_size) flush(state);
}

void FileOutput::flush(EditorState& state) {
    if (pending_.empty() || state.output_handle < 0) return;
    if (!write_all(state.output_handle, pending_)) write_failed(error_text());
    pending_.clear();
}

void FileOutput::finish(EditorState& state) {
    if (state.output_handle < 0) return;
    flush(state);
    // Whoever could read the old theme (every student's account) reads the
    // new one, whatever the editor's umask.
    if (!state.new_theme && pc::dos_copy_permissions(state.output_handle, state.theme_name) != 0)
        write_failed(error_text());
    // The theme must be whole on the disk before it replaces the old one.
    if (pc::dos_commit(state.output_handle) != 0) write_failed(error_text());
    const int handle = state.output_handle;
    state.output_handle = -1;  // a close frees the handle even when it fails
    if (pc::dos_close(handle) != 0) write_failed(error_text());
    state.old_theme.reset();
    const std::string error = place_theme(state);
    if (!error.empty()) {
        const std::string kept = state.output_name;
        state.output_name.clear();
        message_box("Your theme could not be saved as " + state.theme_name + " (" + error +
                    "). It is kept as " + kept + ".");
        return;
    }
    state.output_name.clear();
    // The new name must survive a crash just after "All done.".
    if (pc::dos_commit_folder(state.theme_name) != 0)
        message_box("Your theme is saved as " + state.theme_name +
                    ", but the disk did not confirm it (" + error_text() +
                    "). Please check the theme before a class uses it.");
}

void open_theme_output(EditorState& state, const ThemeChoice& choice) {
    state.new_theme = choice.new_theme && pc::dos_attributes(state.theme_name) < 0;
    if (!state.new_theme) state.old_theme = zesta::text_file_load(state.theme_name);
    std::string temporary;
    const int handle = pc::dos_create_unique("", temporary, "ZQTE", "TMP");
    if (handle < 0) {
        message_box("The theme file could not be created: " + error_text() + ".");
        pc::dos_exit(1);
    }
    state.output_handle = handle;
    state.output_name = temporary;
}

void discard_output() {
    EditorState& state = editor_state();
    if (state.output_name.empty()) return;
    if (state.output_handle >= 0) pc::dos_close(state.output_handle);
    state.output_handle = -1;
    pc::dos_delete(state.output_name);
    state.output_name.clear();
}

}  // namespace zqte
