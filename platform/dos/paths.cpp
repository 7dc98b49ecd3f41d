// DOS path translation: "\" becomes "/", a drive letter is dropped, and each
// component that does not exist under its exact name is looked up ignoring
// case, so lesson files written on DOS ("PRINTER.CFG") are found whatever case
// they were copied in. Also the device names and the attribute bits that a
// directory entry shows to DOS programs.
#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cctype>
#include <string>
#include <string_view>

#include "platform/charset/cp437.h"
#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc {
namespace {

bool exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

// The name in folder that equals name ignoring case; the bytewise first when
// several do, so the choice is the same on every machine. Empty when none.
std::string find_ignoring_case(const std::string& folder, const std::string& name) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string best;
    while (const dirent* entry = readdir(dir)) {
        const char* candidate = entry->d_name;
        if (strcasecmp(candidate, name.c_str()) != 0) continue;
        if (best.empty() || best.compare(candidate) > 0) best = candidate;
    }
    closedir(dir);
    return best;
}

std::string strip_drive(const std::string& dos_path) {
    if (dos_path.size() >= 2 && std::isalpha(static_cast<unsigned char>(dos_path[0])) &&
        dos_path[1] == ':')
        return dos_path.substr(2);
    return dos_path;
}

}  // namespace

std::string dos_host_path(const std::string& dos_path) {
    std::string path = strip_drive(dos_path);
    for (char& c : path)
        if (c == '\\') c = '/';

    std::string result;
    std::string::size_type pos = 0;
    if (!path.empty() && path[0] == '/') {
        result = "/";
        pos = 1;
    }
    while (pos <= path.size()) {
        std::string::size_type slash = path.find('/', pos);
        if (slash == std::string::npos) slash = path.size();
        std::string component = path.substr(pos, slash - pos);
        if (!component.empty()) {
            if (component != "." && component != ".." && !exists(result + component)) {
                std::string match = find_ignoring_case(result, component);
                if (!match.empty()) component = match;
            }
            result += component;
        }
        if (slash < path.size() && !result.empty() && result.back() != '/') result += '/';
        pos = slash + 1;
    }
    return result;
}

bool dos_is_device(const std::string& path) {
    std::string name = path;
    std::string::size_type cut = name.find_last_of("\\/");
    if (cut != std::string::npos) name = name.substr(cut + 1);
    if (name.size() >= 2 && name[1] == ':') name = name.substr(2);  // "C:PRN"
    if (!name.empty() && name.back() == ':') name.pop_back();       // "LPT1:"
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name == "PRN" || name == "LPT1" || name == "LPT2" || name == "LPT3";
}

bool dos_name_character(unsigned char c) {
    if (c <= ' ' || c == 0x7F) return false;
    for (char refused : std::string_view("\"*+,./:;<=>?[\\]|"))
        if (c == static_cast<unsigned char>(refused)) return false;
    return true;
}

bool dos_equal_ignoring_case(std::string_view a, std::string_view b) {
    // As DOS folded them: the accented letters of the PC set too ("é" and
    // "É" are one letter).
    const auto capital = [](char c) { return cp437_upper(static_cast<unsigned char>(c)); };
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (capital(a[i]) != capital(b[i])) return false;
    return true;
}

namespace dos_detail {

std::string base_name(const std::string& host_path) {
    std::string::size_type slash = host_path.find_last_of('/');
    return slash == std::string::npos ? host_path : host_path.substr(slash + 1);
}

uint8_t attributes_of(const struct stat& info, const std::string& name) {
    uint8_t attributes = 0;
    if (S_ISDIR(info.st_mode)) {
        attributes = attr_directory;
    } else if (S_ISREG(info.st_mode)) {
        // Judged from the mode bits: as root, access() would call every file writable.
        attributes = (info.st_mode & S_IWUSR) ? attr_archive : attr_read_only;
    } else {
        // Pipes, sockets and device nodes are nothing a DOS program should open.
        attributes = attr_system;
    }
    if (!name.empty() && name[0] == '.') attributes |= attr_hidden;
    return attributes;
}

}  // namespace dos_detail
}  // namespace pc
