// File menu exports: the profile, spreadsheet and S-V-A files hold the design's motion (checked
// against the cam laws and the follower geometry), the dialogs propose the design's name, and
// blank or translating designs are refused without a dialog. Also the Export menu's entries by
// cam and follower type.
#include "shell_file_fixture.h"

#include "sizing/cam_profile.h"
#include "sizing/sizing_chain.h"
#include "state/constants.h"

#include <QMenu>

#include <algorithm>
#include <cmath>

using namespace velmora;

namespace {

// The data rows of an export: the lines after the first blank line that follows the headings.
std::vector<std::vector<double>> Rows_After(const std::vector<std::string>& lines, size_t first) {
    std::vector<std::vector<double>> rows;
    for (size_t i = first; i < lines.size(); ++i)
        if (!lines[i].empty()) rows.push_back(Shell_File_Numbers(lines[i]));
    return rows;
}

} // namespace

TEST_F(Shell_File, Roller_Centre_Profile_Lies_On_The_Follower_Path) {
    Example(0); // rise 25 mm, prime radius 76.2 mm, offset 18.75 mm
    // An example leaves the profile to the drawing screen; the size-cam run computes it.
    DS.Example_Loaded = false;
    ASSERT_TRUE(Shown(Calculate_Sizing(DS.Followtype, [](Said&) { World_Coordinates(); })));
    const std::string path = Path("roller.pts");
    Port->Paths = {path};
    Trigger("mnu_profile");
    Expect_Dialog("Export Profile Data to a Text File", "(*.pts)|*.pts", "Model1.pts", true);
    const std::vector<std::string> lines = Lines_Of(path);
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[0].rfind("File: " + path, 0), 0u);
    const auto rows = Rows_After(lines, 6);
    ASSERT_EQ(rows.size(), 360u);
    // The roller centre sits at the offset e beside the follower's axis, at the prime circle's
    // height d = sqrt(Rp^2 - e^2) plus the lift: its distance from the cam centre is
    // sqrt(e^2 + (d + s)^2) in any angular frame. The double-harmonic rise reaches a quarter of
    // its lift halfway and all of it at 90 degrees; the fall runs it backwards.
    const double e = 18.75, rp = 76.2, d = std::sqrt(rp * rp - e * e), h = 25;
    struct Point {
        int Degree;
        double S;
    };
    for (const Point& pt : {Point{0, 0}, Point{45, h / 4}, Point{90, h}, Point{135, h / 4},
                            Point{180, 0}, Point{270, 0}}) {
        const auto& r = rows.at(static_cast<size_t>(pt.Degree));
        ASSERT_GE(r.size(), 2u);
        EXPECT_NEAR(std::hypot(r[0], r[1]), std::hypot(e, d + pt.S), 2e-3) << pt.Degree;
    }
    // The export never takes over the design's name or path.
    EXPECT_EQ(DS.Model_Name, "Model1");
    EXPECT_EQ(DS.Data_Path, DS.Data_Folder);
    EXPECT_TRUE(Any_Box_Contains("The profile data for this cam has been written to " + path));
}

TEST_F(Shell_File, Spreadsheet_Holds_Every_Row_Of_The_Motion) {
    Example(0);
    const std::string path = Path("all.txt");
    Port->Paths = {path};
    Trigger("mnu_Spread");
    Expect_Dialog("Export All Data to a Text File", "(*.txt)|*.txt", "Model1.txt", true);
    const auto rows = Rows_After(Lines_Of(path), 6);
    ASSERT_EQ(rows.size(), 361u);
    for (const auto& [degree, s] : {std::pair{0, 0.0}, std::pair{45, 6.25}, std::pair{90, 25.0},
                                    std::pair{135, 6.25}, std::pair{300, 0.0}}) {
        const auto& r = rows.at(static_cast<size_t>(degree));
        EXPECT_NEAR(r.at(0), degree, 1e-4);
        EXPECT_NEAR(r.at(1), s, 1e-3) << degree;
    }
}

TEST_F(Shell_File, Linkage_Exports_The_Arm_Motion) {
    Example(5); // four-bar on an oscillating arm: 5 degrees of arm rotation at 21 rad/s
    const std::string path = Path("arm.sva");
    Port->Paths = {path};
    Trigger("mnu_sva");
    Expect_Dialog("Export SVA Data to a Text File", "(*.sva)|*.sva", "Model1_4bar.sva", true);
    const std::vector<std::string> lines = Lines_Of(path);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(Shell_File_Numbers(lines[0]), std::vector<double>{4});
    // The last 361 lines are the rows: arm angle in degrees, its rates in radians per second.
    ASSERT_GT(lines.size(), 361u);
    std::vector<std::vector<double>> rows;
    for (size_t i = lines.size() - 361; i < lines.size(); ++i)
        rows.push_back(Shell_File_Numbers(lines[i]));
    double top = 0;
    for (const auto& r : rows) top = std::max(top, r.at(0));
    EXPECT_NEAR(top, 5.0, 1e-4);
    // The velocity column is the slope of the angle column: dS/dt = dS/dtheta * omega.
    const double step = Deg_To_Rad, omega = 21.0;
    for (size_t p : {20u, 45u, 70u}) {
        const double slope = (rows[p + 1][0] - rows[p - 1][0]) / (2 * step) * omega * Deg_To_Rad;
        EXPECT_NEAR(rows[p].at(1), slope, 5e-3 * std::abs(slope) + 1e-5) << p;
    }
    EXPECT_EQ(DS.SVA_Export_Kind, Sva_Export::Cam_Motion);
    EXPECT_EQ(DS.Data_Path, DS.Data_Folder);

    // The dynamic columns, and the six-link name.
    DS.Links = Link_Count::Six;
    Port->Dialogs.clear();
    Port->Paths = {Path("arm6.sva")};
    Trigger("mnu_xdot");
    EXPECT_EQ(Port->Dialogs.at(0).Initial_Name, "Model1_6bar.sva");
    EXPECT_EQ(DS.SVA_Export_Kind, Sva_Export::Model_Response);
    EXPECT_TRUE(std::filesystem::exists(Path("arm6.sva")));
}

