// The graphics kernel's hot paths: pictures are drawn pixel by pixel, text
// letter by letter, boxes as bars and lines, pop-ups save and restore their
// background as images, and every wait presents the framebuffer.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/graph/graph.h"
#include "platform/video/video.h"

namespace {

void start() {
    static bool started = [] {
        int driver = bgi::DETECT, mode = 0;
        bgi::initgraph(&driver, &mode, "");
        return bgi::graphresult() == bgi::grOk;
    }();
    benchmark::DoNotOptimize(started);
    bgi::setviewport(0, 0, 639, 479, 1);
}

void putpixel(benchmark::State& state) {
    start();
    int i = 0;
    for (auto _ : state) {
        bgi::putpixel(i % 640, (i / 640) % 480, i & 15);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(putpixel);

void lines(benchmark::State& state) {
    start();
    bgi::setlinestyle(bgi::SOLID_LINE, 0, int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        // A horizontal, a vertical and a diagonal line of a window frame.
        bgi::setcolor(i & 15);
        bgi::line(10, 10 + i % 400, 630, 10 + i % 400);
        bgi::line(10 + i % 600, 10, 10 + i % 600, 470);
        bgi::line(0, 0, 639, 479 - i % 400);
        ++i;
    }
    state.SetItemsProcessed(3 * state.iterations());
    bgi::setlinestyle(bgi::SOLID_LINE, 0, bgi::NORM_WIDTH);
}
BENCHMARK(lines)->Arg(bgi::NORM_WIDTH)->Arg(bgi::THICK_WIDTH);

void bars(benchmark::State& state) {
    start();
    bgi::setfillstyle(int(state.range(0)), bgi::LIGHTGRAY);
    for (auto _ : state) bgi::bar(20, 20, 619, 459);  // nearly the whole screen
    state.SetBytesProcessed(state.iterations() * 600 * 440);
}
BENCHMARK(bars)->Arg(bgi::SOLID_FILL)->Arg(bgi::LINE_FILL)->Arg(bgi::USER_FILL);

void stroked_text(benchmark::State& state) {
    start();
    bgi::settextstyle(bgi::SMALL_FONT, bgi::HORIZ_DIR, bgi::USER_CHAR_SIZE);
    bgi::setusercharsize(4, 3, 5, 3);
    const char* line = "Press SPACE to continue. The quick brown fox jumps.";
    for (auto _ : state) {
        // As the window library draws: one letter at a time.
        bgi::moveto(10, 200);
        for (const char* p = line; *p; ++p) {
            char letter[2] = {*p, 0};
            bgi::outtext(letter);
        }
    }
    state.SetItemsProcessed(state.iterations() * 51);
}
BENCHMARK(stroked_text);

void bitmap_text(benchmark::State& state) {
    start();
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    for (auto _ : state) bgi::outtextxy(10, 300, "Press SPACE to continue. The quick brown fox.");
    state.SetItemsProcessed(state.iterations() * 45);
}
BENCHMARK(bitmap_text);

void image_300x100(benchmark::State& state) {
    start();
    for (auto _ : state) {
        bgi::Image* image = bgi::getimage(100, 100, 399, 199);
        bgi::putimage(120, 150, image, int(state.range(0)));
        bgi::freeimage(image);
    }
}
BENCHMARK(image_300x100)->Arg(bgi::COPY_PUT)->Arg(bgi::OR_PUT);

void present(benchmark::State& state) {
    start();
    std::vector<uint32_t> rgba(size_t(pc::fb_width) * pc::fb_height);
    for (auto _ : state) {
        int width = 0, height = 0;
        pc::video_render_rgba(rgba.data(), width, height);
        benchmark::DoNotOptimize(rgba.data());
    }
}
BENCHMARK(present);

}  // namespace
