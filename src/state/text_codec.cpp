// Number texts: the general form of Str and CStr, the number scanner behind Val and the typed
// reads of the sequential reader, and CInt. Every conversion goes through to_chars/from_chars, so
// no locale setting of the process can change a file's decimal mark.
#include "state/text_codec.h"

#include "state/text_codec_internal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {

// ---------------------------------------------------------------------------------------------
// Decimal digits of a value

namespace {

// The significant digits of a to_chars scientific text of a positive magnitude ("1.250000e-03"),
// trailing zeros dropped, and its decimal exponent, held in place.
struct Digit_Run {
    char Digits[24];
    int Count = 0;
    int Exponent = 0;
};
Digit_Run Digits_Of_Scientific(std::string_view s) {
    Digit_Run d;
    std::size_t i = 0;
    for (; s[i] != 'e'; ++i)
        if (s[i] != '.') d.Digits[d.Count++] = s[i];
    std::from_chars(s.data() + i + (s[i + 1] == '+' ? 2 : 1), s.data() + s.size(), d.Exponent);
    while (d.Count > 1 && d.Digits[d.Count - 1] == '0') --d.Count;
    return d;
}

template <class T> std::string_view Scientific(char (&buffer)[64], T magnitude, int digits) {
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                 std::chars_format::scientific, digits - 1);
    return {buffer, static_cast<std::size_t>(r.ptr - buffer)};
}

} // namespace

Decimal_Digits Decimal_Digits_Of(double magnitude, int digits) {
    if (magnitude == 0) return {};
    char buffer[64];
    const Digit_Run d = Digits_Of_Scientific(Scientific(buffer, magnitude, digits));
    return {std::string(d.Digits, static_cast<std::size_t>(d.Count)), d.Exponent};
}

namespace {

std::string Non_Finite_Text(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Inf" : "-Inf";
}

char* Copy(char* out, const char* from, int count) {
    for (int k = 0; k < count; ++k) *out++ = from[k];
    return out;
}
char* Fill_Zeros(char* out, int count) {
    for (int k = 0; k < count; ++k) *out++ = '0';
    return out;
}

// The general form of a signed value with the digits of its magnitude: fixed while the exponent
// lies in -5 < e < digits, else one digit, the point and the rest, "E", the sign and at least two
// exponent digits. The digits of a value other than zero never read "0".
char* Layout_Chars(char* out, bool negative, const Digit_Run& d, int digits, bool leading_zero) {
    if (d.Count == 1 && d.Digits[0] == '0') {
        *out++ = '0';
        return out;
    }
    if (negative) *out++ = '-';
    const int e = d.Exponent, n = d.Count;
    if (e > -5 && e < digits) {
        if (e >= 0) {
            out = Copy(out, d.Digits, std::min(n, e + 1));
            if (n < e + 1) out = Fill_Zeros(out, e + 1 - n);
            if (n > e + 1) {
                *out++ = '.';
                out = Copy(out, d.Digits + e + 1, n - e - 1);
            }
        } else {
            if (leading_zero) *out++ = '0';
            *out++ = '.';
            out = Fill_Zeros(out, -e - 1);
            out = Copy(out, d.Digits, n);
        }
        return out;
    }
    *out++ = d.Digits[0];
    if (n > 1) {
        *out++ = '.';
        out = Copy(out, d.Digits + 1, n - 1);
    }
    *out++ = 'E';
    *out++ = e < 0 ? '-' : '+';
    const int magnitude = std::abs(e);
    if (magnitude < 10) *out++ = '0';
    return std::to_chars(out, out + 4, magnitude).ptr;
}

std::string General(double value, int digits, bool leading_zero) {
    char buffer[Number_Chars];
    return std::string(buffer, General_Chars(buffer, value, digits, leading_zero));
}

std::string With_Blank(std::string text) {
    return text.front() == '-' ? text : ' ' + text;
}

bool Is_Blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool Is_Digit(char c) {
    return c >= '0' && c <= '9';
}

// The number scanner: collects the characters of the leading number into a plain ASCII form that
// from_chars reads ("-1234.5e-3"), and counts how much of the text it used.
struct Scanned_Number {
    std::string Plain; // empty when no number was found
    std::size_t Length = 0;
};

Scanned_Number Scan(std::string_view text, char decimal, char group) {
    Scanned_Number r;
    std::string mantissa;
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto skip_blanks = [&] {
        while (i < n && Is_Blank(text[i])) ++i;
    };
    auto digits_follow = [&](std::size_t at) {
        std::size_t count = 0;
        while (at < n && Is_Digit(text[at])) ++at, ++count;
        return count;
    };
    skip_blanks();
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
        skip_blanks();
    }
    bool seen_point = false, seen_digit = false;
    std::size_t end = 0;
    while (i < n) {
        const char c = text[i];
        if (Is_Digit(c)) {
            mantissa += c;
            seen_digit = true;
            end = ++i;
        } else if (c == decimal && !seen_point) {
            mantissa += '.';
            seen_point = true;
            ++i;
            if (seen_digit) end = i;
        } else if (group && c == group && !seen_point && seen_digit && digits_follow(i + 1) == 3) {
            ++i;
        } else if (Is_Blank(c)) {
            ++i;
        } else {
            break;
        }
    }
    if (!seen_digit) return r;
    std::string exponent;
    if (i < n && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        std::size_t j = i + 1;
        while (j < n && Is_Blank(text[j])) ++j;
        std::string sign;
        if (j < n && (text[j] == '+' || text[j] == '-')) sign = text[j] == '-' ? "-" : "", ++j;
        while (j < n && Is_Blank(text[j])) ++j;
        if (j < n && Is_Digit(text[j])) {
            exponent = "e" + sign;
            while (j < n && (Is_Digit(text[j]) || Is_Blank(text[j]))) {
                if (Is_Digit(text[j])) exponent += text[j], end = j + 1;
                ++j;
            }
        }
    }
    r.Plain = (negative ? "-" : "") + mantissa + exponent;
    r.Length = end;
    return r;
}

