/*
 * Reads the kernel's fill, text, line and colour state on construction and writes the same values
 * back on destruction, so a guard covers whatever is drawn until its block ends.
 */
#include "lib/screen/kernel_settings.h"

namespace zesta {

KernelSettingsGuard::KernelSettingsGuard() {
    bgi::getfillsettings(&fill_);
    bgi::getfillpattern(fill_pattern_);
    bgi::gettextsettings(&text_);
    bgi::getlinesettings(&line_);
    colour_ = bgi::getcolor();
}

KernelSettingsGuard::~KernelSettingsGuard() {
    bgi::setviewport(0, 0, bgi::getmaxx(), bgi::getmaxy(), 0);
    // A user pattern has to go back through setfillpattern with its eight bytes, since
    // setfillstyle does not accept USER_FILL.
    if (fill_.pattern == bgi::USER_FILL) {
        bgi::setfillpattern(fill_pattern_, fill_.color);
    } else {
        bgi::setfillstyle(fill_.pattern, fill_.color);
    }
    bgi::settextstyle(text_.font, text_.direction, text_.charsize);
    bgi::settextjustify(text_.horiz, text_.vert);
    bgi::setlinestyle(line_.linestyle, line_.upattern, line_.thickness);
    bgi::setcolor(colour_);
}

}  // namespace zesta
