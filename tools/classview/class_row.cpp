#include "tools/classview/class_row.h"

#include <cstdio>

namespace zesta {

std::string_view phase_text(Phase phase) {
    switch (phase) {
        case Phase::topic: return "topic";
        case Phase::pre_writing: return "pre-writing";
        case Phase::writing: return "writing";
        case Phase::organizing: return "organizing";
        case Phase::finished: return "finished";
        case Phase::not_saved: return "not saved";
        case Phase::being_saved: return "being saved";
        case Phase::damaged: return "damaged";
    }
    return "";
}

Phase phase_of(const WorkSummary& work) {
    if (work.text_saved) return Phase::finished;
    if (work.body_in_draft) return Phase::organizing;
    if (work.sentences > 0) return Phase::writing;
    if (work.has_answer) return Phase::pre_writing;
    return Phase::topic;
}

std::string shown_text(std::string_view bytes) {
    std::string text(bytes);
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < ' ' || byte == 0x7F) c = '?';
    }
    return text;
}

std::string shown_class_code(std::string_view bytes) {
    std::string text = shown_text(bytes);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::string date_text(int year, int month, int day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year % 10000, month % 100, day % 100);
    return text;
}

}  // namespace zesta
