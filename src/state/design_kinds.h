// The kinds a design chooses among (cam type, ...), as enums for the code to compare, and their
// exact texts for the design file, the preferences file and the screens: the only places the
// texts appear. A text no kind owns reads as no kind, so a reader can refuse it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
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

// The kind among all whose number (Kind_Number) is number; none when no kind has it.
template <class Kind>
constexpr std::optional<Kind> Kind_With_Number(int number, std::initializer_list<Kind> all) {
    for (Kind k : all)
        if (number == Kind_Number(k)) return k;
    return std::nullopt;
}

constexpr std::optional<Cam_Kind> Cam_Kind_Of(std::string_view text) {
    return Kind_With_Text(text, {Cam_Kind::Radial, Cam_Kind::Barrel, Cam_Kind::Linear});
}

// The follower's face: a roller or a flat face. The design and preferences files keep its number
// (1 roller, 2 flat-faced); the option buttons on the size-cam and preferences screens are the
// number less one.
enum class Follower_Type { Roller = 1, Flat = 2 };

constexpr int Kind_Number(Follower_Type t) {
    return static_cast<int>(t);
}

constexpr std::optional<Follower_Type> Follower_Type_Of(int number) {
    return Kind_With_Number(number, {Follower_Type::Roller, Follower_Type::Flat});
}

// The follower as its motion (translating or oscillating on an arm) and its face together: each
// routine whose work differs by follower switches over this, with every kind listed and no
// default, so a new kind is named by the compiler (-Wswitch-enum) at every place it must be
// handled.
enum class Follower_Kind {
    Translating_Roller,
    Translating_Flat,
    Oscillating_Roller,
    Oscillating_Flat
};

constexpr Follower_Kind Follower_Kind_Of(bool translating, Follower_Type face) {
    if (translating)
        return face == Follower_Type::Flat ? Follower_Kind::Translating_Flat
                                           : Follower_Kind::Translating_Roller;
    return face == Follower_Type::Flat ? Follower_Kind::Oscillating_Flat
                                       : Follower_Kind::Oscillating_Roller;
}

// What a segment of the motion program does. The motion program screen and the design file keep
// it as one letter ("R", "F", "D", "P", "S"); a segment whose motion is not chosen yet has none,
// kept as an empty text.
enum class Motion_Kind { None = 0, Rise, Fall, Dwell, Polynomial, Spline };

constexpr const char* Kind_Text(Motion_Kind k) {
    switch (k) {
    case Motion_Kind::Rise:
        return "R";
    case Motion_Kind::Fall:
        return "F";
    case Motion_Kind::Dwell:
        return "D";
    case Motion_Kind::Polynomial:
        return "P";
    case Motion_Kind::Spline:
        return "S";
    case Motion_Kind::None:
        break;
    }
    return "";
}

// The motion program screen's list of motions, in the order it shows them, and each one's entry.
inline constexpr Motion_Kind Motion_List[] = {Motion_Kind::Rise, Motion_Kind::Fall,
                                              Motion_Kind::Polynomial, Motion_Kind::Dwell,
                                              Motion_Kind::Spline};
constexpr const char* Motion_List_Text(Motion_Kind k) {
    switch (k) {
    case Motion_Kind::Rise:
        return "Rise";
    case Motion_Kind::Fall:
        return "Fall";
    case Motion_Kind::Polynomial:
        return "Poly";
    case Motion_Kind::Dwell:
        return "Dwell";
    case Motion_Kind::Spline:
        return "Spline";
    case Motion_Kind::None:
        break;
    }
    return "";
}

// The letter is taken in capitals, as the motion box takes what is typed and as a dwell's end
// values always read it, so a letter written by hand in lower case keeps its meaning.
constexpr std::optional<Motion_Kind> Motion_Kind_Of(std::string_view text) {
    char capital[1] = {};
    if (text.size() == 1) {
        capital[0] =
            text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 'a' + 'A') : text[0];
        text = std::string_view(capital, 1);
    }
    return Kind_With_Text(text, {Motion_Kind::None, Motion_Kind::Rise, Motion_Kind::Fall,
                                 Motion_Kind::Dwell, Motion_Kind::Polynomial, Motion_Kind::Spline});
}

// The part of the cycle a plot or the Fourier screen covers, chosen from a segment list whose
// entries are "All" and then one per segment led by its number: the whole cycle, or the segment
// of the number the entry (or a typed text) begins with.
struct Segment_Choice {
    bool Whole = true;
    int Segment = 0; // when not Whole
    bool operator==(const Segment_Choice&) const = default;
};

constexpr Segment_Choice One_Segment(int segment) {
    return {false, segment};
}

// As the plots' data panel names it: "All", or the segment's number.
inline std::string Choice_Text(Segment_Choice c) {
    return c.Whole ? "All" : std::to_string(c.Segment);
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
    return Kind_With_Number(number, {Model_Kind::Form_Closed, Model_Kind::One_Mass_End_Spring,
                                     Model_Kind::One_Mass_Follower_Spring,
                                     Model_Kind::Two_Mass_Follower_Spring,
                                     Model_Kind::Two_Mass_End_Spring});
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