// Reads a scanned number as T. Overflow is error 6; a magnitude too small for T reads as zero.
template <class T> T Read_Plain(const std::string& plain) {
    T value{};
    const char* first = plain.data();
    const char* last = first + plain.size();
    const auto r = std::from_chars(first, last, value);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars says out of range for underflow as well as overflow: tell them apart.
        double wide = 0;
        const auto w = std::from_chars(first, last, wide);
        const bool tiny =
            w.ec == std::errc() ? std::fabs(wide) < 1 : plain.find("e-") != plain.npos;
        if (!tiny) throw Run_Time_Error(Err_Overflow);
        return T{0};
    }
    return value;
}

} // namespace

char* General_Chars(char* out, double value, int digits, bool leading_zero) {
    if (!std::isfinite(value)) {
        const std::string text = Non_Finite_Text(value);
        return Copy(out, text.data(), static_cast<int>(text.size()));
    }
    if (value == 0) {
        *out++ = '0';
        return out;
    }
    char buffer[64];
    return Layout_Chars(out, value < 0,
                        Digits_Of_Scientific(Scientific(buffer, std::fabs(value), digits)), digits,
                        leading_zero);
}

std::string General_Form(double value, int digits) {
    return General(value, std::clamp(digits, 1, 17), false);
}

std::string Str(double value) {
    return With_Blank(General(value, 15, false));
}
std::string Str(float value) {
    return With_Blank(General(value, 7, false));
}
std::string Str(int value) {
    return With_Blank(std::to_string(value));
}
std::string CStr(double value) {
    return General(value, 15, true);
}
std::string CStr(float value) {
    return General(value, 7, true);
}
std::string CStr(int value) {
    return std::to_string(value);
}

Number_Symbols Symbols_Of(Number_Format_Kind number_format) {
    if (number_format == Number_Format_Kind::Europe) return {',', '.'};
    return {'.', ','};
}

double Val(std::string_view text) {
    const Scanned_Number s = Scan(text, '.', 0);
    return s.Plain.empty() ? 0.0 : Read_Plain<double>(s.Plain);
}

double Val_Grouped(std::string_view text) {
    const Scanned_Number s = Scan(text, '.', ',');
    return s.Plain.empty() ? 0.0 : Read_Plain<double>(s.Plain);
}

