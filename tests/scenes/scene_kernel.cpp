// The `kernel` scene: one sheet of everything the graphics kernel draws, for
// a reviewer to look at: line styles and widths, XOR, rectangles and pixels;
// the fill styles, the user pattern, a 3-D bar and a filled polygon; a
// clipping viewport and images put back in several modes; every font at
// several sizes with the justification marks; and the palette.
#include <cstdio>
#include <string>

#include "platform/graph/graph.h"
#include "tests/scenes/scene.h"

namespace {

using namespace bgi;

void label(int x, int y, const char* text, int colour = LIGHTGRAY) {
    settextstyle(DEFAULT_FONT, HORIZ_DIR, 1);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(colour);
    outtextxy(x, y, text);
}

void frame(int left, int top, int right, int bottom, const char* title) {
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    setcolor(DARKGRAY);
    rectangle(left, top, right, bottom);
    label(left + 4, top + 3, title, YELLOW);
}

void draw_lines() {
    frame(0, 12, 211, 160, "lines");
    struct Style {
        int style;
        unsigned pattern;
        int thickness;
        const char* name;
    } styles[] = {
        {SOLID_LINE, 0, NORM_WIDTH, "solid"},       {DOTTED_LINE, 0, NORM_WIDTH, "dotted"},
        {CENTER_LINE, 0, NORM_WIDTH, "centre"},     {DASHED_LINE, 0, NORM_WIDTH, "dashed"},
        {USERBIT_LINE, 0xF0A0, NORM_WIDTH, "user"}, {SOLID_LINE, 0, THICK_WIDTH, "thick"},
        {DOTTED_LINE, 0, THICK_WIDTH, "thick dot"},
    };
    int y = 28;
    for (const Style& s : styles) {
        label(6, y - 3, s.name);
        setcolor(WHITE);
        setlinestyle(s.style, s.pattern, s.thickness);
        line(86, y, 204, y);
        y += 11;
    }
    // Fans of lines in every octant, and an XOR cross over a bar.
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    for (int i = 0; i <= 8; ++i) {
        setcolor(9 + i % 7);
        line(40, 135, 10 + i * 7, 108);
        line(40, 135, 10 + i * 7, 157);
    }
    setfillstyle(SOLID_FILL, BLUE);
    bar(90, 108, 140, 156);
    setwritemode(XOR_PUT);
    setcolor(YELLOW);
    line(85, 110, 145, 154);
    line(85, 154, 145, 110);
    rectangle(100, 118, 130, 146);
    setwritemode(COPY_PUT);
    // A grid of single pixels and a rectangle.
    for (int py = 110; py <= 154; py += 4)
        for (int px = 152; px <= 176; px += 4) putpixel(px, py, LIGHTGREEN);
    setcolor(LIGHTRED);
    rectangle(182, 110, 205, 154);
}

void draw_fills() {
    frame(214, 12, 425, 160, "fills");
    const char window_pattern[8] = {char(0xFF), char(0xFF), char(0xEB), char(0xFF),
                                    char(0xFF), char(0xDD), char(0xE3), char(0xFF)};
    for (int style = EMPTY_FILL; style <= USER_FILL; ++style) {
        int column = style % 7, row = style / 7;
        int x = 220 + column * 29, y = 26 + row * 36;
        if (style == USER_FILL)
            setfillpattern(window_pattern, LIGHTGRAY);
        else
            setfillstyle(style, LIGHTCYAN);
        bar(x, y, x + 24, y + 24);
        char number[4];
        std::snprintf(number, sizeof number, "%d", style);
        label(x + 4, y + 26, number, DARKGRAY);
    }
    // The 3-D bar of the title screen, small, and the title's triangles.
    setcolor(CYAN);
    setfillstyle(SOLID_FILL, RED);
    bar3d(300, 130, 350, 152, 6, 1);
    int points[] = {420, 100, 360, 155, 410, 155};
    setcolor(9);
    setfillstyle(SOLID_FILL, 9);
    fillpoly(3, points);
    for (int& p : points) p -= 4;
    setfillstyle(SOLID_FILL, MAGENTA);
    fillpoly(3, points);
    setfillstyle(SOLID_FILL, GREEN);
    setcolor(WHITE);
    bar3d(230, 110, 270, 152, 8, 0);
}

void draw_viewport_and_images() {
    frame(428, 12, 639, 160, "viewport, images");
    // A clipping viewport: the star's arms are cut at its edge.
    setcolor(WHITE);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    rectangle(435, 27, 520, 90);
    setviewport(436, 28, 519, 89, 1);
    setfillstyle(SLASH_FILL, LIGHTMAGENTA);
    int star[] = {42, -30, 60, 20,  120, 30, 70,  50, 90, 110,
                  42, 70,  -6, 110, 14,  50, -40, 30, 24, 20};
    setcolor(YELLOW);
    fillpoly(10, star);
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 3);
    settextjustify(CENTER_TEXT, CENTER_TEXT);
    setcolor(WHITE);
    outtextxy(42, 31, "clip");
    setviewport(0, 0, getmaxx(), getmaxy(), 1);
    // One source picture, put back in copy, XOR, OR, AND and NOT.
    setfillstyle(INTERLEAVE_FILL, LIGHTRED);
    bar(530, 28, 559, 57);
    setcolor(YELLOW);
    rectangle(530, 28, 559, 57);
    line(530, 28, 559, 57);
    Image* image = getimage(530, 28, 559, 57);
    setfillstyle(SOLID_FILL, BLUE);
    bar(565, 28, 634, 57);
    const int ops[] = {COPY_PUT, XOR_PUT, OR_PUT, AND_PUT, NOT_PUT};
    const char* names[] = {"copy", "xor", "or", "and", "not"};
    for (int i = 0; i < 5; ++i) {
        int x = 435 + i * 40, y = 100;
        setfillstyle(SOLID_FILL, i == 0 ? BLACK : BLUE);
        bar(x, y, x + 35, y + 35);
        putimage(x + 3, y + 3, image, ops[i]);
        label(x + 2, y + 40, names[i]);
    }
    // Off the screen's right edge: clipped by the framebuffer itself.
    putimage(625, 65, image, COPY_PUT);
    freeimage(image);
}

