// The three text exports and their shared print form. A step below 1 (Printstep,
// Link_Step_Mode) counts as 1, so a stale or damaged setting can never stall an export.
#include "files/export_text.h"

#include "files/design_file_sync.h"
#include "state/checked_index.h"
#include "state/column_registry.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/plot_tables.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace velmora {

namespace {

// Separates the cells of the all-data and profile exports. It also follows the last heading, unit
// or table value of a line, so those lines end in a tab.
constexpr char TAB[] = "\t";
// Degrees to radians with pi taken as 3.141592654, so it leaves the exact factor at the tenth
// significant digit. A more exact constant could change the last digits of exported values.
constexpr double Deg_Rad = 0.017453292522222223;

// 2.5 becomes " 2.5 ", or " 2,5 " under "Europe". Integers skip the finite check, which is
// compiled for floating-point types only.
template <class T> std::string Print_Form(T value) {
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) throw Run_Time_Error(Err_Overflow); // never into a file
    return Regional_Text(Str(value)) + ' ';
}

// Print_Form of a table value written into a line under construction: the all-data export is
// 150,000 values, so no string is made per value. decimal is the mark of Number_Format.
void Append_Print_Form(std::string& line, float value, char decimal) {
    // The throw comes before the row under construction is printed, and it ends the whole export,
    // not just this value.
    if (!std::isfinite(value)) throw Run_Time_Error(Err_Overflow);
    char text[Number_Chars];
    char* const end = General_Chars(text, value, 7, false);
    // The sign's place is always filled, by a minus or a blank, to match what Print_Form gives for
    // the same value.
    if (text[0] != '-') line += ' ';
    for (const char* c = text; c != end; ++c) line += *c == '.' ? decimal : *c;
    line += ' ';
}

// A negative step would walk the point index below 0, out of the table.
int Step_Of(int step) {
    return std::max(step, 1);
}

// Lines 1 to 3 of the all-data and profile exports.
void Export_Header(Seq_Writer& out, const std::string& path, const Export_Stamp& stamp) {
    out.Print_Line("File: " + path, Zone, Zone, "Design #" + Print_Form(DS.Design_No));
    out.Print_Line(DS.User, Zone, stamp.Date, Zone, stamp.Time);
    out.Print_Line();
}

// The export command: write, commit, then say so. The design's path is never touched.
Said Run_Export(const std::string& name, const std::string& path,
                const std::function<void(Seq_Writer&)>& write, const std::string& done) {
    // Set and cleared outside the trap, so the hourglass also goes away when the write fails.
    Ui().Set_Hourglass(true);
    const bool ok = Trap(name, [&] {
        Seq_Writer out(path);
        write(out);
        // Closing belongs inside the trap: a failure to commit is then reported like a failed
        // write, and a writer that throws never gets this far.
        out.Close();
    });
    Ui().Set_Hourglass(false);
    if (!ok) return {false, {}};
    return Said{}.Say(done, vbOKOnly + vbInformation);
}

const std::string Spreadsheet_Note =
    "This tab-delimited file can be opened in any spreadsheet program";

} // namespace

// The writers take the stamp as an argument instead of reading the clock, so a caller can fix the
// date and time they print.
Export_Stamp Current_Stamp() {
    return {Today_Text(), Now_Text()};
}

void Export_All_to_File(Seq_Writer& out, const std::string& path, const Export_Stamp& stamp) {
    Export_Header(out, path, stamp);
    for (int v = 0; v <= DS.Max_Cols; ++v)
        out.Print(Item(DS.Axis_Titles, static_cast<size_t>(v)), TAB);
    out.End_Line();
    for (int v = 0; v <= DS.Max_Cols; ++v)
        out.Print(Item(DS.Unit_Labels, static_cast<size_t>(v)), TAB);
    out.End_Line();
    // The first End_Line ended the unit row; this one leaves an empty line before the numbers.
    out.End_Line();
    const int step = Step_Of(DS.Printstep);
    // Found once for the whole table by sending a lone point through Regional_Text: a comma under
    // "Europe", otherwise the point itself.
    const char decimal = Regional_Text(".")[0];
    std::string line;
    // Num_Points itself is included, but only when the step lands on it: 360 points at step 7 end
    // with row 357.
    for (int p = 0; p <= DS.Num_Points; p += step) {
        line.clear();
        for (int v = 0; v <= DS.Max_Cols; ++v) {
            Append_Print_Form(line, DS.Cam_Data(v, p), decimal);
            line += TAB;
        }
        out.Print_Line(line);
    }
}

