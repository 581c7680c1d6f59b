// Typed numbers: a strict reader under the number format (the whole text must be one number, a
// grouping mark only where it groups thousands) and the number-box rule with its message.
#include "state/typed_number.h"

#include "state/text_codec.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace velmora {

namespace {

// Turns text typed into a box into a double, or into the reason it is refused. A text is trimmed,
// Split checks its grammar and collects the bare digits and exponent in a Parts, and Value_Of
// converts those and rejects what a single cannot hold. Check_Typed_Number puts a box's rule and
// message on top of that reading. The model and screen readers differ only in which number format
// they try, and Model_Value falls back to Val when the strict reading gives nothing.
bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}
bool Is_Blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && Is_Blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && Is_Blank(s.back())) s.remove_suffix(1);
    return s;
}

// The parts of a typed number, its marks already taken out.
struct Parts {
    bool Negative = false;
    std::string Whole, Fraction; // digits only
    long long Exponent = 0;      // saturated far beyond any single's range
};

// The grammar of the header, part by part; false when the text is no number.
bool Split(std::string_view s, char decimal, char group, Parts& p) {
    // Walks the text once with i; each stage stops at the first character it cannot use, and the
    // last line demands that nothing is left over.
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) p.Negative = s[i++] == '-';
    // The whole part: digits, grouped by thousands or not grouped at all.
    std::size_t chunk = 0, chunks = 0;
    bool grouped = false, first_zero = false;
    for (; i < s.size(); ++i) {
        if (Is_Digit(s[i])) {
            // Only the very first digit counts: "0,123" under USA is refused because a grouped
            // number may not start with a zero, while an ungrouped "0123" passes.
            if (chunk == 0 && chunks == 0) first_zero = s[i] == '0';
            p.Whole += s[i];
            ++chunk;
        } else if (s[i] == group) {
            // The first group has 1 to 3 digits and no leading zero, every later one exactly 3.
            if (chunk == 0 || (chunks == 0 && (chunk > 3 || first_zero)) ||
                (chunks > 0 && chunk != 3))
                return false;
            grouped = true;
            ++chunks;
            chunk = 0;
        } else {
            break;
        }
    }
    // The loop checks a group only when the next mark arrives, so the last group is checked here:
    // "1,23" leaves a chunk of 2 and is refused.
    if (grouped && chunk != 3) return false;
    // The fraction: digits, or the display's six decimals with a blank after the third.
    if (i < s.size() && s[i] == decimal) {
        ++i;
        const std::size_t start = i;
        while (i < s.size() && Is_Digit(s[i])) p.Fraction += s[i++];
        // The blank is taken only before exactly three more digits. In "0.123 4567" i stays on the
        // blank, so the final test refuses the text.
        if (i - start == 3 && i + 3 < s.size() && s[i] == ' ' && Is_Digit(s[i + 1]) &&
            Is_Digit(s[i + 2]) && Is_Digit(s[i + 3]) &&
            (i + 4 == s.size() || !Is_Digit(s[i + 4]))) {
            p.Fraction.append(s.substr(i + 1, 3));
            i += 4;
        }
    }
    // One side of the mark may be missing, as in "5." or ".5", but not both: a lone sign or mark
    // is no number.
    if (p.Whole.empty() && p.Fraction.empty()) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
        const std::size_t start = i;
        long long e = 0;
        // Digits past the cap are still consumed, so a very long exponent stays valid grammar, but
        // e stops growing below ten thousand million and cannot overflow.
        for (; i < s.size() && Is_Digit(s[i]); ++i)
            if (e < 1'000'000'000) e = e * 10 + (s[i] - '0');
        if (i == start) return false;
        p.Exponent = negative ? -e : e;
    }
    return i == s.size();
}

