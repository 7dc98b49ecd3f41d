// The pictures the programs name: built in, or read from the lesson folder
// (the built-in table is looked in first), whole and within the screen.
#include <set>

#include "lib/check/checks.h"
#include "lib/picture/picture.h"
#include "lib/picture/picture_names.h"
#include "platform/dos/dos.h"

namespace zesta::check {
namespace {

constexpr int screen_width = 640;
constexpr int screen_height = 480;

// The file's first bytes, as many as the picture reader takes and one more
// (to tell a picture that is cut); false when it cannot be opened.
bool picture_bytes(const std::string& name, std::string& bytes) {
    const int handle = pc::dos_open(name, pc::Access::read, pc::Share::deny_none);
    if (handle < 0) return false;
    bytes.assign(picture_buffer_size + 1, '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const int got = pc::dos_read(handle, bytes.data() + done, static_cast<uint32_t>(bytes.size() - done));
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    pc::dos_close(handle);
    bytes.resize(done);
    return true;
}

void check_picture(Report& report, std::string_view name) {
    if (!picture_builtin(name).empty()) return;
    const std::string file(name);
    pc::FindData found;
    if (!pc::dos_find_first(file, 0, found)) {
        report.add(file, 0, Severity::warning,
                   "the picture is missing from the lesson folder: writer draws nothing in its place");
        return;
    }
    ++report.files;
    std::string bytes;
    if (!picture_bytes(file, bytes)) {
        report.add(found.name, 0, Severity::warning, "the picture cannot be read: writer draws nothing");
        return;
    }
    if (bytes.size() > picture_buffer_size) {
        report.add(found.name, 0, Severity::warning,
                   "the picture is longer than the 5270 bytes writer reads: its end is cut off");
        bytes.resize(picture_buffer_size);
    }
    const PictureSize size = picture_measure(bytes);
    if (size.width > screen_width || size.height > screen_height)
        report.add(found.name, 0, Severity::warning,
                   "the picture is " + std::to_string(size.width) + " by " +
                       std::to_string(size.height) + ": larger than the 640 by 480 screen");
}

}  // namespace

void check_pictures(Report& report) {
    std::set<std::string_view> seen;
    for (std::string_view name : screen_pictures)
        if (seen.insert(name).second) check_picture(report, name);
    for (std::string_view name : reward_pictures)
        if (seen.insert(name).second) check_picture(report, name);
}

}  // namespace zesta::check