void Export_Profile_to_File(Seq_Writer& out, const std::string& path, int kind,
                            const Export_Stamp& stamp) {
    // Refused before the column lookup and before anything is printed.
    if (kind < 1 || kind > Profile_Export_Kinds) throw Run_Time_Error(Err_Invalid_Call);
    const bool radial = DS.Camtype == Cam_Kind::Radial, barrel = DS.Camtype == Cam_Kind::Barrel;
    const auto [c1, c2] = Profile_Export_Columns(kind, radial);
    // The columns are named for the cam type the design has now, whichever screen set it.
    Name_Cam_Type_Columns();
    // Both helpers read the design state when called, so they must be used after the columns are
    // named above.
    const auto name = [](int c) { return Item(DS.Plot_Names, static_cast<size_t>(c)); };
    const auto unit = [](int c) { return Item(DS.Unit_Labels, static_cast<size_t>(c)); };

    Export_Header(out, path, stamp);
    if (barrel) out.Print("Radius", TAB);
    out.Print_Line(name(c1), TAB, name(c2), TAB);
    // The radius is not a table column, so its heading borrows the unit of the second coordinate.
    if (barrel) out.Print(unit(c2), TAB);
    out.Print_Line(unit(c1), TAB, unit(c2), TAB);
    out.End_Line();
    const int step = Step_Of(DS.Printstep);
    // Point Num_Points repeats point 0 and is not written.
    for (int p = 0; p <= DS.Num_Points - 1; p += step) {
        // The same prime radius on every row; only the two table columns vary with the point.
        if (barrel) out.Print(Print_Form(DS.Prime_Rad), TAB);
        out.Print(Print_Form(DS.Cam_Data(c1, p)), TAB, Print_Form(DS.Cam_Data(c2, p)), TAB);
        // A radial row ends in a third value, a constant 0, which has no heading and no tab after
        // it.
        if (radial) out.Print(Print_Form(0));
        out.End_Line();
    }
}

