// Format: the numeric pattern language of the old run time ("0.000", "#,##0.00", "0.00E+#",
// sections split by ";", literal blanks between digits). Rounding works on the value's decimal
// digits, half away from zero, so what is shown agrees with the digits Str would show.
#include "state/text_codec.h"

#include "state/text_codec_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora {

namespace {

// The six kinds of pattern place that Parse_Section recognises and Render replays in order;
// grouping commas get no token and only set a flag.
enum class Token_Kind { Literal, Int_Digit, Point, Frac_Digit, Exponent, Exp_Digit };

struct Token {
    Token_Kind Kind;
    std::string Text; // the literal text; for Exponent "E+", "E-", "e+" or "e-"
};

// One parsed section: the tokens in pattern order plus the counts taken from them. "#,##0.0#"
// gives Int_Places 4, Int_Minimum 1, Frac_Places 2, Frac_Minimum 1 and Group true.
struct Section {
    std::vector<Token> Tokens;
    int Int_Places = 0;  // digit places of the whole part
    int Int_Minimum = 0; // whole-part digits always shown (places from the first "0" on)
    int Frac_Places = 0;
    int Frac_Minimum = 0; // fraction digits always shown (up to the last "0")
    int Exp_Minimum = 1;
    bool Group = false;
    bool Has_Exponent = false;
};

// The views point into pattern, so its text must outlive them. Quotes and backslashes are skipped
// by the same rules as in Parse_Section; otherwise a ";" meant as literal text would cut a section
// in two.
std::vector<std::string_view> Split_Sections(std::string_view pattern) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '"')
            quoted = !quoted;
        else if (c == '\\' && !quoted)
            ++i;
        else if (c == ';' && !quoted) {
            sections.push_back(pattern.substr(start, i - start));
            start = i + 1;
        }
    }
    // The last piece is added even when empty, so there is at least one section and index 0 is
    // valid.
    sections.push_back(pattern.substr(start));
    return sections;
}

Section Parse_Section(std::string_view p) {
    Section s;
    bool after_point = false, in_exponent = false, int_zero_seen = false;
    int exp_zeros = 0;
    // Neighbouring literal characters are merged into one token.
    auto literal = [&](std::string text) {
        if (!s.Tokens.empty() && s.Tokens.back().Kind == Token_Kind::Literal)
            s.Tokens.back().Text += text;
        else
            s.Tokens.push_back({Token_Kind::Literal, std::move(text)});
    };
    for (std::size_t i = 0; i < p.size(); ++i) {
        const char c = p[i];
        if (c == '"') {
            const std::size_t close = p.find('"', i + 1);
            const std::size_t end = close == p.npos ? p.size() : close;
            // An unclosed quote takes the rest of the section as literal text.
            literal(std::string(p.substr(i + 1, end - i - 1)));
            i = end;
        } else if (c == '\\') {
            // A backslash that ends the section has nothing to escape and is dropped.
            if (i + 1 < p.size()) literal(std::string(1, p[++i]));
        } else if (c == '0' || c == '#') {
            if (in_exponent) {
                s.Tokens.push_back({Token_Kind::Exp_Digit, {}});
                if (c == '0') ++exp_zeros;
            } else if (after_point) {
                s.Tokens.push_back({Token_Kind::Frac_Digit, {}});
                ++s.Frac_Places;
                // The minimum jumps to the current place, so ".0#0#" has 4 places and a minimum of
                // 3.
                if (c == '0') s.Frac_Minimum = s.Frac_Places;
            } else {
                s.Tokens.push_back({Token_Kind::Int_Digit, {}});
                ++s.Int_Places;
                if (c == '0') int_zero_seen = true;
                // Every place from the first "0" on counts, even a "#": "#0#" has 3 places and a
                // minimum of 2.
                if (int_zero_seen) ++s.Int_Minimum;
            }
        } else if (c == '.' && !after_point && !in_exponent) {
            s.Tokens.push_back({Token_Kind::Point, {}});
            after_point = true;
        } else if (c == ',' && !after_point && !in_exponent) {
            // The comma is not shown where it stands. Before the first digit place it is dropped
            // without effect; after the point or in the exponent it falls through to a literal.
            if (s.Int_Places > 0) s.Group = true;
        } else if ((c == 'E' || c == 'e') && !in_exponent && i + 1 < p.size() &&
                   (p[i + 1] == '+' || p[i + 1] == '-')) {
            s.Tokens.push_back({Token_Kind::Exponent, std::string{c, p[i + 1]}});
            s.Has_Exponent = true;
            in_exponent = true;
            ++i;
        } else {
            literal(std::string(1, c));
        }
    }
    s.Exp_Minimum = std::max(exp_zeros, 1);
    return s;
}

