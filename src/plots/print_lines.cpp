// Print zones, numeric items and the column patterns. Numbers use a point and comma grouping:
// the printed tables do not follow the screens' number-format setting.
#include "plots/print_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

namespace {
constexpr int Zone_Width = 14;
}

Print_Cursor& Print_Cursor::Text(const std::string& s) {
    Current += s;
    Col += static_cast<int>(s.size());
    return *this;
}

Print_Cursor& Print_Cursor::Number(double x, bool single) {
    return Text(Numeric_Item(x, single) + " ");
}

Print_Cursor& Print_Cursor::Zone() {
    const int next = ((Col - 1) / Zone_Width + 1) * Zone_Width + 1;
    return Spc(next - Col);
}

Print_Cursor& Print_Cursor::Spc(int n) {
    return Text(std::string(static_cast<size_t>(std::max(n, 0)), ' '));
}

Print_Cursor& Print_Cursor::Tab(int n) {
    if (n < 1) n = 1;
    if (Col > n) End_Line();
    return Spc(n - Col);
}

Print_Cursor& Print_Cursor::End_Line() {
    Lines.push_back(Current);
    Current.clear();
    Col = 1;
    return *this;
}

std::string Numeric_Item(double x, bool single) {
    if (single) x = static_cast<float>(x);
    if (x == 0) return " 0";
    const int digits = single ? 7 : 15;
    char buf[64];
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(x))));
    std::string body;
    if (exponent >= digits || exponent < -4) {
        std::snprintf(buf, sizeof buf, "%.*E", digits - 1, std::abs(x));
        std::string m = buf;
        const size_t e = m.find('E');
        std::string mant = m.substr(0, e), exp = m.substr(e + 1);
        while (mant.find('.') != std::string::npos && (mant.back() == '0' || mant.back() == '.'))
            mant.pop_back();
        const int ev = std::atoi(exp.c_str());
        std::snprintf(buf, sizeof buf, "E%c%02d", ev < 0 ? '-' : '+', std::abs(ev));
        body = mant + buf;
    } else {
        std::snprintf(buf, sizeof buf, "%.*g", digits, std::abs(x));
        body = buf;
    }
    return (x < 0 ? "-" : " ") + body;
}

std::string Set_Format(int decimals) {
    static const char* const fixed[] = {
        "###,###,###,###,##0. ; -###,###,###,###,##0.",
        "###,###,###,###,##0.0 ; -###,###,###,###,##0.0",
        "###,###,###,###,##0.00 ; -###,###,###,###,##0.00",
        "###,###,###,###,##0.000 ; -###,###,###,###,##0.000",
        "###,###,###,###,##0.000 0 ; -###,###,###,###,##0.000 0",
        "###,###,###,###,##0.000 00 ; -###,###,###,###,##0.000 00",
        "###,###,###,###,##0.000 000 ; -###,###,###,###,##0.000 000"};
    return decimals >= 0 && decimals <= 6 ? fixed[decimals] : "0.000 E+##0 ; -0.000 E+##0";
}

// The exact decimal expansion of a double, rounded half away from zero at the given decimals:
// the patterns round the decimal value, not the nearest binary neighbour of the tie.
static std::string Round_Decimal_Text(const std::string& s, int decimals) {
    const size_t point = s.find('.');
    std::string digits = s.substr(0, point) + s.substr(point + 1);
    const size_t keep = point + static_cast<size_t>(decimals);
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        int k = static_cast<int>(keep) - 1;
        while (k >= 0 && digits[static_cast<size_t>(k)] == '9')
            digits[static_cast<size_t>(k--)] = '0';
        if (k >= 0)
            ++digits[static_cast<size_t>(k)];
        else
            digits.insert(digits.begin(), '1');
    }
    const size_t whole = digits.size() - static_cast<size_t>(decimals);
    std::string out = digits.substr(0, whole);
    if (out.empty()) out.assign(1, '0');
    if (decimals > 0) {
        out.push_back('.');
        out.append(digits, whole);
    }
    return out;
}

