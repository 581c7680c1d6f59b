// Reading the hand-written design files of every layout (tests/data/designs, spelled out record
// by record by make_designs.py): each value lands where its layout puts it, the version rules
// pick the right reader and blocks, and the path opened is the one kept.
#include "design_file_fixture.h"

#include "state/columns.h"
#include "state/initialize.h"
#include "state/time_base.h"

#include <string>

using namespace velmora;

namespace {

std::string Fixture(const std::string& name) {
    return std::string(VELMORA_TEST_DATA) + "/designs/" + name;
}

struct Layouts_Test : Design_File_Test {
    void Open(const std::string& name) {
        ASSERT_TRUE(Shown(Open_Design_File(Fixture(name))))
            << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
        EXPECT_EQ(DS.Data_Path, Fixture(name)); // not the path stored inside the file
        EXPECT_FALSE(DS.Read_Partial);
    }
    // The block-1 values every fixture carries, and the recognisable results table.
    static void Expect_Identity_And_Table(int last_column, int first_column = 0) {
        EXPECT_EQ(DS.User, "hand, written");
        EXPECT_EQ(DS.Design_No, 7);
        EXPECT_EQ(DS.Design_Date, "03-04-2005");
        EXPECT_EQ(DS.Omega, 10.5f);
        EXPECT_EQ(DS.Omega_Squared, 110.25f);
        EXPECT_EQ(DS.Deltatheta, 1.0f);
        EXPECT_EQ(DS.Num_Points, 360);
        const float column[5][2] = {{0, 360}, {0, 180}, {0, -360}, {0.25f, 0.25f}, {11, 11}};
        for (int c = 0; c <= 4; ++c) {
            const bool stored = c >= first_column && c <= last_column;
            EXPECT_EQ(DS.Cam_Data(c, 0), stored ? column[c][0] : 0) << c;
            EXPECT_EQ(DS.Cam_Data(c, 360), stored ? column[c][1] : 0) << c;
        }
    }
    static void Expect_Segment_1(int bounds) {
        EXPECT_EQ(DS.Base_Shift[1], 0.5f);
        EXPECT_EQ(DS.Rise_Fall_Dwell[1], Motion_Kind::Rise);
        EXPECT_EQ(DS.Seg_Description[1], "Cycloid 1");
        EXPECT_EQ(DS.Gamma[1], 180.0f);
        EXPECT_EQ(DS.Beta_Rad[1], 3.141593f);
        EXPECT_EQ(DS.Seg_High_Text[1], "1.5");
        EXPECT_EQ(DS.Coefficient(bounds, 1), 100.0f + static_cast<float>(bounds));
        EXPECT_EQ(DS.Firstlast(1, 2, 3), 0.125f);
        EXPECT_EQ(DS.Power(bounds, 1), -static_cast<float>(bounds));
        EXPECT_EQ(DS.InputData.txt_Beta[0], "180");
        EXPECT_EQ(DS.InputData.txt_High[0], "1.5");
    }
    static void Expect_Setup() {
        EXPECT_EQ(DS.Prime_Rad, 2.5f);
        EXPECT_EQ(DS.Offset, -0.25f);
        EXPECT_EQ(DS.Pivot_Distance, 5.0f);
        EXPECT_TRUE(DS.Calculated);
        EXPECT_TRUE(DS.Sized);
        EXPECT_EQ(DS.Printstep, 2);
        EXPECT_EQ(DS.Bearing_Radius, 0.5f);
        EXPECT_EQ(DS.WhichUnit, 1);
        EXPECT_EQ(DS.SizeCam.txt_Offset, "-0.25");
        EXPECT_EQ(DS.SizeCam.opt_Rotate, 1);
        EXPECT_EQ(DS.Dynamics.txt_Journal, "1"); // the diameter
        EXPECT_EQ(DS.Unit_Labels[1], "in");
    }
};

TEST_F(Layouts_Test, Current_Layout_With_Labelled_Link_Masses) {
    Open("current9.cam");
    Expect_Identity_And_Table(3);
    Expect_Segment_1(40);
    Expect_Setup();
    EXPECT_TRUE(DS.Calc_Data_Loaded);
    EXPECT_EQ(DS.Seg_Num_Conds[1], 3);
    EXPECT_EQ(DS.T_boundary_cond(1, 8), "T1.8");
    EXPECT_EQ(DS.J_boundary_cond(1, 9), "J9");
    EXPECT_EQ(DS.Seg_Program[2], 7);
    EXPECT_EQ(DS.End_theta, 360.0f);
    EXPECT_EQ(DS.Knots(7, 1), 70.0f);
    EXPECT_EQ(DS.Pbound(1, 9), "P9");
    EXPECT_EQ(DS.Constraints(2, 3), 23.0f);
    EXPECT_EQ(DS.Cutter_Radius, 0.375f);
    EXPECT_EQ(DS.SizeCam.txt_Cutter, "0.375");
    // Model type 3 in use: the force analysis follows the vibration model.
    EXPECT_EQ(DS.Mass, 2.0f);
    EXPECT_EQ(DS.Return_Spring_Rate, 400000.0f);
    EXPECT_EQ(DS.Eff_Stiffness, 500000.0f);
    EXPECT_EQ(DS.Zeta_Initial, 0.1f);
    EXPECT_EQ(DS.Youngs_Modulus[2], 2.9e7f);
    EXPECT_EQ(DS.Roller_Type, 2);
    EXPECT_TRUE(DS.Ext_Force_On);
    EXPECT_EQ(DS.Animate.Opt_Surface, 1);
    EXPECT_EQ(DS.SizeCam.opt_topbot, 1);
    EXPECT_EQ(DS.InputData.txt_ShiftAng, "30");
    EXPECT_EQ(DS.Delta2, 45.0f);
    EXPECT_EQ(DS.Link_Params[0], 45.0f);
    EXPECT_EQ(DS.Mass_of_link[6], 0.6f);
    EXPECT_EQ(DS.CG_of_link(6, 1), -6.0f);
    EXPECT_EQ(DS.Zoom_Factor, 1.0f); // stored as 0
    EXPECT_EQ(DS.Time_Base, 3);
    EXPECT_EQ(DS.Data_Row44(0), 0.0f);
    EXPECT_EQ(DS.InputData.txt_Segmts, "2");
    EXPECT_EQ(DS.InputData.cmb_Delta, "1.0");
    EXPECT_FALSE(DS.InputData.Field_Changed);
}

TEST_F(Layouts_Test, Version_Eight_Reads_The_Bare_Link_Masses) {
    Open("version8.cam");
    EXPECT_EQ(DS.File_Version, 8.0f);
    EXPECT_EQ(DS.Mass_of_link[2], 0.2f);
    EXPECT_EQ(DS.CG_of_link(6, 1), -6.0f);
    EXPECT_EQ(DS.Time_Base, 3);
    Expect_Identity_And_Table(3);
}

TEST_F(Layouts_Test, Seven_Two_With_And_Without_Results) {
    Open("v72.cam");
    EXPECT_TRUE(DS.V72_Variant);
    Expect_Identity_And_Table(3);
    Expect_Segment_1(40);
    EXPECT_EQ(DS.Prog_Code[1], "CF");
    EXPECT_EQ(DS.Seg_Num_Conds[1], 0); // this layout derives no condition counts
    EXPECT_TRUE(DS.Calculated);
    EXPECT_FALSE(DS.Calc_Data_Loaded);
    EXPECT_EQ(DS.InputData.cmb_Motion[1], "D");

    Open("v72_setup_only.cam");
    EXPECT_FALSE(DS.V72_Variant);
    Expect_Segment_1(40);
    EXPECT_FALSE(DS.Calculated);
    EXPECT_FALSE(DS.Sized);
    EXPECT_EQ(DS.Cam_Data(1, 360), 0.0f);
}

TEST_F(Layouts_Test, Seven_One_Reads_No_Conditions_And_Skips_The_Tail) {
    Open("v71.cam");
    Expect_Identity_And_Table(3);
    Expect_Segment_1(3);
    Expect_Setup();
    EXPECT_EQ(DS.File_Data_Rows, 3);
    EXPECT_EQ(DS.Seg_Program[2], 7);
    EXPECT_EQ(DS.Knots(4, 1), 40.0f);
    // Model type 1 through this reader takes the stiffness of the first spring.
    EXPECT_EQ(DS.Eff_Stiffness, 400000.0f);
    EXPECT_EQ(DS.Return_Spring_Rate, 0.0f);
    EXPECT_EQ(DS.Follower_Angle, 15.0f);
    EXPECT_EQ(DS.SizeCam.txt_Cutter, "0.375");
    EXPECT_EQ(DS.MaxLift, 1.5f);
}

TEST_F(Layouts_Test, Seven_Zero_By_Release) {
    Open("v70_late.cam"); // release 1.8: the 7.0/7.1 reader with the P7 conditions
    Expect_Identity_And_Table(3);
    EXPECT_EQ(DS.T_boundary_cond(1, 8), "T1.8");
    EXPECT_EQ(DS.Knots(7, 1), 70.0f);

    Open("v70_early.cam"); // release 1.2: the old reader, columns 0 to nV
    Expect_Identity_And_Table(3);
    Expect_Segment_1(3);
    EXPECT_EQ(DS.S_boundary_cond(1, 9), "S9");
    // Model type 1 through the old reader takes the stiffness of the second spring.
    EXPECT_EQ(DS.Eff_Stiffness, 500000.0f);
}

TEST_F(Layouts_Test, Six_Zero_Reads_Conditions_And_Codes) {
    Open("v60.cam");
    Expect_Identity_And_Table(3);
    Expect_Segment_1(2);
    Expect_Setup();
    EXPECT_EQ(DS.T_boundary_cond(1, 3), "T1.3");
    EXPECT_EQ(DS.T_boundary_cond(1, 4), "");
    EXPECT_EQ(DS.V_boundary_cond(1, 4), "V4");
    EXPECT_EQ(DS.Seg_Program[1], 2);
}

// The layouts before the linkage block hold no time base: a design opened from one takes the
// program's own (per second) whatever the design it replaced used, so its table and its units
// read the same after any earlier design. The current fixture holds per radian.
TEST_F(Layouts_Test, Layouts_Without_A_Time_Base_Open_Per_Second) {
    for (const char* name : {"v60.cam", "v70_early.cam", "v70_late.cam", "v71.cam", "v72.cam"}) {
        Open(name);
        ASSERT_EQ(DS.Time_Base, Per_Second) << name;
        const auto fresh_labels = DS.Unit_Labels;
        for (const int before : {Per_Degree, Per_Radian}) {
            Open("current9.cam");
            ASSERT_EQ(DS.Time_Base, Per_Radian);
            DS.Time_Base = before;
            Open(name);
            EXPECT_EQ(DS.Time_Base, Per_Second) << name << " after " << before;
            EXPECT_EQ(DS.Unit_Labels, fresh_labels) << name << " after " << before;
            EXPECT_EQ(DS.Unit_Labels[2], "in/sec") << name;
        }
    }
}

TEST_F(Layouts_Test, Three_Line_Header_Is_Too_Old_And_Changes_Nothing) {
    Fill_Design(1);
    const std::string before = Saved_Text("x");
    EXPECT_FALSE(Shown(Open_Design_File(Fixture("v60_three_line.cam"))));
    EXPECT_TRUE(DS.Read_Aborted);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "This file is too old to read");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbCritical);
    EXPECT_EQ(Saved_Text("x"), before);
}

