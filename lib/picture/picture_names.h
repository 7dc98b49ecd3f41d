#pragma once
// The pictures the programs name: writer's reward pictures (a praise window
// draws one of them at random) and the pictures of the screens. The lesson
// checker looks for each of them.
#include <array>
#include <string_view>

namespace zesta {

// "SHIP.DEF" stands twice: it comes up twice as often.
constexpr std::array<std::string_view, 28> reward_pictures{
    "APPLE.DEF",   "BLOWFISH.DEF", "BUTTERFL.DEF", "CHICK.DEF",    "CROWN.DEF",   "DRUM.DEF",
    "FLOWER.DEF",  "GINGERM.DEF",  "HAT.DEF",      "ICECREAM.DEF", "KEY.DEF",     "KITTEN.DEF",
    "LIGHT.DEF",   "MIXER.DEF",    "NEST.DEF",     "OWL.DEF",      "PALM.DEF",    "PUP.DEF",
    "PUMPKIN.DEF", "RAINBOW.DEF",  "SHIP.DEF",     "SNOWMAN.DEF",  "TRAILER.DEF", "TRUMPET.DEF",
    "TULIP.DEF",   "SHIP.DEF",     "STRAWBE.DEF",  "WATMELON.DEF",
};

// The screens' own pictures: the title and glove screens, the key prompt,
// the lists, the pointers and the wait box.
constexpr std::array<std::string_view, 10> screen_pictures{
    "glove.def",    "copyrigh.def", "keyboard.def", "keyhand.def", "question.def",
    "pointer.def",  "clear.def",    "hourglas.def", "book.def",    "notebook.def",
};

}  // namespace zesta
