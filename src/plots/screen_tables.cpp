// The tables drawn for other screens, built line by line with the print-zone rules.
#include "plots/screen_tables.h"

#include "plots/plot_math.h"
#include "plots/print_lines.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/units.h"

namespace velmora {

namespace {

// The number of conditions of segment seg (at most 40).
int Check_Segment(int seg) {
    if (seg < 0 || seg > 20) throw Run_Time_Error(Err_Subscript);
    // Row 0 of a segment's coefficients holds their count as a floating-point number; the
    // coefficients themselves start at row 1. A count of 0 or less passes and gives tables without
    // rows.
    const int n = Round_Even(DS.Coefficient(0, seg));
    if (n > 40) throw Run_Time_Error(Err_Subscript);
    return n;
}

const std::string& Condition_Name(int k, int seg) {
    // The stored equation code, 0 to 6, is the index of the name to print.
    const int e = Round_Even(DS.Equation(k, seg));
    if (e < 0 || e > 6) throw Run_Time_Error(Err_Subscript);
    return Checked_At(DS.SVAJ_Names, e);
}

// Only finished lines are sent. The list is then emptied, so the caller can go on with the same
// cursor.
void Send(Print_Cursor& c, Text_Printer& p) {
    for (const auto& l : c.Lines) p.Print_Line(l);
    c.Lines.clear();
}

// Rows of the conditions, with an empty line where the position in the segment changes.
template <class Row> void Condition_Rows(Print_Cursor& c, int seg, int n, Row row) {
    // Starting from the first condition's own position avoids an empty line above the first row; a
    // segment without conditions does not read row 1 at all.
    float group = n >= 1 ? DS.Thetanorm(1, seg) : 0;
    for (int k = 1; k <= n; ++k) {
        // Positions 0, 0, 0, 1, 1, 1 give one empty line, between the third and fourth rows. The
        // exact comparison works on stored values, so two positions that differ only in the last
        // digit are separate groups.
        if (DS.Thetanorm(k, seg) != group) {
            c.End_Line();
            group = DS.Thetanorm(k, seg);
        }
        // The callback must end its own line, or the next group change would merely finish that
        // row instead of leaving an empty line.
        row(k);
    }
}

} // namespace

void Print_Lines(Canvas& pict, const std::vector<std::string>& lines) {
    pict.Cls();
    for (const auto& l : lines) pict.Print(l);
}

Polytable_Labels Polytable_Form(Canvas& pict0, Canvas& pict1) {
    Polytable_Labels out;
    Trap("Polytable_Form", [&] {
        // Filled before the segment is checked, so a bad segment still returns the title, with the
        // four segment texts empty.
        out.Header = Titlebox_Text();
        const int seg = DS.Seg;
        const int n = Check_Segment(seg);
        Print_Cursor c;
        c.Spc(8).Text("   Boundary Conditions Imposed").End_Line().End_Line();
        c.Spc(1).Text("Function").Tab(12).Text("  Theta").Tab(21).Text("% Beta").Tab(31);
        c.Text("Boundary Cond.").End_Line();
        Condition_Rows(c, seg, n, [&](int k) {
            c.Spc(1).Text(Condition_Name(k, seg)).Tab(14);
            // Thetanorm is a fraction of the segment's beta: 0.5 in a segment of 90 degrees prints
            // 45 here and 0.5 in the next column.
            c.Number(FNRound(DS.Thetanorm(k, seg) * DS.Beta_Deg[seg], 2)).Tab(24);
            c.Number(FNRound(DS.Thetanorm(k, seg), 3)).Tab(34);
            c.Number(FNRound(DS.Boundary(k, seg), 3)).End_Line();
        });
        Print_Lines(pict0, c.Lines);
        // The same cursor builds the second table; without this, pict1 would repeat the boundary
        // conditions.
        c.Lines.clear();
        const std::string pattern = Set_Format(3);
        c.Spc(7).Text("      Equation Resulting").End_Line().End_Line();
        c.Spc(4).Text("Exponent").Spc(10).Text("Coefficient").End_Line();
        // Starts at 1 because row 0 of Coefficient is the count, not a term of the polynomial.
        for (int k = 1; k <= n; ++k)
            c.Spc(7)
                .Number(DS.Pow(k, seg), true)
                .Spc(12)
                .Text(Format_Number(DS.Coefficient(k, seg), pattern))
                .End_Line();
        Print_Lines(pict1, c.Lines);
        out.Segment = {std::to_string(seg), Plain_Number(DS.Shift[seg]),
                       Plain_Number(DS.Beta_Deg[seg]), Plain_Number(DS.Gamma[seg])};
    });
    return out;
}

// Does not end the document, so it can head a longer printout, as in Polytable_Printer.
void Namedate_Print(Text_Printer& printer) {
    Trap("Namedate_Print", [&] {
        Print_Cursor c;
        c.Spc(10).Text("File: " + DS.Model_Name + "  by ").Text(DS.User).Zone().Text("Design # ");
        c.Number(DS.Design_No).Zone().Text(Print_Date()).Zone().Text(Print_Time()).End_Line();
        c.End_Line();
        Send(c, printer);
    });
}

void Print_Segment_Data(Text_Printer& printer) {
    Trap("Print_Segment_Data", [&] {
        const int seg = DS.Seg;
        // Shift, Beta_Deg and Gamma are indexed directly below, so the range is tested first. The
        // count of conditions is not needed here, which is why Check_Segment is not used.
        if (seg < 0 || seg > 20) throw Run_Time_Error(Err_Subscript);
        Print_Cursor c;
        c.End_Line();
        c.Spc(10)
            .Text("Segment ")
            .Number(seg)
            .Zone()
            .Text("Start Angle ")
            .Number(DS.Shift[seg], true);
        c.Text(" deg").Zone().Text("Beta ").Number(DS.Beta_Deg[seg], true).Zone();
        c.Text("End angle ").Number(DS.Gamma[seg], true).End_Line();
        Send(c, printer);
    });
}

void Polytable_Printer(Text_Printer& printer) {
    Trap("Polytable_Printer", [&] {
        Print_Cursor c;
        c.End_Line().End_Line().End_Line().End_Line();
        // The blank lines must go out now: the two calls below print through cursors of their own,
        // and lines still held here would come after them.
        Send(c, printer);
        Namedate_Print(printer);
        Print_Segment_Data(printer);
        const int seg = DS.Seg;
        // Gives the row count for both tables and rejects a bad segment before their rows index by
        // it.
        const int n = Check_Segment(seg);
        c.End_Line().End_Line();
        c.Spc(19).Text("   Boundary Conditions Imposed").End_Line();
        c.Spc(19).Text(std::string(33, '_')).End_Line().End_Line();
        c.Spc(19).Text("Function").Tab(30).Text("  Theta").Tab(41).Text("% Beta").Tab(51);
        c.Text("Boundary Cond.").End_Line().End_Line();
        // The same grouping as on screen, with the value columns 20 characters further right: 34,
        // 44 and 54 instead of 14, 24 and 34.
        Condition_Rows(c, seg, n, [&](int k) {
            c.Spc(19).Text(Condition_Name(k, seg)).Tab(34);
            c.Number(FNRound(DS.Thetanorm(k, seg) * DS.Beta_Deg[seg], 2)).Tab(44);
            // Unlike the screen table, the position and boundary value are printed without
            // rounding to three places.
            c.Number(DS.Thetanorm(k, seg), true)
                .Tab(54)
                .Number(DS.Boundary(k, seg), true)
                .End_Line();
        });
        c.End_Line().End_Line();
        c.Spc(20).Text("      Equation Coefficients Resulting").End_Line();
        c.Spc(20).Text(std::string(39, '_') + "     ").End_Line().End_Line();
        c.Spc(20).Text("Exponent").Spc(10).Text("Coefficient").End_Line().End_Line();
        for (int k = 1; k <= n; ++k)
            c.Spc(20)
                .Number(DS.Pow(k, seg), true)
                .Spc(16)
                .Number(DS.Coefficient(k, seg), true)
                .End_Line();
        Send(c, printer);
        // Ends the document only after the last lines are sent, since this routine prints a
        // complete sheet.
        printer.End_Doc();
    });
}

void Continuity_Form(Canvas& pct_Continuity) {
    Trap("Continuity_Form", [&] {
        Print_Cursor c;
        c.Tab(11).Text(" Resulting Boundary Values at Segment Interfaces").End_Line().End_Line();
        c.Tab(8).Text("Segment").Tab(20).Text("End").Tab(33).Text("S").Tab(50).Text("V").Tab(67);
        c.Text("A").Tab(84).Text("J").End_Line();
        // Under each heading its unit, jerk per second stored in thousands as the table holds it.
        for (int q = 0; q <= 3; ++q) {
            // Displacement, velocity, acceleration and jerk are taken as four consecutive columns,
            // so q steps through their unit labels.
            std::string unit = Checked_At(DS.Unit_Labels, Col_Displacement + q);
            if (q == 3 && DS.Time_Base == 1) unit += " x 10^3";
            // Gives columns 33, 50, 67 and 84, the same as the headings above and the values
            // below.
            c.Tab(33 + 17 * q).Text(unit);
        }
        c.End_Line().End_Line();
        auto row = [&](int s, int e) {
            c.Tab(11).Number(s).Tab(21).Number(e);
            for (int d = 0; d <= 3; ++d)
                c.Text(" ").Tab(33 + 17 * d).Number(FNRound(DS.Firstlast(s, e, d), 3));
            c.End_Line();
        };
        for (int s = 1; s <= DS.Num_Segments; ++s)
            for (int e = 1; e <= 2; ++e) {
                row(s, e);
                // The gap comes after end 1, so end 2 of a segment stands directly above end 1 of
                // the next and the values that should meet can be compared.
                if (e == 1) c.End_Line();
            }
        // Repeats the start of segment 1 under the end of the last one, since the cam cycle closes
        // on itself. With three segments the last pair is 3-2 and 1-1.
        row(1, 1);
        Print_Lines(pct_Continuity, c.Lines);
    });
}

// The summary lines stand one blank from the picture's edge (not nine): the longest are some 80
// characters, and the pictures beside the size-cam and draw-cam inputs are narrow.
void PrintPressMax(Canvas& pct_Pang, Canvas& pct_Radcurv) {
    // The radius of curvature is a length for every follower: the labels of a translating follower
    // give its unit, and the oscillating follower's labels come back on every path.
    const bool oscillating = !DS.Translating;
    if (oscillating) {
        DS.Translating = true;
        CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
        // The flag returns to its real value at once; only the labels stay in their translating
        // form while the text is built.
        DS.Translating = false;
    }
    Trap("PrintPressMax", [&] {
        Print_Cursor c;
        c.End_Line();
        c.Spc(1)
            .Text("Maximum pressure angle = ")
            .Number(FNRound(DS.Phi_Max, 2))
            .Text(" deg @ cam angle");
        c.Number(DS.Phi_Max_Angle, true).Text(" deg").End_Line().End_Line();
        c.Spc(1)
            .Text("Minimum pressure angle = ")
            .Number(FNRound(DS.Phi_Min, 2))
            .Text(" deg @ cam angle");
        c.Number(DS.Phi_Min_Angle, true).Text(" deg").End_Line();
        Print_Lines(pct_Pang, c.Lines);
        c.Lines.clear();
        struct Line {
            const char* Caption;
            // A reference to the text held in DS, so the table copies no strings; it is used only
            // within this call.
            const std::string& Text;
            float Angle;
            // Empty lines after the entry: 1, 2, 1 and 0, which sets the positive pair apart from
            // the negative one.
            int Blank_After;
        };
        const Line lines[] = {{"Smallest positive radius of curvature = ", DS.Rho_Pos_Angle_Text,
                               DS.Rho_Min_Pos_Angle, 1},
                              {"Largest positive radius of curvature = ", DS.Rho_Pos_Min_Text,
                               DS.Rho_Max_Pos_Angle, 2},
                              {"Smallest negative radius of curvature = ", DS.Rho_Neg_Angle_Text,
                               DS.Rho_Min_Neg_Angle, 1},
                              {"Largest negative radius of curvature = ", DS.Rho_Neg_Min_Text,
                               DS.Rho_Max_Neg_Angle, 0}};
        c.End_Line();
        for (const auto& l : lines) {
            c.Spc(1)
                .Text(l.Caption)
                .Text(l.Text)
                .Text("  ")
                .Text(DS.Unit_Labels[1])
                .Text(" @ cam angle");
            c.Number(l.Angle, true).Text(" deg").End_Line();
            for (int b = 0; b < l.Blank_After; ++b) c.End_Line();
        }
        Print_Lines(pct_Radcurv, c.Lines);
    });
    // Works because Translating is already false again, so the labels are rebuilt for the
    // oscillating follower. It stands after the trap so that a reported failure also reaches it.
    if (oscillating) CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
}

} // namespace velmora