TEST_F(Shell_File, Exports_Refused_Without_A_Dialog) {
    struct Refusal_Case {
        const char* Action;
        Cam_Kind Camtype; // with a start angle, so the machine-zero entries are offered
        bool Calculated;
        bool Translating;
        const char* Message;
        int Style;
    };
    const char* const blank = "The current model is blank.  There is nothing to export.  Use "
                              "S-V-A-J and Sizecam buttons to calculate the model, then export";
    const Refusal_Case cases[] = {
        {"mnu_sva", Cam_Kind::Radial, true, true,
         "This feature is intended for oscillating follower systems only.\r\n",
         vbOKOnly + vbInformation},
        {"mnu_sva", Cam_Kind::Radial, false, false, blank, vbOKOnly},
        {"mnu_Spread", Cam_Kind::Radial, false, true, blank, vbOKOnly},
        {"mnu_Surface", Cam_Kind::Radial, false, true, blank, vbOKOnly},
        {"mnu_Cutter_mach", Cam_Kind::Radial, true, true,
         "This feature is not implemented because you should not start cutting within a motion "
         "event. \rUse the cutter centerline data referenced to the cam zero instead.",
         vbOKOnly + vbInformation},
        {"mnu_Barrel_Ctr_mach", Cam_Kind::Barrel, true, true,
         "You should not start cutting a cam within a motion event at machine zero. \rUse the "
         "cutter center xy data referenced to the cam zero instead.",
         vbOKOnly + vbInformation},
    };
    for (const Refusal_Case& c : cases) {
        SCOPED_TRACE(c.Action);
        Port->Boxes.clear();
        Port->Dialogs.clear();
        DS.Camtype = c.Camtype;
        DS.Shift_Angle = 15;
        Home().Refresh();
        DS.Calculated = c.Calculated;
        DS.Translating = c.Translating;
        Trigger(c.Action);
        EXPECT_TRUE(Port->Dialogs.empty());
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, c.Message);
        EXPECT_EQ(Port->Boxes[0].Style, c.Style);
    }
}

TEST_F(Shell_File, Profile_Entries_Follow_Cam_And_Follower) {
    // Entries in menu order: profile, Cutter, Surface, Profile_mach, Cutter_mach, Surface_mach,
    // Barrel, Barrel_Ctr, Barrel_Surf, Barrel_mach, Barrel_Ctr_mach, Barrel_Surf_mach, Linear,
    // Linear_surf.
    struct Entry_Case {
        Cam_Kind Camtype;
        Follower_Type Followtype;
        float Shift;
        Profile_Visibility Shown;
    };
    const Entry_Case cases[] = {
        {Cam_Kind::Radial, Follower_Type::Roller, 15, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Cam_Kind::Radial, Follower_Type::Roller, 0, {1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Cam_Kind::Radial, Follower_Type::Flat, 15, {0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Cam_Kind::Radial, Follower_Type::Flat, 0, {0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {Cam_Kind::Barrel, Follower_Type::Roller, 0, {0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0}},
        {Cam_Kind::Barrel, Follower_Type::Roller, 15, {0, 0, 0, 0, 0, 0, 1, 0, 1, 1, 1, 1, 0, 0}},
        {Cam_Kind::Linear, Follower_Type::Roller, 15, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
    };
    frm_HomeScreen& h = Home();
    for (const Entry_Case& c : cases) {
        SCOPED_TRACE(std::string(Kind_Text(c.Camtype)) + " " +
                     std::to_string(Kind_Number(c.Followtype)) + " " + std::to_string(c.Shift));
        DS.Camtype = c.Camtype;
        DS.Followtype = c.Followtype;
        DS.Shift_Angle = c.Shift;
        h.Refresh();
        for (int e = 0; e < Profile_Entry_Count; ++e)
            EXPECT_EQ(h.mnu_Profile_Entries[e]->isVisible(), c.Shown[e])
                << h.mnu_Profile_Entries[e]->objectName().toStdString();
    }
}

TEST_F(Shell_File, Export_Menus_Follow_The_Result_Levels) {
    frm_HomeScreen& h = Home();
    DS.Calculated = DS.Sized = DS.Linkageflag = false;
    h.Refresh();
    EXPECT_FALSE(h.mnu_Export->isEnabled());
    EXPECT_FALSE(h.mnu_Saveas->isEnabled());
    EXPECT_TRUE(h.mnu_Open->isEnabled());
    EXPECT_TRUE(h.mnu_Import->isEnabled());
    DS.Calculated = DS.Sized = true;
    h.Refresh();
    EXPECT_TRUE(h.mnu_Export->isEnabled());
    EXPECT_FALSE(h.mnu_Linkage_Data->isEnabled());
    DS.Linkageflag = true;
    h.Refresh();
    EXPECT_TRUE(h.mnu_Linkage_Data->isEnabled());
    EXPECT_TRUE(h.mnu_sva->isEnabled());
}