// The digits of round(magnitude x 10^frac), half away from zero, without leading zeros.
std::string Scaled_Digits(const Decimal_Digits& d, int frac) {
    if (d.Digits == "0") return "0";
    // The number of leading digits that survive, with Exponent the power of ten of the first
    // digit. For 2.345 and frac 2 it is 0 + 2 + 1 = 3, so "234" is kept and the next digit, 5,
    // rounds it to "235".
    const int keep = d.Exponent + frac + 1;
    const int length = static_cast<int>(d.Digits.size());
    if (keep < 0) return "0";
    // The first digit lies just below the last place shown and alone decides: 0.05 at one place
    // gives "1", meaning 0.1.
    if (keep == 0) return d.Digits[0] >= '5' ? "1" : "0";
    std::string s = d.Digits.substr(0, static_cast<std::size_t>(std::min(keep, length)));
    if (length < keep) s.append(static_cast<std::size_t>(keep - length), '0');
    if (keep < length && d.Digits[static_cast<std::size_t>(keep)] >= '5') {
        // The carry runs left through the nines. If it leaves the front, the result grows by one
        // digit: "999" becomes "1000", which Round_For has to allow for.
        int i = keep - 1;
        while (i >= 0 && s[static_cast<std::size_t>(i)] == '9')
            s[static_cast<std::size_t>(i--)] = '0';
        if (i < 0)
            s.insert(s.begin(), '1');
        else
            ++s[static_cast<std::size_t>(i)];
    }
    return s;
}

struct Rounded {
    std::string Whole;    // no leading zeros; "0" for none
    std::string Fraction; // exactly Frac_Places digits
    int Exponent = 0;
    bool Zero = true;
};

// Splits the rounded digits at the point by counting Frac_Places from the right. In an exponent
// section the mantissa fills all whole places: 12345 under "##0.0E+0" gives 123.5 and exponent 2.
Rounded Round_For(const Section& s, double magnitude, int digits) {
    Rounded r;
    const Decimal_Digits d = Decimal_Digits_Of(magnitude, digits);
    std::string scaled;
    if (s.Has_Exponent) {
        const int whole_places = std::max(s.Int_Places, 1);
        if (d.Digits != "0") {
            Decimal_Digits m = d;
            m.Exponent = whole_places - 1; // the mantissa's first digit in the highest whole place
            scaled = Scaled_Digits(m, s.Frac_Places);
            r.Exponent = d.Exponent - (whole_places - 1);
            if (static_cast<int>(scaled.size()) > whole_places + s.Frac_Places) {
                scaled.pop_back(); // 9.995 became 10.00: one place to the left
                ++r.Exponent;
            }
        } else {
            scaled = "0";
        }
    } else {
        scaled = Scaled_Digits(d, s.Frac_Places);
    }
    // Judged after rounding, so 0.001 under "0.00" counts as zero.
    r.Zero = scaled.find_first_not_of('0') == std::string::npos;
    const int frac = s.Frac_Places;
    // Padding leaves at least one whole digit before the split: "5" with two fraction places
    // becomes "005", then "0" and "05".
    if (static_cast<int>(scaled.size()) < frac + 1)
        scaled.insert(0, static_cast<std::size_t>(frac + 1) - scaled.size(), '0');
    r.Whole = scaled.substr(0, scaled.size() - static_cast<std::size_t>(frac));
    r.Fraction = scaled.substr(scaled.size() - static_cast<std::size_t>(frac));
    const std::size_t first = r.Whole.find_first_not_of('0');
    r.Whole = first == std::string::npos ? "0" : r.Whole.substr(first);
    return r;
}

