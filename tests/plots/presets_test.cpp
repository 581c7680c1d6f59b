// Variable lists and presets by result level, preset application to the slots, one-letter codes,
// the segment list and the selection steps.
#include "plot_fixture.h"

#include "plots/presets.h"
#include "plots/selection_steps.h"

using namespace velmora;

using Presets_Test = Plot_Fixture;

// One combo box goes through all the loads, so the exact lists and sizes also show that a load
// replaces the old items instead of adding to them. The result flags in DS build up from
// Calculated to Sized to Polydyne_Calc, with Camtype switched along the way.
TEST_F(Presets_Test, Names_Follow_The_Result_Levels) {
    Combo_Box c;
    DS.Calculated = true;
    Load_Names(c);
    ASSERT_EQ(c.Items.size(), 5u);
    EXPECT_EQ(c.Items[0], "Displcmnt");
    EXPECT_EQ(c.Items[2], "Accel");
    EXPECT_EQ(c.Items[4], DS.Plot_Names[17]);
    Load_Presets(c, 2);
    EXPECT_EQ(c.Items,
              (std::vector<std::string>{"Displacement and Velocity", "Velocity and Acceleration",
                                        "Acceleration and Displacement", "Jerk and Acceleration"}));
    Load_Presets(c, 4);
    EXPECT_EQ(c.Items, (std::vector<std::string>{"Displacement, Velocity, Acceleration, Jerk"}));
    // With motion results alone, a count of 3 has no presets to offer; the same call gives one
    // entry at the end, once Polydyne_Calc is set.
    Load_Presets(c, 3);
    EXPECT_TRUE(c.Items.empty());

    DS.Sized = true;
    DS.Camtype = Cam_Kind::Barrel;
    Load_Names(c);
    ASSERT_EQ(c.Items.size(), 11u);
    // The comparison skips five items, the number that motion results alone gave, and covers the
    // six that sizing adds for a barrel cam.
    EXPECT_EQ(std::vector<std::string>(c.Items.begin() + 5, c.Items.end()),
              (std::vector<std::string>{DS.Plot_Names[5], DS.Plot_Names[6], DS.Plot_Names[12],
                                        DS.Plot_Names[11], DS.Plot_Names[37], DS.Plot_Names[36]}));
    DS.Camtype = Cam_Kind::Radial;
    DS.Polydyne_Calc = true;
    Load_Names(c);
    EXPECT_EQ(c.Items.size(), 5u + 2u + 16u + 4u);
    Load_Presets(c, 4);
    EXPECT_EQ(c.Items.size(), 1u + 1u + 4u + 5u);
    DS.Camtype = Cam_Kind::Linear;
    Load_Presets(c, 4);
    // Only Camtype has changed since the last load for four variables, and the list falls from 11
    // presets to 5.
    EXPECT_EQ(c.Items.size(), 1u + 1u + 3u);
    Load_Presets(c, 3);
    EXPECT_EQ(c.Items,
              (std::vector<std::string>{"Polydyne Cam profile vs. Kinematic Cam profile"}));
}

