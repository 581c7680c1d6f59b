// A text a calculation leaves for a screen, made when something first reads it. The force run
// that follows every edit keeps its numbers and how they are to be written; only a screen, a print
// or a check that reads the text pays for the formatting, and reads what the run would have made.
#pragma once

#include "state/design_kinds.h"

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>

namespace velmora {

class Lazy_Text {
public:
    Lazy_Text() = default;
    Lazy_Text(std::string text) : Text(std::move(text)) {} // NOLINT: stands for a text
    Lazy_Text& operator=(std::string text) {
        Text = std::move(text);
        Make = nullptr;
        return *this;
    }
    Lazy_Text& operator=(char c) { return *this = std::string(1, c); }

    // FNRoundStr(value, decimals) under the number format given, when first read.
    void Set_Rounded(double value, int decimals, Number_Format_Kind format);
    // make() when first read. make reads only what it holds, so the text is what it would have
    // been now, whatever changes before the reading.
    void Set_Made_By(std::function<std::string()> make) {
        Text.clear();
        Make = std::move(make);
    }

    const std::string& Str() const {
        if (Make) {
            Text = Make();
            Make = nullptr;
        }
        return Text;
    }
    operator const std::string&() const { return Str(); } // NOLINT: reads as its text
    // The text to be edited in place (a box's text): made now, then held as it is.
    std::string& Edit() { return const_cast<std::string&>(Str()); }
    bool empty() const { return Str().empty(); }
    void clear() { *this = std::string(); }

    friend bool operator==(const Lazy_Text& a, const Lazy_Text& b) { return a.Str() == b.Str(); }
    friend bool operator==(const Lazy_Text& a, std::string_view b) { return a.Str() == b; }

private:
    mutable std::string Text;
    mutable std::function<std::string()> Make;
};

std::ostream& operator<<(std::ostream& out, const Lazy_Text& text);

} // namespace velmora