void draw_fonts() {
    frame(0, 163, 639, 428, "fonts");
    char text[64];
    // The bitmap font at sizes 1 to 3, the arrows and character 31.
    for (int size = 1; size <= 3; ++size) {
        settextstyle(DEFAULT_FONT, HORIZ_DIR, size);
        settextjustify(LEFT_TEXT, TOP_TEXT);
        setcolor(WHITE);
        std::snprintf(text, sizeof text, "8x8 %d: Ky \x18\x19\x1f", size);
        outtextxy(8, 178 + (size - 1) * (size + 8) * 2, text);
    }
    // The small stroked font at several sizes.
    int y = 256;
    for (int size : {2, 4, 6, 8}) {
        settextstyle(SMALL_FONT, HORIZ_DIR, size);
        settextjustify(LEFT_TEXT, TOP_TEXT);
        setcolor(LIGHTGREEN);
        std::snprintf(text, sizeof text, "small %d: Press SPACE to continue. \x1f", size);
        outtextxy(8, y, text);
        y += textheight(text) + 4;
    }
    // The triplex font.
    y = 178;
    for (int size : {2, 4, 6}) {
        settextstyle(TRIPLEX_FONT, HORIZ_DIR, size);
        settextjustify(LEFT_TEXT, TOP_TEXT);
        setcolor(LIGHTCYAN);
        std::snprintf(text, sizeof text, "Triplex %d \x1f", size);
        outtextxy(330, y, text);
        y += textheight(text) + 4;
    }
    // A title line as the title screen draws it: shadowed, centred on its
    // bottom, the strokes thickened by a second pass.
    settextstyle(TRIPLEX_FONT, HORIZ_DIR, 7);
    settextjustify(CENTER_TEXT, BOTTOM_TEXT);
    setcolor(9);
    for (int i = 1; i <= 5; ++i) outtextxy(160 + i, 375 + (i + 1) / 2, "Zesta");
    setcolor(WHITE);
    outtextxy(160, 375, "Zesta");
    outtextxy(158, 375, "Zesta");
    // Justification about the cross at each mark.
    const int horiz[] = {LEFT_TEXT, CENTER_TEXT, RIGHT_TEXT};
    const int vert[] = {TOP_TEXT, CENTER_TEXT, BOTTOM_TEXT};
    const char* names[] = {"L/T", "C/C", "R/B"};
    for (int i = 0; i < 3; ++i) {
        int x = 390 + i * 95, yy = 395;
        setcolor(LIGHTRED);
        line(x - 6, yy, x + 6, yy);
        line(x, yy - 6, x, yy + 6);
        settextstyle(SMALL_FONT, HORIZ_DIR, 6);
        settextjustify(horiz[i], vert[i]);
        setcolor(WHITE);
        outtextxy(x, yy, names[i]);
    }
    // Upward text and the user size the window library calibrates.
    settextstyle(SMALL_FONT, VERT_DIR, 5);
    settextjustify(LEFT_TEXT, BOTTOM_TEXT);
    setcolor(YELLOW);
    outtextxy(300, 420, "upwards");
    settextstyle(SMALL_FONT, HORIZ_DIR, USER_CHAR_SIZE);
    setusercharsize(5, 4, 5, 3);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    setcolor(WHITE);
    outtextxy(8, 402, "user size 5/4 x 5/3: I Kedy By");
}

void draw_palette() {
    for (int colour = 0; colour <= 15; ++colour) {
        int x = colour * 40;
        setfillstyle(SOLID_FILL, colour);
        bar(x, 432, x + 39, 479);
        setcolor(DARKGRAY);
        rectangle(x, 432, x + 39, 479);
        char number[4];
        std::snprintf(number, sizeof number, "%d", colour);
        label(x + 4, 436, number, colour == WHITE || colour == YELLOW ? BLACK : WHITE);
    }
}

void kernel_scene(const std::vector<std::string>&) {
    int driver = DETECT, mode = 0;
    initgraph(&driver, &mode, "");
    if (graphresult() != grOk) return;
    label(4, 2, "graphics kernel: lines, fills, viewports, images, fonts, palette", WHITE);
    draw_lines();
    draw_fills();
    draw_viewport_and_images();
    draw_fonts();
    draw_palette();
}

}  // namespace

ZESTA_SCENE("kernel", kernel_scene);
