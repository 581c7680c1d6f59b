// The line-printing rules of printed tables, picture-box tables and the print file: items joined
// or moved to 14-column print zones, Spc and Tab, numeric items with their leading and trailing
// space, and the number patterns of the printed table's columns.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Builds lines item by item; columns count from 1 as the print statements counted them.
class Print_Cursor {
public:
    Print_Cursor& Text(const std::string& s);
    // A numeric item: " 12.5 " or "-3 ". Singles show up to 7 significant digits, doubles 15.
    Print_Cursor& Number(double x, bool single = false);
    Print_Cursor& Zone(); // the "," separator
    Print_Cursor& Spc(int n);
    Print_Cursor& Tab(int n);
    // Ends the line; the finished lines are in Lines.
    Print_Cursor& End_Line();
    int Column() const { return Col; }
    std::vector<std::string> Lines;
    std::string Current;

private:
    int Col = 1;
};

// The text of a numeric item, without the trailing space: " 12.5", "-0.25", " 1.5E+07".
std::string Numeric_Item(double x, bool single = false);
// The column pattern for a number of decimals (0 to 6; any other gives the scientific pattern).
std::string Set_Format(int decimals);
// A value through one of the Set_Format patterns.
std::string Format_Number(double x, const std::string& pattern);
// Grouped decimal text with the given decimals, as the patterns and the grid show numbers.
std::string Grouped_Fixed(double x, int decimals);

} // namespace velmora