// A non-negative double as plain decimal text of its 15 significant digits: ties are judged on
// the number as written, not on its binary neighbour (0.00012345 rounds up to 0.0001235).
static std::string Decimal_15(double a) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14E", a);
    const std::string e = buf;
    const int exponent = std::atoi(e.c_str() + e.find('E') + 1);
    std::string digits = e.substr(0, 1) + e.substr(2, 14);
    if (exponent >= 0) {
        if (digits.size() < static_cast<size_t>(exponent) + 1)
            digits.resize(static_cast<size_t>(exponent) + 1, '0');
        return digits.substr(0, static_cast<size_t>(exponent) + 1) + "." +
               digits.substr(static_cast<size_t>(exponent) + 1) + "0";
    }
    return "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
}

static std::string Fixed_Half_Up(double a, int decimals) {
    std::string s = Decimal_15(a);
    // Enough digits after the point for the rounding position.
    s += std::string(static_cast<size_t>(decimals) + 1, '0');
    return Round_Decimal_Text(s, decimals);
}

std::string Grouped_Fixed(double x, int decimals) {
    std::string s = Fixed_Half_Up(std::abs(x), std::max(decimals, 0));
    const size_t point = s.find('.');
    std::string whole = s.substr(0, point),
                frac = point == std::string::npos ? "" : s.substr(point);
    std::string grouped;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
        grouped += whole[i];
    }
    return grouped + frac;
}

// One section of a pattern ("###,##0.000 0", "0.000 E+##0"): the digits it asks for, with the
// literal spaces kept where the pattern has them.
static std::string Format_Section(double a, const std::string& sec) {
    const size_t e = sec.find('E');
    const size_t point = sec.find('.');
    std::string frac_pat;
    if (point != std::string::npos)
        frac_pat = sec.substr(point + 1, (e == std::string::npos ? sec.size() : e) - point - 1);
    int decimals = 0;
    for (char c : frac_pat) decimals += (c == '0' || c == '#');
    // Trailing literal spaces of the fraction (before the exponent) are kept after the digits.
    auto place = [&](const std::string& digits) {
        std::string out;
        size_t k = 0;
        for (char c : frac_pat) {
            if (c == '0' || c == '#') {
                if (k < digits.size()) out += digits[k++];
            } else {
                out += c;
            }
        }
        return out;
    };
    if (e != std::string::npos) {
        char buf[96];
        std::snprintf(buf, sizeof buf, "%.14E", a);
        const std::string exact = buf;
        int exponent = std::atoi(exact.c_str() + exact.find('E') + 1);
        // Mantissa digits rounded half up; a carry into a new digit moves the exponent.
        std::string m = Round_Decimal_Text(exact.substr(0, exact.find('E')) +
                                               std::string(static_cast<size_t>(decimals) + 1, '0'),
                                           decimals);
        if (m.size() > 1 && m[1] != '.' && m != "0") {
            ++exponent;
            m = Fixed_Half_Up(1.0, decimals);
        }
        const size_t p = m.find('.');
        std::string out = m.substr(0, p) + (point != std::string::npos ? "." : "");
        if (p != std::string::npos) out += place(m.substr(p + 1));
        const std::string sign = exponent < 0 ? "-" : "+";
        return out + "E" + sign + std::to_string(std::abs(exponent));
    }
    std::string s = Grouped_Fixed(a, decimals);
    const size_t p = s.find('.');
    std::string out = s.substr(0, p);
    if (point != std::string::npos) out += ".";
    if (p != std::string::npos) out += place(s.substr(p + 1));
    return out;
}

std::string Format_Number(double x, const std::string& pattern) {
    const size_t semi = pattern.find(';');
    const std::string pos = pattern.substr(0, semi);
    const std::string neg = semi == std::string::npos ? "-" + pos : pattern.substr(semi + 1);
    const std::string& sec = x < 0 ? neg : pos;
    // Literal text around the number part (the blank before "-", the blank after the digits).
    const size_t first = sec.find_first_of("#0");
    size_t last = sec.find_last_of("#0");
    const std::string prefix = sec.substr(0, first);
    std::string suffix = sec.substr(last + 1);
    std::string body = sec.substr(first, last + 1 - first);
    return prefix + Format_Section(std::abs(x), body) + suffix;
}

} // namespace velmora
