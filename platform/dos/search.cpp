// Directory search: find first / find next over one folder with DOS
// wildcards and attribute masks. The whole listing is read, filtered and
// sorted bytewise at find first, so every machine returns the same order; find
// next hands out the rest.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/dos/dos.h"
#include "platform/dos/dos_internal.h"

namespace pc {
namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "*" matches any run of characters, "?" any one character.
bool glob_match(const std::string& pattern, const std::string& name) {
    std::size_t p = 0, n = 0, star = std::string::npos, star_n = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            star_n = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++star_n;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

// DOS wildcard rules, ignoring case: "*" and "*.*" match every name; a pattern
// ending in "." matches only names without an extension ("*." finds ZQFILE but
// not LESSON.THM); "NAME.*" also matches NAME without an extension.
bool dos_wildcard_match(const std::string& raw_pattern, const std::string& raw_name) {
    const std::string pattern = lower(raw_pattern), name = lower(raw_name);
    if (pattern == "*" || pattern == "*.*") return true;
    const bool has_extension = name.find('.') != std::string::npos;
    if (pattern.size() > 1 && pattern.back() == '.') {
        if (has_extension) return false;
        return glob_match(pattern.substr(0, pattern.size() - 1), name);
    }
    if (glob_match(pattern, name)) return true;
    if (!has_extension && pattern.size() > 2 && pattern.compare(pattern.size() - 2, 2, ".*") == 0)
        return glob_match(pattern.substr(0, pattern.size() - 2), name);
    return false;
}

// Hidden, system and directory entries are found only when the mask names
// every one of those bits they carry; read-only and archive never hide a file.
bool mask_admits(uint8_t attributes, uint8_t mask) {
    const uint8_t special = attr_hidden | attr_system | attr_directory;
    return (attributes & special & ~mask) == 0;
}

void take(FindData& found, FindData&& entry) {
    found.name = std::move(entry.name);
    found.attributes = entry.attributes;
    found.size = entry.size;
    found.modified_ns = entry.modified_ns;
}

}  // namespace

bool dos_find_first(const std::string& pattern, uint8_t attribute_mask, FindData& found) {
    found.rest.clear();
    std::string folder, name_pattern = pattern;
    std::string::size_type cut = pattern.find_last_of("\\/");
    if (cut != std::string::npos) {
        folder = pattern.substr(0, cut + 1);
        name_pattern = pattern.substr(cut + 1);
    } else if (pattern.size() >= 2 && pattern[1] == ':') {
        name_pattern = pattern.substr(2);
    }
    std::string host_folder = folder.empty() ? "." : dos_host_path(folder);
    if (host_folder.empty()) host_folder = ".";
    if (host_folder.back() != '/') host_folder += '/';

    DIR* dir = opendir(host_folder.c_str());
    if (!dir) return dos_detail::fail_bool(dos_path_not_found);
    std::vector<FindData> matches;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (name_pattern.empty() || !dos_wildcard_match(name_pattern, name)) continue;
        struct stat info {};
        // Relative to the open folder: no walk of the whole path per entry.
        if (fstatat(dirfd(dir), entry->d_name, &info, 0) != 0) continue;  // dangling link
        FindData data;
        data.name = name;
        data.attributes = dos_detail::attributes_of(info, name);
        if (!mask_admits(data.attributes, attribute_mask)) continue;
        data.size = S_ISREG(info.st_mode)
                        ? static_cast<uint32_t>(std::min<off_t>(info.st_size, UINT32_MAX))
                        : 0;
        data.modified_ns = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
        matches.push_back(std::move(data));
    }
    closedir(dir);
    if (matches.empty()) return dos_detail::fail_bool(dos_no_more_files);

    // Bytewise descending, so find next takes the smallest from the back.
    std::sort(matches.begin(), matches.end(),
              [](const FindData& a, const FindData& b) { return a.name > b.name; });
    take(found, std::move(matches.back()));
    matches.pop_back();
    found.rest = std::move(matches);
    dos_detail::set_error(dos_ok);
    return true;
}

bool dos_find_next(FindData& found) {
    if (found.rest.empty()) return dos_detail::fail_bool(dos_no_more_files);
    FindData next = std::move(found.rest.back());
    found.rest.pop_back();
    take(found, std::move(next));
    dos_detail::set_error(dos_ok);
    return true;
}

}  // namespace pc
