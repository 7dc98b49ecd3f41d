#pragma once
// A BGI-style graphics kernel over the framebuffer of platform/video,
// written from what the programs expect of the classic kernel: one 640x480
// 16-colour VGA mode, palettes, lines with styles and thickness, fills,
// polygons, viewports, images and three fonts (0 = 8x8 bitmap, 1 = triplex,
// 2 = small stroked). Every operation clips to the framebuffer whatever the
// viewport's clip flag says.
#include <cstdint>
#include <string>
#include <vector>

namespace bgi {

// Drivers (as detection reports them) and results.
enum Driver : int {
    DETECT = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMONO = 5, IBM8514 = 6,
    HERCMONO = 7, ATT400 = 8, VGA = 9, PC3270 = 10
};
enum Mode : int { VGALO = 0, VGAMED = 1, VGAHI = 2, IBM8514LO = 0, IBM8514HI = 1 };
enum GraphResult : int {
    grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3, grInvalidDriver = -4,
    grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7, grFontNotFound = -8,
    grNoFontMem = -9, grInvalidMode = -10, grError = -11, grIOerror = -12, grInvalidFont = -13,
    grInvalidFontNum = -14, grInvalidVersion = -18
};

enum Colour : int {
    BLACK, BLUE, GREEN, CYAN, RED, MAGENTA, BROWN, LIGHTGRAY, DARKGRAY, LIGHTBLUE, LIGHTGREEN,
    LIGHTCYAN, LIGHTRED, LIGHTMAGENTA, YELLOW, WHITE
};
enum LineStyle : int { SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3, USERBIT_LINE = 4 };
enum LineWidth : int { NORM_WIDTH = 1, THICK_WIDTH = 3 };
enum FillStyle : int {
    EMPTY_FILL, SOLID_FILL, LINE_FILL, LTSLASH_FILL, SLASH_FILL, BKSLASH_FILL, LTBKSLASH_FILL,
    HATCH_FILL, XHATCH_FILL, INTERLEAVE_FILL, WIDE_DOT_FILL, CLOSE_DOT_FILL, USER_FILL
};
enum WriteMode : int { COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4 };
enum Font : int { DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2 };
enum Direction : int { HORIZ_DIR = 0, VERT_DIR = 1 };
enum Justify : int { LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2, BOTTOM_TEXT = 0, TOP_TEXT = 2 };
constexpr int USER_CHAR_SIZE = 0;
constexpr int MAXCOLORS = 15;

struct palettetype {
    unsigned char size;
    signed char colors[MAXCOLORS + 1];
};
struct linesettingstype { int linestyle; unsigned upattern; int thickness; };
struct fillsettingstype { int pattern; int color; };
struct textsettingstype { int font; int direction; int charsize; int horiz; int vert; };
struct viewporttype { int left, top, right, bottom; int clip; };

// Initialisation. driver DETECT finds VGA unless ZESTA_ADAPTER names another
// adapter ("EGA", "CGA", "HERC", "8514", ...).
void detectgraph(int* driver, int* mode);
void initgraph(int* driver, int* mode, const char* path);
int graphresult();  // the last result; reading it resets it to grOk
const char* grapherrormsg(int error);
void setgraphmode(int mode);
int getgraphmode();
void restorecrtmode();
void closegraph();
int getmaxx();
int getmaxy();
int getmaxcolor();

// Palette and colours.
void getpalette(palettetype* palette);
void setpalette(int entry, int hardware_colour);
void setallpalette(const palettetype* palette);
const palettetype* getdefaultpalette();
// Sets palette entry 0 to the hardware colour of entry colour.
void setbkcolor(int colour);
int getbkcolor();
void setcolor(int colour);
int getcolor();

// Lines and points.
void setlinestyle(int style, unsigned pattern, int thickness);
void getlinesettings(linesettingstype* settings);
void setwritemode(int mode);  // COPY_PUT or XOR_PUT, for lines
void moveto(int x, int y);
void moverel(int dx, int dy);
int getx();
int gety();
void lineto(int x, int y);
void linerel(int dx, int dy);
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
void putpixel(int x, int y, int colour);
unsigned getpixel(int x, int y);

// Fills.
void setfillstyle(int pattern, int colour);
void setfillpattern(const char* pattern8x8, int colour);
void getfillpattern(char* pattern8x8);
void getfillsettings(fillsettingstype* settings);
void bar(int left, int top, int right, int bottom);
void bar3d(int left, int top, int right, int bottom, int depth, int top_flag);
// points: x0, y0, x1, y1, ...; filled in the fill style, outlined in the
// current colour and line style.
void fillpoly(int point_count, const int* points);
void drawpoly(int point_count, const int* points);

// Viewports.
void setviewport(int left, int top, int right, int bottom, int clip);
void getviewsettings(viewporttype* viewport);
void clearviewport();
void cleardevice();

// Images. imagesize is the classic 16-colour size, 6 + 4 * ((w + 7) / 8) * h
// bytes, or -1 (0xFFFF) from 65,536 on; our image blocks hold any size.
unsigned imagesize(int left, int top, int right, int bottom);
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // palette indices, row-major
};
// Allocates and fills an image of the rectangle (inclusive corners).
Image* getimage(int left, int top, int right, int bottom);
void putimage(int left, int top, const Image* image, int op);
void freeimage(Image* image);

// Text.
void settextstyle(int font, int direction, int charsize);
void setusercharsize(int multx, int divx, int multy, int divy);
void settextjustify(int horiz, int vert);
void gettextsettings(textsettingstype* settings);
int textwidth(const char* text);
int textheight(const char* text);
void outtext(const char* text);
void outtextxy(int x, int y, const char* text);

}  // namespace bgi
