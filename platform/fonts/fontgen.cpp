// Build-time generator of the embedded fonts: reads the console-data PSF
// bitmap fonts (gzipped or plain) and the Hershey .jhf stroked fonts and
// writes them out as C++ tables, so the programs need no font files at run
// time. Every font holds all 256 characters of the PC set: the bitmap ones
// take each character's glyph through the PSFs' Unicode tables (whatever
// code page a font was drawn for), from the first font that has it; the stroked ones compose the accented
// letters from their base letters and draw the other characters of the
// upper half from the 8x16 glyph.
//
//   zesta_fontgen PSF_8X8[,PSF...] PSF_8X16[,PSF...] JHF_TRIPLEX JHF_SMALL OUTPUT.cpp
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <map>
#include <vector>

#include "platform/charset/cp437.h"
#include "platform/fonts/fontgen_upper_half.h"

namespace {

using fontgen::pen_up;
using fontgen::StrokeGlyph;

constexpr int bitmap_glyphs = 256;  // the whole PC character set
constexpr int stroke_glyphs = 256;
constexpr int first_hershey_char = 32;
constexpr int hershey_baseline = 9;  // y of the baseline in the .jhf grid

bool read_gzip(const std::string& path, std::vector<unsigned char>& out) {
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) return false;
    unsigned char buffer[8192];
    int got;
    while ((got = gzread(file, buffer, sizeof buffer)) > 0)
        out.insert(out.end(), buffer, buffer + got);
    bool ok = got == 0;
    gzclose(file);
    return ok;
}

// The glyph index of each code point the font's Unicode table names.
using UnicodeTable = std::map<char32_t, size_t>;

void read_psf1_table(const std::vector<unsigned char>& data, size_t at, size_t count,
                     UnicodeTable& table) {
    for (size_t glyph = 0; glyph < count && at + 1 < data.size(); at += 2) {
        const char32_t value = char32_t(data[at] | data[at + 1] << 8);
        if (value == 0xFFFF)
            ++glyph;
        else if (value != 0xFFFE)  // a sequence follows: only single characters count
            table.emplace(value, glyph);
    }
}

void read_psf2_table(const std::vector<unsigned char>& data, size_t at, size_t count,
                     UnicodeTable& table) {
    const std::string_view bytes(reinterpret_cast<const char*>(data.data()), data.size());
    for (size_t glyph = 0; glyph < count && at < data.size();) {
        if (data[at] == 0xFF) {
            ++glyph;
            ++at;
            continue;
        }
        if (data[at] == 0xFE) {  // sequences to the glyph's end are skipped
            while (at < data.size() && data[at] != 0xFF) ++at;
            continue;
        }
        char32_t value = 0;
        const size_t length = pc::utf8_decode(bytes, at, value);
        if (length == 0) return;
        table.emplace(value, glyph);
        at += length;
    }
}

// A PSF1 or PSF2 font of width 8 with a Unicode table, loaded whole.
struct PsfFont {
    std::string path;
    std::vector<unsigned char> data;
    size_t offset = 0, count = 0, size = 0;
    UnicodeTable table;
};

bool load_psf(const std::string& path, PsfFont& font) {
    font.path = path;
    std::vector<unsigned char>& data = font.data;
    if (!read_gzip(path, data)) return false;
    if (data.size() >= 4 && data[0] == 0x36 && data[1] == 0x04) {
        font.offset = 4;
        font.count = (data[2] & 1) ? 512 : 256;
        font.size = data[3];
        if ((data[2] & 2) == 0) return std::fprintf(stderr, "%s has no Unicode table\n", path.c_str()), false;
        if (data.size() < font.offset + font.count * font.size) return false;
        read_psf1_table(data, font.offset + font.count * font.size, font.count, font.table);
    } else if (data.size() >= 32 && data[0] == 0x72 && data[1] == 0xb5 && data[2] == 0x4a &&
               data[3] == 0x86) {
        auto word = [&](size_t at) {
            return size_t(data[at]) | size_t(data[at + 1]) << 8 | size_t(data[at + 2]) << 16 |
                   size_t(data[at + 3]) << 24;
        };
        font.offset = word(8);
        font.count = word(16);
        font.size = word(20);
        if (word(28) != 8) return false;
        if ((word(12) & 1) == 0) return std::fprintf(stderr, "%s has no Unicode table\n", path.c_str()), false;
        if (data.size() < font.offset + font.count * font.size) return false;
        read_psf2_table(data, font.offset + font.count * font.size, font.count, font.table);
    } else {
        return false;
    }
    return true;
}

