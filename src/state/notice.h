// A box a core routine has for the user, returned to the layer that shows boxes instead of shown
// where it was found: the routine stays a calculation (a batch run or a test reads what it said
// without a port), and the core waits on the user only for a genuine mid-run question
// (state/calc_questions.h). The screens, or the caller of a calculation, show what came back
// through Show (state/ui_port.h) in the order it was said.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct Notice {
    std::string Text;
    int Style = 0;     // buttons plus icon, added as Msg_Style adds them
    std::string Title; // empty: the program's own
    bool operator==(const Notice&) const = default;
};

// What a routine did: whether it went through, and its boxes in the order it met them.
struct [[nodiscard]] Said {
    bool Ok = true;
    std::vector<Notice> Notices;

    explicit operator bool() const { return Ok; }
    // Adds a box after those already said.
    Said& Say(std::string text, int style = 0, std::string title = {}) {
        Notices.push_back({std::move(text), style, std::move(title)});
        return *this;
    }
    // Takes over the boxes of a routine this one called, after its own; returns that routine's
    // Ok.
    bool Take(Said&& called) {
        for (Notice& n : called.Notices) Notices.push_back(std::move(n));
        return called.Ok;
    }
};

// A routine that stops with one box.
inline Said Refusal(std::string text, int style = 0, std::string title = {}) {
    Said said{false, {}};
    said.Say(std::move(text), style, std::move(title));
    return said;
}

} // namespace velmora