// Values carry no names here, only their place in the file, so adding, dropping or reordering a
// line shifts the meaning of everything after it.
void Export_SVA_to_File(Seq_Writer& out) {
    auto line = [&](const auto& value) {
        using T = std::decay_t<decltype(value)>;
        // Texts and bools are printed as they are; numbers get the print form. The decay above
        // strips the const reference, without which neither comparison would match.
        if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, bool>)
            out.Print_Line(value);
        else
            out.Print_Line(Print_Form(value));
    };
    auto empty_lines = [&](int n) {
        for (int i = 0; i < n; ++i) out.End_Line();
    };
    line(Kind_Number(DS.Links));
    line(DS.ArmDirect);
    line(DS.Link_Input_Angle_Deg);
    line(DS.ArmRad);
    line(DS.Draw_Radius);
    line(DS.Follow_Rad);
    line(DS.Link_Time_Start);
    line(DS.Link_Cycle_Time);
    line(DS.Link_Time_Step);
    line(std::string(Kind_Text(DS.Linkage_Kind)));
    line(DS.WhichUnit);
    // Eleven values and these seven empty lines make 18 lines before the linkage block.
    empty_lines(7);
    if (Kind_Number(DS.Links) > 1) {
        line(DS.Delta2);
        line(DS.Assemflag1);
        line(DS.Link_2);
        line(DS.Link_3);
        line(DS.Link_4);
        line(DS.Link_1);
        line(DS.Theta1);
        // The O4 and O6 points are written relative to the arm's: O4x 5 with ArmX 2 gives 3. ArmX
        // and ArmY follow as they stand.
        line(DS.O4x - DS.ArmX);
        line(DS.O4y - DS.ArmY);
        line(DS.ArmX);
        line(DS.ArmY);
        line(DS.Assemflag2);
        line(DS.Link_4a);
        line(DS.Link_5);
        line(DS.Link_6);
        line(DS.S3x);
        line(DS.S3y);
        line(DS.Delta4);
        line(DS.O6x - DS.ArmX);
        line(DS.O6y - DS.ArmY);
        // Turned into a number first, since a bool given to line would skip the print form.
        line(DS.MassProp_Calc ? -1 : 0);
        // Four lines for each link from 2 up, so this part grows with the link count: 12 lines for
        // 4 links, 20 for 6.
        for (int i = 2; i <= Kind_Number(DS.Links); ++i) {
            const auto k = static_cast<size_t>(i);
            line(Item(DS.Mass_of_link, k));
            line(Item(DS.Inertia_of_link, k));
            line(DS.CG_of_link(i, 0));
            line(DS.CG_of_link(i, 1));
        }
        line(DS.Drive_End_Effector);
        line(DS.Offset6);
        line(DS.Global_Slider_angle_deg);
        empty_lines(27);
    }
    line(DS.Link_Steps);
    const bool sva = DS.SVA_Export_Kind == Sva_Export::Cam_Motion;
    const int c1 = sva ? Col_Displacement : Col_X, c2 = sva ? Col_Velocity : Col_X_Dot,
              c3 = sva ? Col_Acceleration : Col_X_Ddot;
    // The divisor for one point. Without Drive_End_Effector it is 1 and the ratio table is not
    // touched. A ratio of 0 also counts as 1, because dividing by it would give an infinity or NaN
    // and Print_Form would stop the export.
    auto ratio = [](const VB_Array1<float>& r, int p) {
        if (!DS.Drive_End_Effector) return 1.0f;
        return r(p) == 0 ? 1.0f : r(p);
    };
    const int step = Step_Of(DS.Link_Step_Mode);
    for (int p = 0; p <= DS.Num_Points; p += step) {
        const float r1 = ratio(DS.Link_Ratio_1, p), r2 = ratio(DS.Link_Ratio_2, p),
                    r3 = ratio(DS.Link_Ratio_3, p);
        // Only the second and third values are scaled to radians: 90 with a ratio of 2 is written
        // as about 0.785. The first is just divided by its ratio.
        out.Print_Line(Print_Form(DS.Cam_Data(c1, p) / r1), Zone,
                       Print_Form(DS.Cam_Data(c2, p) * Deg_Rad / r2), Zone,
                       Print_Form(DS.Cam_Data(c3, p) * Deg_Rad / r3));
    }
}

Said Export_All_Data(const std::string& path) {
    return Run_Export(
        "Export_All_to_File", path,
        [&](Seq_Writer& out) { Export_All_to_File(out, path, Current_Stamp()); },
        "All calculated data for this cam has been written to " + path + "\r" + Spreadsheet_Note);
}

// A bad kind is thrown inside the trap, so it ends as a reported failure, not as an exception to
// the caller.
Said Export_Profile(const std::string& path, int kind) {
    return Run_Export(
        "Export_Profile_to_File", path,
        [&](Seq_Writer& out) { Export_Profile_to_File(out, path, kind, Current_Stamp()); },
        "The profile data for this cam has been written to " + path + "\r" + Spreadsheet_Note);
}

// Takes no stamp, as this format has no header lines.
Said Export_SVA(const std::string& path) {
    return Run_Export(
        "Export_SVA_to_File", path, [&](Seq_Writer& out) { Export_SVA_to_File(out); },
        "The s, v, a data for this cam has been written to " + path);
}

} // namespace velmora
