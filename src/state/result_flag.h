// A result level of the design (Calculated, Sized, ...): a Boolean that also counts how often it
// was set True. The count lets the one check of what results rest on (state/result_levels.h) tell
// a level set by a calculation just now, which rests on the inputs as they are, from a level that
// was standing before the inputs changed. Every assignment keeps working as with a bool.
#pragma once

namespace velmora {

class Result_Flag {
public:
    constexpr Result_Flag(bool value = false) : Value(value) {}
    Result_Flag(const Result_Flag& other) = default;
    Result_Flag& operator=(bool value) {
        Value = value;
        if (value) ++Set_Count;
        return *this;
    }
    // In a chain (DS.Sized = DS.Dynamicflag = false) only the value passes on.
    Result_Flag& operator=(const Result_Flag& other) { return *this = other.Value; }
    constexpr operator bool() const { return Value; }
    // How many times it was set True: a note about the level, not part of the design.
    unsigned Sets() const { return Set_Count; }
    bool operator==(const Result_Flag& other) const { return Value == other.Value; }

private:
    bool Value;
    unsigned Set_Count = 0;
};

} // namespace velmora