// Returns the 256 glyphs of the PC character set, `height` rows each (the
// top rows of a taller font's glyphs), each character from the first of the
// comma-separated fonts whose Unicode table has it. The first font gives the
// look (the ASCII glyphs the screens have always had); the later ones fill in
// what it lacks.
bool read_psf(const std::string& paths, int height, std::vector<unsigned char>& glyphs) {
    std::vector<PsfFont> fonts;
    std::istringstream list(paths);
    for (std::string path; std::getline(list, path, ',');) {
        fonts.emplace_back();
        if (!load_psf(path, fonts.back())) return false;
        if (fonts.back().size < size_t(height)) return false;
    }
    glyphs.clear();
    for (int c = 0; c < bitmap_glyphs; ++c) {
        const char32_t wanted = pc::cp437_glyph_unicode(static_cast<unsigned char>(c));
        const PsfFont* source = nullptr;
        size_t index = 0;
        for (const PsfFont& font : fonts) {
            const auto found = font.table.find(wanted);
            if (found == font.table.end()) continue;
            source = &font;
            index = found->second;
            break;
        }
        if (source == nullptr)
            return std::fprintf(stderr, "%s has no glyph for U+%04X\n", paths.c_str(),
                                unsigned(wanted)),
                   false;
        const auto first = source->data.begin() + std::ptrdiff_t(source->offset + index * source->size);
        glyphs.insert(glyphs.end(), first, first + height);
    }
    return true;
}


// A .jhf line: 5 columns glyph number, 3 columns vertex count, then
// coordinate pairs as letters offset from 'R'; the first pair is the left and
// right bound, " R" lifts the pen. Coordinates are stored from the left bound
// and the baseline.
bool parse_jhf_line(const std::string& line, StrokeGlyph& glyph) {
    if (line.size() < 10) return false;
    int left = line[8] - 'R', right = line[9] - 'R';
    glyph.width = right - left;
    for (size_t i = 10; i + 1 < line.size(); i += 2) {
        if (line[i] == ' ' && line[i + 1] == 'R') {
            glyph.points.push_back(pen_up);
            glyph.points.push_back(0);
            continue;
        }
        glyph.points.push_back(line[i] - 'R' - left);
        glyph.points.push_back(line[i + 1] - 'R' - hershey_baseline);
    }
    // A few glyphs come with an empty bound pair (the triplex "J"): give
    // them the margin their strokes leave on the left on the right too.
    if (glyph.width <= 0) {
        int min_x = 127, max_x = 0;
        for (size_t i = 0; i + 1 < glyph.points.size(); i += 2) {
            if (glyph.points[i] == pen_up) continue;
            min_x = std::min(min_x, glyph.points[i]);
            max_x = std::max(max_x, glyph.points[i]);
        }
        if (min_x <= max_x) {
            for (size_t i = 0; i + 1 < glyph.points.size(); i += 2)
                if (glyph.points[i] != pen_up) glyph.points[i] += 2 - min_x;
            glyph.width = max_x - min_x + 4;
        }
    }
    return true;
}

// Hershey has no glyph for character 31, which edit boxes show in place of a
// backslash: a down-pointing arrow, doubled in the triplex font.
StrokeGlyph down_arrow(bool heavy) {
    StrokeGlyph glyph;
    glyph.width = 16;
    glyph.points = {8, -19, 8, 0, pen_up, 0, 3, -6, 8, 0, 13, -6};
    if (heavy) {
        std::vector<int> extra = {pen_up, 0,  7,      -19, 7, -1, pen_up, 0,  9,  -19,
                                  9,      -1, pen_up, 0,   4, -6, 8,      -1, 12, -6};
        glyph.points.insert(glyph.points.end(), extra.begin(), extra.end());
    }
    return glyph;
}

bool read_jhf(const std::string& path, bool heavy, std::vector<StrokeGlyph>& glyphs) {
    std::ifstream in(path);
    if (!in) return false;
    glyphs.assign(stroke_glyphs, StrokeGlyph{});
    std::string line;
    int c = first_hershey_char;
    while (std::getline(in, line) && c < 127) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (!parse_jhf_line(line, glyphs[c])) return false;
        ++c;
    }
    if (c < 127) return false;  // every printable character must be there
    glyphs[31] = down_arrow(heavy);
    return true;
}