Typed_Number Value_Of(const Parts& p) {
    using F = Typed_Number_Fault;
    // The decimal exponent of the first significant digit tells overflow and underflow apart
    // before any conversion, whatever the number of digits.
    const std::string digits = p.Whole + p.Fraction;
    const std::size_t lead = digits.find_first_not_of('0');
    // Nothing but zeros is a true 0 whatever the exponent, so "0e999" is accepted instead of being
    // called too large; the sign of "-0" is dropped.
    if (lead == std::string::npos) return {F::None, 0.0};
    // "123.4" has 3 whole digits and lead 0, giving 2; "0.05" has digits "005" and lead 2, giving
    // 1 - 1 - 2 = -2.
    const long long magnitude =
        static_cast<long long>(p.Whole.size()) - 1 - static_cast<long long>(lead) + p.Exponent;
    // Both limits lie a little outside a single's range, so they settle only clear cases; values
    // near the edge are decided after conversion.
    if (magnitude > 40) return {F::Too_Large, 0};
    if (magnitude < -47) return {F::Too_Small, 0};
    // std::from_chars takes neither a leading plus nor a decimal comma, so the text is rebuilt
    // from the parts in point form with no plus before the number.
    std::string plain = (p.Negative ? "-" : "") + (p.Whole.empty() ? "0" : p.Whole) + "." +
                        p.Fraction + "e" + std::to_string(p.Exponent);
    double v = 0;
    const auto r = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    if (r.ec != std::errc{} && r.ec != std::errc::result_out_of_range) return {F::Not_A_Number, 0};
    // This test must come before the cast to float below, since converting a double beyond float's
    // range is undefined.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return {F::Too_Large, 0};
    // The cast only tests for a vanishing value; the caller gets the double, not the value rounded
    // to a single.
    if (static_cast<float>(v) == 0) return {F::Too_Small, 0};
    return {F::None, v};
}

std::string Number_Text(double v, Number_Format_Kind number_format) {
    std::string s = CStr(v);
    if (Symbols_Of(number_format).Decimal == ',')
        for (char& c : s)
            if (c == '.') c = ',';
    return s;
}

// A short, clearly cut excerpt of what was typed.
std::string Quoted(std::string_view text) {
    constexpr std::size_t limit = 40;
    // The quotes as characters: GCC 12 at -O3 warns falsely (-Wrestrict) on a one-letter literal.
    if (text.size() <= limit) return '"' + std::string(text) + '"';
    // Steps back over UTF-8 continuation bytes so that a character is not split: if a two-byte
    // character occupies bytes 39 and 40, the cut moves to 39 and leaves it out whole.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return '"' + std::string(text.substr(0, cut)) + "...\"";
}

} // namespace

Typed_Number Read_Typed_Number(std::string_view text, Number_Format_Kind number_format) {
    const std::string_view s = Trim(text);
    if (s.empty()) return {Typed_Number_Fault::Empty, 0};
    const Number_Symbols symbols = Symbols_Of(number_format);
    Parts p;
    if (!Split(s, symbols.Decimal, symbols.Group, p)) return {Typed_Number_Fault::Not_A_Number, 0};
    return Value_Of(p);
}

// Edits the typed characters instead of formatting the value, so the digits stay as typed:
// "1.234,50" under Europe becomes "1234.50". A number outside a single's range gives nothing, even
// if its grammar is right.
std::optional<std::string> Point_Form(std::string_view text, Number_Format_Kind number_format) {
    const std::string_view s = Trim(text);
    const Number_Symbols symbols = Symbols_Of(number_format);
    Parts p;
    if (s.empty() || !Split(s, symbols.Decimal, symbols.Group, p)) return std::nullopt;
    if (!Value_Of(p).Ok()) return std::nullopt;
    // The blanks around the number stay (a stored number text may lead with one); the marks
    // inside become the point form.
    const std::size_t lead = static_cast<std::size_t>(s.data() - text.data());
    std::string out(text.substr(0, lead));
    for (char c : s) {
        // Split has accepted the text, so a blank inside it can only be the one after the third
        // decimal.
        if (c == symbols.Group || c == ' ') continue;
        out += c == symbols.Decimal ? '.' : c;
    }
    out += text.substr(lead + s.size());
    return out;
}

// The default ends are infinite, so this rule restricts nothing; the other rule makers start from
// it and narrow it.
Number_Rule Any_Number(std::string name) {
    Number_Rule r;
    r.Name = std::move(name);
    return r;
}

Number_Rule Positive_Number(std::string name) {
    Number_Rule r = Any_Number(std::move(name));
    r.Low = 0;
    r.Low_Open = true;
    return r;
}

Number_Rule Not_Negative_Number(std::string name) {
    Number_Rule r = Any_Number(std::move(name));
    r.Low = 0;
    return r;
}

Number_Rule Number_Between(std::string name, double low, double high) {
    Number_Rule r = Any_Number(std::move(name));
    r.Low = low;
    r.High = high;
    return r;
}

Number_Rule Whole_Number_Between(std::string name, double low, double high) {
    Number_Rule r = Number_Between(std::move(name), low, high);
    r.Whole = true;
    return r;
}

