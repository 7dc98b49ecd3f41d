#pragma once
// The graphics kernel's drawing settings, saved and put back around a piece
// of drawing that changes them (a list view, a question popped up over an
// edit box), so the drawing it interrupted goes on as it was.
#include "platform/graph/graph.h"

namespace zesta {

// Saves the fill, text and line settings and the colour; puts them back
// (and the whole screen as viewport) when it goes.
class KernelSettingsGuard {
  public:
    KernelSettingsGuard();
    ~KernelSettingsGuard();
    KernelSettingsGuard(const KernelSettingsGuard&) = delete;
    KernelSettingsGuard& operator=(const KernelSettingsGuard&) = delete;

  private:
    bgi::fillsettingstype fill_{};
    char fill_pattern_[8]{};
    bgi::textsettingstype text_{};
    bgi::linesettingstype line_{};
    int colour_ = 0;
};

}  // namespace zesta
