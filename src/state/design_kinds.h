// The kinds a design chooses among (cam type, ...), as enums for the code to compare, and their
// exact texts for the design file, the preferences file and the screens: the only places the
// texts appear. A text no kind owns reads as no kind, so a reader can refuse it.
#pragma once

#include <optional>
#include <string_view>

// The value of each is also the index of its option button on the size-cam and preferences
// screens.
enum class Cam_Kind { Radial = 0, Barrel = 1, Linear = 2 };

constexpr const char* Kind_Text(Cam_Kind k) {
    switch (k) {
    case Cam_Kind::Barrel:
        return "Barrel";
    case Cam_Kind::Linear:
        return "Linear";
    case Cam_Kind::Radial:
        break;
    }
    return "Radial";
}

constexpr std::optional<Cam_Kind> Cam_Kind_Of(std::string_view text) {
    for (Cam_Kind k : {Cam_Kind::Radial, Cam_Kind::Barrel, Cam_Kind::Linear})
        if (text == Kind_Text(k)) return k;
    return std::nullopt;
}
