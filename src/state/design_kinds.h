// The kinds a design chooses among (cam type, ...), as enums for the code to compare, and their
// exact texts for the design file, the preferences file and the screens: the only places the
// texts appear. A text no kind owns reads as no kind, so a reader can refuse it.
#pragma once

#include <optional>
#include <string_view>

namespace velmora {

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

// How the follower is held against the cam: by a spring (force closed) or by the cam's own
// shape (form closed, a groove or a conjugate pair). The value is the index of its option
// button on the dynamics screen.
enum class Closure_Kind { Force = 0, Form = 1 };

constexpr const char* Kind_Text(Closure_Kind k) {
    return k == Closure_Kind::Form ? "Form" : "Force";
}

constexpr std::optional<Closure_Kind> Closure_Kind_Of(std::string_view text) {
    for (Closure_Kind k : {Closure_Kind::Force, Closure_Kind::Form})
        if (text == Kind_Text(k)) return k;
    return std::nullopt;
}

// How the screens and exports write numbers: a decimal point and grouping commas (USA) or a
// decimal comma and grouping points (Europe). The preferences file keeps its text; the value is
// the index of its option button on the preferences screen.
enum class Number_Format_Kind { USA = 0, Europe = 1 };

constexpr const char* Kind_Text(Number_Format_Kind k) {
    return k == Number_Format_Kind::Europe ? "Europe" : "USA";
}

constexpr std::optional<Number_Format_Kind> Number_Format_Kind_Of(std::string_view text) {
    for (Number_Format_Kind k : {Number_Format_Kind::USA, Number_Format_Kind::Europe})
        if (text == Kind_Text(k)) return k;
    return std::nullopt;
}

} // namespace velmora
