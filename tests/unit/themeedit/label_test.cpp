// zq-te's help label on the screen: the question-mark picture sits in the
// blanks before "F1 Help", as on writer's label, and covers no letter.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "lib/flavor.h"
#include "lib/screen/program_screen.h"
#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"
#include "platform/video/video.h"
#include "themeedit/screen_windows.h"

namespace {

// Copies the frame buffer once the label's words are drawn, lets the picture draw over them, then
// compares the two pixel by pixel. The program screen lives in an inner block, so it is gone
// before the flavor goes back to writer for the tests that follow in the same process.
TEST(HelpLabel, ThePictureCoversNoLetter) {
    zesta::flavor_set(zesta::flavor_for(zesta::Program::theme_editor));
    pc::backend_install(pc::make_headless_backend_with_script(""));
    {
        zesta::ProgramScreen program;
        const zqte::WindowHandle label = zqte::help_label_show();
        ASSERT_NE(label, 0);
        const uint8_t* screen = pc::framebuffer();
        // A copy is needed because screen points at the live frame buffer, which the picture
        // changes.
        const std::vector<uint8_t> words(screen, screen + pc::fb_width * pc::fb_height);
        zqte::help_label_picture(label);

        constexpr uint8_t letter_colour = 14;
        int letters = 0, covered = 0, drawn = 0;
        for (std::size_t i = 0; i < words.size(); ++i) {
            drawn += screen[i] != words[i];
            // Colour 14 in the copy marks a letter pixel.
            if (words[i] != letter_colour) continue;
            ++letters;
            covered += screen[i] != letter_colour;
        }
        EXPECT_GT(letters, 0);
        EXPECT_GT(drawn, 0) << "the picture is drawn";
        EXPECT_EQ(covered, 0) << "letter pixels the picture drew over";
    }
    zesta::flavor_set(zesta::flavor_for(zesta::Program::writer));
}

}  // namespace