// The three presets run on the same screen and DS, so each must overwrite what the one before it
// left. Slot codes and cmb_Var count from 1 but lbl_Function counts from 0, so slot 1 shows in
// lbl_Function[0].
TEST_F(Presets_Test, Presets_Record_Their_Slots) {
    Selection_Screen s;
    DS.Plot_Style = 2;
    s.cmb_Preset.Text = "Current FFT:  Real, Imag, Magnitude, Phase";
    Choose_Preset4(s);
    EXPECT_TRUE(DS.FFT_Mode);
    EXPECT_EQ(DS.Num_Sets, 4);
    EXPECT_EQ(DS.Plot_Slot_Codes[3], 20);
    EXPECT_EQ(s.lbl_Function[0], DS.Plot_Names[18]);
    EXPECT_TRUE(s.cmd_Done_Enabled);

    s.cmb_Preset.Text = "Primary Torque and Compensating Torque";
    Choose_Preset2(s);
    // The Fourier preset above turned this flag on, so the torque preset has to clear it.
    EXPECT_FALSE(DS.FFT_Mode);
    EXPECT_EQ(DS.Num_Sets, 2);
    EXPECT_EQ(s.cmb_Var[1].Text, "Torque");
    EXPECT_EQ(s.cmb_Var[2].Text, "Comp Cam Torque");
    EXPECT_EQ(DS.Plot_Slot_Codes[1], 8);
    EXPECT_EQ(DS.Plot_Slot_Codes[2], 48);

    s.cmb_Preset.Text = "Polydyne Cam profile vs. Kinematic Cam profile";
    Choose_Preset_P(s);
    EXPECT_EQ(DS.Num_Sets, 4);
    EXPECT_EQ(s.lbl_Function[2], "");
    // A slot with no variable holds -1, because index 0 is a real one: Slots gives it to code 1.
    EXPECT_EQ(DS.Plot_Var_Index[3], -1);
    EXPECT_EQ(DS.Plot_Var_Index[4], -1);
    EXPECT_EQ(s.lbl_Function[0], DS.Plot_Names[54]);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Presets_Test, Letter_Codes_And_The_Segment_List) {
    std::string name;
    bool found = false;
    TrapPreset4("x", name, found);
    EXPECT_TRUE(found);
    EXPECT_EQ(name, "Cam Profile: X-coord, Y-coord, Radius, Theta versus Machine Zero");
    TrapPreset4("Z", name, found);
    EXPECT_FALSE(found);
    // The name still held the text found for x, so an unknown letter must empty it as well as
    // report false.
    EXPECT_EQ(name, "");
    TrapPreset4("", name, found);
    EXPECT_FALSE(found);

    Combo_Box c;
    Load_SegmentList(c, 0);
    EXPECT_EQ(c.Items, std::vector<std::string>{"All"});
    EXPECT_EQ(c.Text, "All");
    DS.InputData.cmb_Program[0] = "MS - Mod Sine", DS.InputData.cmb_Motion[0] = "Rise";
    DS.InputData.cmb_Program[1] = "DW - Dwell", DS.InputData.cmb_Motion[1] = "Dwell";
    DS.InputData.cmb_Program[2] = "BS - B-Spline", DS.InputData.cmb_Motion[2] = "Spline";
    Load_SegmentList(c, 3);
    // The code before the dash is cut from the program name and the motion follows, as in "1 - Mod
    // Sine Rise"; the dwell and the spline show the program name alone. List numbers run from 1,
    // the InputData arrays from 0.
    EXPECT_EQ(c.Items,
              (std::vector<std::string>{"All", "1 - Mod Sine Rise", "2 - Dwell", "3 - B-Spline"}));
}

TEST_F(Presets_Test, Selection_Steps_Open_The_Boxes_In_Turn) {
    Selection_Screen s;
    s.opt_PrintSet = 1;
    s.cmb_Var[3].Text = "Accel";
    s.lbl_Function[3] = "kept";
    Check_Printset(s, 4);
    EXPECT_TRUE(s.cmb_Var[1].Enabled);
    EXPECT_EQ(s.Focus, "cmb_Var1");
    EXPECT_EQ(s.cmb_Var[3].Text, "");
    EXPECT_EQ(s.lbl_Function[3], "");
    EXPECT_FALSE(s.fra_Preset_Enabled);
    s.cmb_Var[1].Text = "Velocity";
    OK_Box(s, 1, 1);
    EXPECT_EQ(s.lbl_Function[0], "Velocity");
    EXPECT_TRUE(s.fra_Function_Enabled[2]);
    EXPECT_EQ(s.Focus, "cmb_Var2");
    // Another screen driving the steps moves no focus.
    DS.Plot_Source = 1;
    // Focus still names cmb_Var2 from the step above; clearing it first lets an empty value prove
    // that Check_Printset set none.
    s.Focus.clear();
    Check_Printset(s, 4);
    EXPECT_TRUE(s.Focus.empty());
    // Two-variable steps leave boxes 3 and 4 alone.
    s.cmb_Var[3].Text = "Accel";
    // Labels count from 0, so this one belongs to box 3.
    s.lbl_Function[2] = "Accel";
    Clear_Variables(s, 2);
    Clear_Labels(s, 2);
    Print_Frames(s, false, 2);
    EXPECT_EQ(s.cmb_Var[3].Text, "Accel");
    EXPECT_EQ(s.lbl_Function[2], "Accel");
    // An empty preset leaves the boxes, disables them and Next.
    s.cmb_Var[1].Text = "Velocity";
    s.cmb_Preset.Text.clear();
    Refresh_PlotSelect(s, 4);
    EXPECT_EQ(s.cmb_Var[1].Text, "Velocity");
    EXPECT_FALSE(s.cmb_Var[1].Enabled);
    EXPECT_FALSE(s.cmd_Done_Enabled);
    s.cmb_Preset.Text = "Displacement, Velocity, Acceleration, Jerk";
    Refresh_PlotSelect(s, 4);
    EXPECT_TRUE(s.cmd_Done_Enabled);
    EXPECT_EQ(s.lbl_Function[3], DS.Plot_Names[4]);
}
