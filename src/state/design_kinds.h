// The kinds a design chooses among (cam type, ...), as enums for the code to compare, and their
// exact texts for the design file, the preferences file and the screens: the only places the
// texts appear. A text no kind owns reads as no kind, so a reader can refuse it.
#pragma once

#include <cstddef>
#include <initializer_list>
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

// The kind among all whose text (Kind_Text) is text; none when no kind has it.
template <class Kind>
constexpr std::optional<Kind> Kind_With_Text(std::string_view text,
                                             std::initializer_list<Kind> all) {
    for (Kind k : all)
        if (text == Kind_Text(k)) return k;
    return std::nullopt;
}

constexpr std::optional<Cam_Kind> Cam_Kind_Of(std::string_view text) {
    return Kind_With_Text(text, {Cam_Kind::Radial, Cam_Kind::Barrel, Cam_Kind::Linear});
}

// How the follower is held against the cam: by a spring (force closed) or by the cam's own
// shape (form closed, a groove or a conjugate pair). The value is the index of its option
// button on the dynamics screen.
enum class Closure_Kind { Force = 0, Form = 1 };

constexpr const char* Kind_Text(Closure_Kind k) {
    return k == Closure_Kind::Form ? "Form" : "Force";
}

constexpr std::optional<Closure_Kind> Closure_Kind_Of(std::string_view text) {
    return Kind_With_Text(text, {Closure_Kind::Force, Closure_Kind::Form});
}

// How the screens and exports write numbers: a decimal point and grouping commas (USA) or a
// decimal comma and grouping points (Europe). The preferences file keeps its text; the value is
// the index of its option button on the preferences screen.
enum class Number_Format_Kind { USA = 0, Europe = 1 };

constexpr const char* Kind_Text(Number_Format_Kind k) {
    return k == Number_Format_Kind::Europe ? "Europe" : "USA";
}

constexpr std::optional<Number_Format_Kind> Number_Format_Kind_Of(std::string_view text) {
    return Kind_With_Text(text, {Number_Format_Kind::USA, Number_Format_Kind::Europe});
}

// The lumped model of the follower train the vibration analysis solves. The design file keeps
// its number (1 to 5); a form-closed joint has no return spring and takes the one-mass model
// without one.
enum class Model_Kind {
    Form_Closed = 1,
    One_Mass_End_Spring = 2,      // the closing spring acts at the end of the train
    One_Mass_Follower_Spring = 3, // the closing spring acts at the roller follower
    Two_Mass_Follower_Spring = 4,
    Two_Mass_End_Spring = 5,
};

constexpr int Kind_Number(Model_Kind k) {
    return static_cast<int>(k);
}

constexpr std::optional<Model_Kind> Model_Kind_Of(int number) {
    if (number < 1 || number > 5) return std::nullopt;
    return static_cast<Model_Kind>(number);
}

// A mass at the follower and one at the end of the train.
constexpr bool Two_Masses(Model_Kind k) {
    return k == Model_Kind::Two_Mass_Follower_Spring || k == Model_Kind::Two_Mass_End_Spring;
}

// Which of the two spring rates (Kspring 1 or 2) is the follower train's own stiffness: the
// other is the closing spring's.
constexpr std::size_t Train_Spring_Index(Model_Kind k) {
    return k == Model_Kind::One_Mass_Follower_Spring || k == Model_Kind::Two_Mass_Follower_Spring
               ? 2
               : 1;
}

} // namespace velmora