double Val_Format(std::string_view text, Number_Format_Kind number_format) {
    const Number_Symbols symbols = Symbols_Of(number_format);
    const Scanned_Number s = Scan(text, symbols.Decimal, symbols.Group);
    return s.Plain.empty() ? 0.0 : Read_Plain<double>(s.Plain);
}

std::size_t Number_Length(std::string_view text, Number_Format_Kind number_format) {
    const Number_Symbols symbols = Symbols_Of(number_format);
    return Scan(text, symbols.Decimal, symbols.Group).Length;
}

int CInt(double value) {
    return To_Integer(value);
}

// ---------------------------------------------------------------------------------------------
// Items of the sequential files

namespace {

// The whole item must be a number (blanks around it allowed); an empty item is 0.
template <class T> T Item_Number(std::string_view item) {
    // The form every writer of the program uses ("-1.5", ".25", "1E-05") is read by from_chars
    // straight from the file text: a design's table is a hundred thousand such items. from_chars
    // reads a subset of what the scanner accepts, with the same digits, so when it takes the
    // whole item the value is the scanner's; anything else (blanks, "+", "D", a range failure,
    // "inf") goes the long way.
    if (!item.empty()) {
        const char* first = item.data();
        const char* last = first + item.size();
        const char lead = *first == '-' && item.size() > 1 ? first[1] : *first;
        if (Is_Digit(lead) || lead == '.') {
            T value{};
            const auto r = std::from_chars(first, last, value);
            if (r.ec == std::errc() && r.ptr == last) return value;
        }
    }
    std::size_t a = 0, b = item.size();
    while (a < b && Is_Blank(item[a])) ++a;
    while (b > a && Is_Blank(item[b - 1])) --b;
    item = item.substr(a, b - a);
    if (item.empty()) return T{0};
    if (item == "#TRUE#") return T{-1};
    if (item == "#FALSE#") return T{0};
    const Scanned_Number s = Scan(item, '.', 0);
    if (s.Plain.empty() || s.Length != item.size()) throw Run_Time_Error(Err_Type_Mismatch);
    return Read_Plain<T>(s.Plain);
}

bool Same_Word(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return true;
}

} // namespace

float Item_Single(std::string_view item) {
    return Item_Number<float>(item);
}
double Item_Double(std::string_view item) {
    return Item_Number<double>(item);
}
int Item_Integer(std::string_view item) {
    return CInt(Item_Number<double>(item));
}
bool Item_Boolean(std::string_view item) {
    if (item == "#TRUE#" || Same_Word(item, "True")) return true;
    if (item == "#FALSE#" || Same_Word(item, "False")) return false;
    return Item_Number<double>(item) != 0;
}

// Texts for Write #: the shortest of 7, 8 or 9 digits (15, 16 or 17 for a Double) that reads back
// to the very same value; 9 and 17 digits always do.
// Each candidate is checked on the to_chars text itself, which from_chars reads directly.
namespace {
template <class T> std::string Exact_Text(T value, int digits) {
    if (!std::isfinite(value)) throw Run_Time_Error(Err_Overflow);
    if (value == 0) return "0";
    const T magnitude = std::fabs(value);
    char buffer[64];
    std::string_view text;
    for (const int last = digits + 2;; ++digits) {
        text = Scientific(buffer, magnitude, digits);
        T back{};
        std::from_chars(text.data(), text.data() + text.size(), back);
        if (back == magnitude || digits == last) break;
    }
    char out[Number_Chars];
    return std::string(out,
                       Layout_Chars(out, value < 0, Digits_Of_Scientific(text), digits, false));
}
} // namespace
std::string Write_Text(float value) {
    return Exact_Text(value, 7);
}
std::string Write_Text(double value) {
    return Exact_Text(value, 15);
}

std::string Excerpt(std::string_view text, std::size_t max_chars) {
    std::string out;
    std::size_t chars = 0, i = 0;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool starts_char = (c & 0xC0) != 0x80;
        if (starts_char && chars == max_chars) break;
        if (starts_char) ++chars;
        out += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
    }
    if (i < text.size()) out += " ...";
    return out;
}

} // namespace velmora