// The window font puts every letter of an edit box centred in a cell, and
// the next cell is wiped before its letter is drawn: a letter reaching more
// than this many font units either side of its centre loses an edge there
// ("m" would read as "n"). Such letters of the small font are drawn narrower
// about their centre, with their width scaled alike; the others keep the
// Hershey shapes and widths, so the calibration texts measure as before.
constexpr double small_max_half_ink = 8.0;

void condense_wide_glyphs(std::vector<StrokeGlyph>& glyphs) {
    for (StrokeGlyph& glyph : glyphs) {
        const double centre = glyph.width / 2.0;
        double half = 0;
        for (size_t i = 0; i + 1 < glyph.points.size(); i += 2)
            if (glyph.points[i] != pen_up) half = std::max(half, std::abs(glyph.points[i] - centre));
        if (half <= small_max_half_ink) continue;
        const double factor = small_max_half_ink / half;
        const int width = static_cast<int>(std::lround(glyph.width * factor));
        for (size_t i = 0; i + 1 < glyph.points.size(); i += 2)
            if (glyph.points[i] != pen_up)
                glyph.points[i] = static_cast<int>(
                    std::lround(width / 2.0 + (glyph.points[i] - centre) * factor));
        glyph.width = width;
    }
}

void write_bitmaps(std::ostream& out, const char* name, int height,
                   const std::vector<unsigned char>& glyphs) {
    out << "const uint8_t " << name << "[" << bitmap_glyphs << "][" << height << "] = {\n";
    for (int c = 0; c < bitmap_glyphs; ++c) {
        out << "    {";
        for (int row = 0; row < height; ++row)
            out << (row ? "," : "") << int(glyphs[c * height + row]);
        out << "},\n";
    }
    out << "};\n";
}

void write_strokes(std::ostream& out, const char* name, const std::vector<StrokeGlyph>& glyphs) {
    out << "static const int8_t " << name << "_points[] = {\n";
    size_t total = 0;
    std::vector<size_t> offsets;
    for (const auto& glyph : glyphs) {
        offsets.push_back(total);
        out << "   ";
        for (int v : glyph.points) out << " " << v << ",";
        out << "\n";
        total += glyph.points.size();
    }
    out << "    0};\n";
    out << "const StrokeGlyph " << name << "[" << stroke_glyphs << "] = {\n";
    for (size_t c = 0; c < glyphs.size(); ++c)
        out << "    {" << glyphs[c].width << ", " << glyphs[c].points.size() / 2 << ", " << name
            << "_points + " << offsets[c] << "},\n";
    out << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: zesta_fontgen PSF8X8 PSF8X16 TRIPLEX.jhf SMALL.jhf OUT.cpp\n");
        return 2;
    }
    std::vector<unsigned char> glyphs8, glyphs16;
    std::vector<StrokeGlyph> triplex, small;
    if (!read_psf(argv[1], 8, glyphs8))
        return std::fprintf(stderr, "bad 8x8 font %s\n", argv[1]), 1;
    if (!read_psf(argv[2], 16, glyphs16))
        return std::fprintf(stderr, "bad 8x16 font %s\n", argv[2]), 1;
    if (!read_jhf(argv[3], true, triplex))
        return std::fprintf(stderr, "bad stroked font %s\n", argv[3]), 1;
    if (!read_jhf(argv[4], false, small))
        return std::fprintf(stderr, "bad stroked font %s\n", argv[4]), 1;
    add_upper_half(triplex, true, glyphs16);
    add_upper_half(small, false, glyphs16);
    condense_wide_glyphs(small);

    std::ostringstream out;
    out << "// Generated by zesta_fontgen from console-data and hershey-fonts-data.\n"
           "#include \"platform/fonts/font_data.h\"\n\nnamespace pc::font_data {\n";
    write_bitmaps(out, "glyphs_8x8", 8, glyphs8);
    write_bitmaps(out, "glyphs_8x16", 16, glyphs16);
    write_strokes(out, "triplex", triplex);
    write_strokes(out, "small", small);
    out << "}  // namespace pc::font_data\n";
    std::ofstream file(argv[5]);
    file << out.str();
    if (!file) return std::fprintf(stderr, "cannot write %s\n", argv[5]), 1;
    return 0;
}
