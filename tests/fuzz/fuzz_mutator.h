// The fuzzer's damage: a few line and byte mutations of a sound file, drawn from a generator of
// its own seeded by the input's number, so any input can be made again from its seed alone.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// Splits a text into lines, applies random edits to them in memory and joins them again. Every
// choice, from the number of edits to the token written, draws on the one shared generator state.
// The result therefore depends on the order of the draws as well as on the seed, and a second
// Damage call on the same object continues the sequence. Adding, removing or reordering a draw
// changes what existing seeds produce.
class Fuzz_Mutator {
public:
    // The product wraps at 32 bits, and its odd multiplier keeps different seeds on different
    // states. Seed 0 still starts from a nonzero state, which the shifts need because they turn
    // zero into zero.
    explicit Fuzz_Mutator(uint32_t seed) : State(seed * 2654435761u ^ 0x9E3779B9u) { Next(1); }

    // A number below n (n > 0).
    uint32_t Next(uint32_t n) {
        State ^= State << 13;
        State ^= State >> 17;
        State ^= State << 5;
        return State % n;
    }

    // One to three mutations; damage lands mostly in the first lines, where the structure is.
    std::string Damage(const std::string& text) {
        std::vector<std::string> lines = Split(text);
        const uint32_t count = 1 + Next(3);
        bool cut = false;
        std::size_t cut_at = 0;
        // An erase can remove the last line, and picking from no lines would call Next(0), a
        // division by zero.
        for (uint32_t k = 0; k < count && !lines.empty(); ++k) {
            const auto at = [&] {
                const std::size_t span =
                    Next(3) == 0 ? lines.size() : std::min<std::size_t>(lines.size(), 1500);
                return static_cast<std::size_t>(Next(static_cast<uint32_t>(span)));
            };
            switch (Next(9)) {
            case 0:
                // The cut is only noted here and made after joining, so later edits still see
                // whole lines. A second cut replaces the first.
                cut = true, cut_at = Next(static_cast<uint32_t>(text.size()) + 1);
                break;
            case 1:
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at()));
                break;
            case 2: {
                const std::string copy = lines[at()];
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at()), copy);
                break;
            }
            case 3:
                std::swap(lines[at()], lines[at()]);
                break;
            case 4: { // the value after the label
                std::string& line = lines[at()];
                const std::size_t comma = line.rfind(',');
                // "1,2,3" and its CR become "1,2," plus the token and a CR; a line without a comma
                // is replaced whole.
                line = (comma == std::string::npos ? std::string() : line.substr(0, comma + 1)) +
                       Token() + "\r";
                break;
            }
            case 5:
                lines[at()] = Token() + "\r";
                break;
            case 6: { // one byte
                std::string& line = lines[at()];
                static const char bytes[] = {'0', '9', '-',  '"',    ',', 'E',  '\r', '\n',
                                             '.', ' ', '\0', '\xff', '#', '\t', 'x'};
                // The list has no terminator, so its size counts just the choices, the zero byte
                // among them. A drawn LF splits the line in the result.
                const char b = bytes[Next(sizeof bytes)];
                if (line.empty())
                    line += b;
                else
                    line[Next(static_cast<uint32_t>(line.size()))] = b;
                break;
            }
            case 7:
                lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at()), Token() + "\r");
                break;
            default: { // a long run of one character
                const char run[] = {'7', ' ', '"', ','};
                lines[at()] += std::string(100 + Next(5000), run[Next(4)]);
                break;
            }
            }
        }
        std::string joined;
        // Each line gets an LF, so a text that lacked a final one gains it.
        for (const std::string& l : lines) joined += l + "\n";
        // Edits may have left the text shorter than the cut position; the minimum keeps resize
        // from padding it with zero bytes.
        if (cut) joined.resize(std::min(joined.size(), cut_at));
        return joined;
    }

private:
    // Lines split at LF, each keeping its CR.
    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        for (std::size_t p = text.find('\n'); p != std::string::npos; p = text.find('\n', start)) {
            lines.push_back(text.substr(start, p - start));
            start = p + 1;
        }
        // A text ending in LF adds no empty last line: "a\n" gives one line, "a\nb" two.
        if (start < text.size()) lines.push_back(text.substr(start));
        return lines;
    }

    std::string Token() {
        static const char* const tokens[] = {
            "",           "0",          "-0",     "1",          "-1",
            "2",          "4",          "6",      "7",          "9",
            "20",         "21",         "40",     "41",         "360",
            "2880",       "2881",       "0.125",  "0.3",        "-2147483648",
            "2147483647", "2147483648", "1E+12",  "1E+20",      "1E+38",
            "3.4E+38",    "3.5E+38",    "1E-45",  "1E+308",     "1E+400",
            "nan",        "inf",        "#TRUE#", "#FALSE#",    "\"\"",
            "\"x\"",      "\"a\"b\"",   "abc",    "1,2",        "\"unterminated",
            "\"P\"",      "\"S\"",      "\"D\"",  "\"Barrel\"", "\"Linear\"",
            "\"XX\""};
        return tokens[Next(sizeof tokens / sizeof *tokens)];
    }

    uint32_t State;
};