std::string Render(const Section& s, const Rounded& r, Number_Symbols symbols) {
    // Without a "0" in the whole part a zero there vanishes: 0.5 under "#.##" shows as ".5".
    std::string whole = r.Whole == "0" && s.Int_Minimum == 0 ? "" : r.Whole;
    if (static_cast<int>(whole.size()) < s.Int_Minimum)
        whole.insert(0, static_cast<std::size_t>(s.Int_Minimum) - whole.size(), '0');
    // Grouping follows the zero padding, so padded zeros are grouped too: 12 under "0,000" shows
    // as "0,012".
    if (s.Group && whole.size() > 3) {
        std::string grouped;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += symbols.Group;
            grouped += whole[i];
        }
        whole = grouped;
    }
    // Trailing zeros are cut back only as far as the minimum: 1.5 under "0.0##" keeps one fraction
    // digit.
    int frac_shown = static_cast<int>(r.Fraction.find_last_not_of('0') + 1);
    if (r.Fraction.find_last_not_of('0') == std::string::npos) frac_shown = 0;
    frac_shown = std::max(frac_shown, s.Frac_Minimum);

    std::string out;
    bool whole_done = false, exponent_done = false;
    int frac_index = 0;
    for (const Token& t : s.Tokens) {
        switch (t.Kind) {
        case Token_Kind::Literal:
            out += t.Text;
            break;
        case Token_Kind::Int_Digit:
            // The first place writes the entire whole part and later ones nothing, so a literal
            // between places follows all the digits: 12 under "0-0" shows as "12-".
            if (!whole_done) out += whole;
            whole_done = true;
            break;
        case Token_Kind::Point:
            if (!whole_done) out += whole; // a pattern such as ".00" still shows a whole part
            whole_done = true;
            // The point appears even when no fraction digit follows: 3 under "0.##" shows as "3.".
            out += symbols.Decimal;
            break;
        case Token_Kind::Frac_Digit:
            if (frac_index < frac_shown) out += r.Fraction[static_cast<std::size_t>(frac_index)];
            ++frac_index;
            break;
        case Token_Kind::Exponent:
            out += t.Text[0];
            // A negative exponent shows its sign under both "E+" and "E-"; a positive or zero one
            // only under "E+".
            if (r.Exponent < 0)
                out += '-';
            else if (t.Text[1] == '+')
                out += '+';
            break;
        case Token_Kind::Exp_Digit:
            // The first exponent place writes all its digits; the others stay silent.
            if (exponent_done) break;
            exponent_done = true;
            {
                std::string e = std::to_string(std::abs(r.Exponent));
                if (static_cast<int>(e.size()) < s.Exp_Minimum)
                    e.insert(0, static_cast<std::size_t>(s.Exp_Minimum) - e.size(), '0');
                out += e;
            }
            break;
        }
    }
    return out;
}

// Chooses the section by sign and by whether the first section rounds the value to zero. An empty
// second or third section falls back to the first.
std::string Format_With(double value, int digits, std::string_view pattern,
                        Number_Symbols symbols) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    if (pattern.empty()) return digits == 7 ? CStr(static_cast<float>(value)) : CStr(value);
    const std::vector<std::string_view> sections = Split_Sections(pattern);
    auto parsed = [&](std::size_t i) { return Parse_Section(sections[i]); };
    const double magnitude = std::fabs(value);
    const Section positive = parsed(0);
    const Rounded r = Round_For(positive, magnitude, digits);
    if (r.Zero && sections.size() >= 3 && !sections[2].empty()) {
        const Section zero = parsed(2);
        return Render(zero, Round_For(zero, 0.0, digits), symbols);
    }
    // A negative value that rounds to zero gets neither the second section nor a minus: -0.001
    // under "0.00" shows as "0.00".
    if (value < 0 && !r.Zero) {
        if (sections.size() >= 2 && !sections[1].empty()) {
            const Section negative = parsed(1);
            // The value is rounded again because this section may have other places. No minus is
            // added here; the section supplies its own sign or brackets.
            return Render(negative, Round_For(negative, magnitude, digits), symbols);
        }
        // The minus goes before any leading literal: -5 under "$0.00" shows as "-$5.00".
        return '-' + Render(positive, r, symbols);
    }
    return Render(positive, r, symbols);
}

} // namespace

std::string Format(double value, std::string_view pattern, Number_Symbols symbols) {
    return Format_With(value, 15, pattern, symbols);
}

// Widening to double is exact, and the count 7 also makes an empty pattern use the float form of
// CStr.
std::string Format(float value, std::string_view pattern, Number_Symbols symbols) {
    return Format_With(value, 7, pattern, symbols);
}

} // namespace velmora
