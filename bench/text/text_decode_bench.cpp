// How fast a packed text loads against the same text stored plain: both
// through text_file_from_bytes (no file access), so the difference is the
// decoder's walk over the ranks.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "lib/text/pack.h"
#include "lib/text/text_file.h"

namespace {

// About 60 KB of theme-like text: words from a small vocabulary in lines of
// CR LF, as a teacher's theme file would hold, with a skew towards short words.
std::vector<uint8_t> theme_like_text(size_t size) {
    static const char* const words[] = {
        "the",   "a",    "dog",   "is",    "my",   "best", "friend", "because", "he",       "plays",
        "with",  "me",   "every", "day",   "and",  "we",   "walk",   "to",      "park",     "What",
        "do",    "you",  "like",  "about", "your", "pet?", "Write",  "a",       "sentence", "that",
        "tells", "why.", "\\",    "%s",    "It",   "was",  "fun",    "when",    "they",     "ran",
    };
    std::mt19937 random(60);
    std::string text;
    size_t line = 0;
    while (text.size() < size) {
        const char* word = words[random() % (sizeof words / sizeof *words)];
        text += word;
        line += std::char_traits<char>::length(word) + 1;
        if (line > 60 + random() % 40) {
            text += "\r\n";
            line = 0;
        } else {
            text += ' ';
        }
    }
    text.resize(size);
    return std::vector<uint8_t>(text.begin(), text.end());
}

const std::vector<uint8_t>& plain() {
    static const std::vector<uint8_t> text = theme_like_text(60 * 1024);
    return text;
}

const std::vector<uint8_t>& packed() {
    static const std::vector<uint8_t> file = zesta::pack_text(plain().data(), plain().size()).file;
    return file;
}

void load(benchmark::State& state, const std::vector<uint8_t>& file) {
    for (auto _ : state) {
        zesta::TextFile text;
        zesta::text_file_from_bytes(text, file.data(), file.size());
        benchmark::DoNotOptimize(text.text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(plain().size()));
    state.counters["file_bytes"] = static_cast<double>(file.size());
}

void BM_LoadPlain60K(benchmark::State& state) { load(state, plain()); }
void BM_LoadPacked60K(benchmark::State& state) { load(state, packed()); }
void BM_Pack60K(benchmark::State& state) {
    for (auto _ : state) {
        zesta::PackResult result = zesta::pack_text(plain().data(), plain().size());
        benchmark::DoNotOptimize(result.file.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(plain().size()));
}

BENCHMARK(BM_LoadPlain60K);
BENCHMARK(BM_LoadPacked60K);
BENCHMARK(BM_Pack60K);

}  // namespace

BENCHMARK_MAIN();