// Two closed ends give the "from ... to" form. Otherwise each finite end adds its own phrase: low
// 0 open with high 10 closed gives "a number greater than 0 and not more than 10".
std::string Range_Text(const Number_Rule& rule, Number_Format_Kind number_format) {
    const std::string kind = rule.Whole ? "a whole number" : "a number";
    const bool low = std::isfinite(rule.Low), high = std::isfinite(rule.High);
    const std::string l = Number_Text(rule.Low, number_format);
    const std::string h = Number_Text(rule.High, number_format);
    if (low && high && !rule.Low_Open && !rule.High_Open) return kind + " from " + l + " to " + h;
    std::string s = kind;
    if (low) s += rule.Low_Open ? " greater than " + l : " not less than " + l;
    if (low && high) s += " and";
    if (high) s += rule.High_Open ? " less than " + h : " not more than " + h;
    return s;
}

Rule_Check Check_Typed_Number(std::string_view text, const Number_Rule& rule,
                              Number_Format_Kind number_format) {
    using F = Typed_Number_Fault;
    const Typed_Number n = Read_Typed_Number(text, number_format);
    // Neither value nor message is set, so callers must tell this case from an accepted number by
    // the empty Value.
    if (n.Fault == F::Empty && rule.Empty_Allowed) return {};
    std::string why;
    switch (n.Fault) {
    case F::Empty:
        why = "The box is empty.";
        break;
    case F::Not_A_Number: {
        why = Quoted(Trim(text)) + " is not a number.";
        const bool europe = Symbols_Of(number_format).Decimal == ',';
        // The second reading under the other format only chooses a hint; its value is not used.
        // "1,5" under USA is refused, but Europe reads it, so the message explains the decimal
        // mark.
        if (Read_Typed_Number(text, europe ? Number_Format_Kind::USA : Number_Format_Kind::Europe)
                .Ok())
            why += europe ? " Under the Europe number format the decimal mark is a comma."
                          : " Under the USA number format the decimal mark is a point.";
        break;
    }
    case F::Too_Large:
        why = Quoted(Trim(text)) + " is too large for the program's numbers.";
        break;
    case F::Too_Small:
        why = Quoted(Trim(text)) + " is too close to zero for the program's numbers.";
        break;
    case F::None:
        // Wholeness is tested before the range, so 2.5 in a box for 1 to 20 is reported as not
        // whole.
        if (rule.Whole && n.Value != std::floor(n.Value))
            why = Quoted(Trim(text)) + " is not a whole number.";
        else if (n.Value < rule.Low || n.Value > rule.High ||
                 (rule.Low_Open && n.Value == rule.Low) || (rule.High_Open && n.Value == rule.High))
            why = Quoted(Trim(text)) + " is outside that range.";
        break;
    }
    if (why.empty()) return {n.Value, ""};
    return {std::nullopt, rule.Name + " must be " + Range_Text(rule, number_format) + ".\n" + why};
}

// The comma decides the format: under Europe "1.234,5" gives 1234.5, but "1.234" has no comma and
// gives 1.234.
std::optional<double> Read_Model_Number(std::string_view text, Number_Format_Kind number_format) {
    const bool comma =
        Symbols_Of(number_format).Decimal == ',' && text.find(',') != std::string_view::npos;
    const Typed_Number n =
        Read_Typed_Number(text, comma ? Number_Format_Kind::Europe : Number_Format_Kind::USA);
    if (!n.Ok()) return std::nullopt;
    return n.Value;
}

std::optional<double> Read_Screen_Number(std::string_view text, Number_Format_Kind number_format) {
    Typed_Number n = Read_Typed_Number(text, number_format);
    // Only a grammar refusal is retried. Under Europe "12.5" fails as grouping and is then read as
    // 12.5; a text with a comma is not retried, or "1,234.5" would pass as 1234.5.
    if (!n.Ok() && n.Fault == Typed_Number_Fault::Not_A_Number &&
        Symbols_Of(number_format).Decimal == ',' && text.find(',') == std::string_view::npos)
        n = Read_Typed_Number(text, Number_Format_Kind::USA);
    if (!n.Ok()) return std::nullopt;
    return n.Value;
}

// Val also gets numbers that the strict reading refused for their size, not just malformed texts.
double Model_Value(std::string_view text, Number_Format_Kind number_format) {
    if (const auto v = Read_Model_Number(text, number_format)) return *v;
    std::string point(text);
    if (Symbols_Of(number_format).Decimal == ',')
        for (char& c : point)
            if (c == ',') c = '.';
    return Val(point);
}

bool Shows_Number_Of(std::string_view text, std::initializer_list<std::string_view> shown,
                     Number_Format_Kind number_format) {
    // Both sides pass through the same reader, so exact comparison of doubles is enough: "2.50"
    // matches a shown "2.5".
    const double typed = Model_Value(text, number_format);
    for (std::string_view s : shown)
        if (typed == Model_Value(s, number_format)) return true;
    return false;
}

} // namespace velmora