struct Header_Case {
    const char* Head;
    const char* Message; // "" for none
    bool Aborted;
};

TEST_F(Layouts_Test, Header_Checks) {
    const Header_Case cases[] = {
        {"\"VELMAR\"\r\n\"9\"\r\n", "This data file is not compatible with VELMORA. ", true},
        {"\"velmora\"\r\n\"9\"\r\n", "This data file is not compatible with VELMORA. ", true},
        {"\"VELMORA\"\r\n\"7.3\"\r\n\"9.0\"\r\n\"Full\"\r\n\"p\"\r\n",
         "This data file is corrupted and cannot be read.", true},
        {"\"VELMORA\"\r\n\"6.5\"\r\n\"9.0\"\r\n\"Full\"\r\n\"p\"\r\n",
         "This data file is corrupted and cannot be read.", true},
    };
    Fill_Design(1);
    const std::string before = Saved_Text("x");
    for (const Header_Case& c : cases) {
        Port->Boxes.clear();
        Write_Text(Path("h.cam"), c.Head);
        EXPECT_FALSE(Shown(Open_Design_File(Path("h.cam")))) << c.Head;
        EXPECT_EQ(DS.Read_Aborted, c.Aborted);
        ASSERT_FALSE(Port->Boxes.empty());
        EXPECT_EQ(Port->Boxes[0].Text, c.Message);
        EXPECT_FALSE(DS.Quiet_Input);
        EXPECT_EQ(Saved_Text("x"), before);
    }
}

TEST_F(Layouts_Test, Newer_Version_Asks_First) {
    std::string text = Text_Of(Fixture("current9.cam"));
    text.replace(text.find("\"9\""), 3, "\"9.5\"");
    Write_Text(Path("newer.cam"), text);
    Port->Answers = {vbCancel};
    EXPECT_FALSE(Shown(Open_Design_File(Path("newer.cam"))));
    ASSERT_FALSE(Port->Boxes.empty());
    EXPECT_EQ(Port->Boxes[0].Text,
              "This file was saved from VELMORA version 9.5\rYou are now running VELMORA version "
              "9\r\rThe file may input incorrectly or incompletely. \rPlease check all input data "
              "if you proceed.\r\rClick OK to proceed or Cancel to abort. \r\r");
    Port->Answers = {vbOK};
    EXPECT_TRUE(Shown(Open_Design_File(Path("newer.cam"))));
    EXPECT_EQ(DS.Links, Link_Count::Four);
}

// A design opened without its whole results table still has the cam angle of every row, row p
// at p times the angle step, and nothing else: the motion computed on it takes its angles from
// there. Both a set-up-only 7.2 file and a file cut short inside its table, at two angle steps.
TEST_F(Layouts_Test, A_Design_Without_Its_Table_Keeps_The_Cam_Angle_Of_Every_Row) {
    struct Case {
        const char* Name;
        float Step;
        bool Cut; // the current layout cut short inside its table, else the 7.2 set-up alone
    };
    const Case cases[] = {{"setup_only_1.cam", 1.0f, false},
                          {"setup_only_half.cam", 0.5f, false},
                          {"cut_short_quarter.cam", 0.25f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Fresh_State::SetUp();
        DS.Deltatheta = c.Step;
        DS.Num_Points = static_cast<int>(360 / c.Step);
        Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
        Fill_Design(2);
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Cam_Angle, p) = -1; // not read
        Seq_Writer out;
        if (c.Cut) {
            WriteFile_8(out, Path(c.Name));
        } else {
            DS.Release = "7.2";
            DS.Revision = "1.5"; // a 7.2 file of this revision holds the set-up alone
            WriteFile_72(out, Path(c.Name));
        }
        std::string text = out.Text();
        if (c.Cut) text.resize(text.find("Calculated data follow") + 200);
        Write_Text(Path(c.Name), text);

        Fresh_State::SetUp();
        ASSERT_TRUE(Shown(Open_Design_File(Path(c.Name))))
            << (Port->Boxes.empty() ? "" : Port->Boxes[0].Text);
        ASSERT_EQ(DS.Num_Points, static_cast<int>(360 / c.Step));
        EXPECT_FALSE(DS.Calculated);
        for (int p = 0; p <= DS.Num_Points; ++p) {
            ASSERT_EQ(DS.Cam_Data(Col_Cam_Angle, p), p * c.Step) << p;
            ASSERT_EQ(DS.Cam_Data(Col_Displacement, p), 0.0f) << p;
        }
    }
}

} // namespace
