// The data grid fill: headings, units, extremes and the printed rows for whole cycles, segments,
// Fourier and time tables, and the grid shrinking between fills.
#include "plot_fixture.h"

#include "plots/print_data.h"

using namespace velmora;

// Gives each test a sine cycle at one point per degree, four printed variables and a grid held in
// memory. Print_cam_data writes through Frm.grd_Data, and the tests read the cells back from Grid.
class Print_Data_Test : public Plot_Fixture {
protected:
    void SetUp() override {
        Plot_Fixture::SetUp();
        Fill_Sine();
        const char* units[] = {"Degrees", "in", "in/s", "in/s^2", "in/s^3"};
        for (int k = 0; k <= 4; ++k) DS.Unit_Labels[k] = units[k];
        DS.PrintSelect.lbl_Function = {"Displcmnt", "Velocity", "Accel", "Jerk *E3"};
        Slots(1, 2, 3, 4);
        DS.Plot_Slot_Codes[0] = 0;
        DS.Num_Print_Vars = 4;
        DS.Print_Decimals = {2, 2, 2, 2, 0};
        Frm.grd_Data = &Grid;
        // The screen is counted instead of shown, so no test waits for a user.
        Frm.Show_Modal = [this] { ++Shown; };
    }
    Memory_Grid Grid;
    Print_Data_Screen Frm;
    int Shown = 0;
};

TEST_F(Print_Data_Test, Whole_Cycle_Fills_Every_Row) {
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 360;
    Print_cam_data(Frm);
    EXPECT_TRUE(Port->Boxes.empty());
    EXPECT_EQ(Shown, 1);
    // Four rows come before the data (names, units, Min, Max) and angles 0 to 360 give 361 more,
    // so angle n stands in row 4 + n.
    ASSERT_EQ(Grid.Rows(), 365);
    ASSERT_EQ(Grid.Cols(), 5);
    EXPECT_EQ(Grid.Cells[0],
              (std::vector<std::string>{"Angle", "Displcmnt", "Velocity", "Accel", "Jerk *E3"}));
    EXPECT_EQ(Grid.Cells[1],
              (std::vector<std::string>{"Degrees", "in", "in/s", "in/s^2", "in/s^3"}));
    EXPECT_EQ(Grid.Cells[2],
              (std::vector<std::string>{"Min", "-10.00", "-10.00", "-10.00", "-10.00"}));
    EXPECT_EQ(Grid.Cells[3], (std::vector<std::string>{"Max", "10.00", "10.00", "10.00", "10.00"}));
    EXPECT_EQ(Grid.Cells[4 + 30],
              (std::vector<std::string>{"30.000", "5.00", "8.66", "-5.00", "-8.66"}));
    EXPECT_EQ(Grid.Cells[364][0], "360.000");
    EXPECT_EQ(Grid.Col_Widths[0], 1692); // 0.94 of 9000 twips over five columns
    EXPECT_EQ(Grid.Col_Alignments[3], Align_Right);
    EXPECT_EQ(Grid.Fixed_Alignments[3], Align_Center);
    EXPECT_EQ(Frm.Data.lbl_Left[2], "All");
}

TEST_F(Print_Data_Test, Segment_At_Half_Degree_And_A_Shrinking_Grid) {
    Fill_Sine(0.5f);
    // At half a degree the cycle ends at point 720, and 721 points plus the four heading rows make
    // 725.
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 720;
    Print_cam_data(Frm);
    ASSERT_EQ(Grid.Rows(), 725);
    DS.Printstep = 10;
    DS.Plot_Start_Angle = 60, DS.Plot_End_Angle = 300; // 60 to 150 degrees
    Print_cam_data(Frm);
    // These are point indexes, not degrees: at half a degree, 120 is 60 degrees and 300 is 150
    // degrees.
    EXPECT_EQ(DS.Print_First, 120);
    EXPECT_EQ(DS.Print_Last, 300);
    // The grid has room for the whole cycle at this step, 720 / 10 + 1 = 73 rows plus 4, but the
    // range fills only (300 - 120) / 10 + 1 = 19 of them. The rows after those must be blanked, or
    // the longer first table would show through.
    ASSERT_EQ(Grid.Rows(), 77);
    EXPECT_EQ(Grid.Cells[4][0], "60.000");
    EXPECT_EQ(Grid.Cells[4 + 18][0], "150.000");
    EXPECT_EQ(Grid.Cells[4 + 19][0], ""); // emptied: the grid shrank
}

TEST_F(Print_Data_Test, Motion_Screen_Names_And_No_Screen_For_Other_Destinations) {
    DS.Plot_Source = 1;
    DS.OutputDest = 1;
    Print_cam_data(Frm);
    EXPECT_EQ(Shown, 0);
    // The grid is filled even though no screen opens, and the first heading is Displcmt here, not
    // the Displcmnt held by PrintSelect.
    EXPECT_EQ(Grid.Cells[0],
              (std::vector<std::string>{"Angle", "Displcmt", "Velocity", "Accel", "Jerk *E3"}));
    DS.Time_Base = 2;
    Print_cam_data(Frm);
    EXPECT_EQ(Grid.Cells[0][4], "Jerk");
}

TEST_F(Print_Data_Test, Fourier_And_Time_Tables) {
    DS.FFT_Mode = true;
    DS.Num_Harmonics = 15;
    DS.FFT_Var_Text = "Accel";
    Slots(18, 19, 20, 21);
    Print_cam_data(Frm);
    // A Fourier table puts the analysed variable's name, FFT_Var_Text, where the units would
    // stand.
    EXPECT_EQ(Grid.Cells[1],
              (std::vector<std::string>{"Number", "Accel", "Accel", "Accel", "Accel"}));
    EXPECT_EQ(Grid.Cells[0][0], "Harmonic");
    EXPECT_EQ(Grid.Cells[4][0], "0");
    EXPECT_EQ(Grid.Cells[19][0], "15");
    EXPECT_EQ(Grid.Cells[20][0], "");

    DS.FFT_Mode = false;
    DS.Time_Mode = true;
    DS.Kount = 3;
    for (int j = 1; j <= 3; ++j) DS.Time_Array(j) = 0.002f * j, DS.Y_Array(1, j) = 2.0f * j;
    // All four columns read row 1 of Y_Array, whose values 2, 4 and 6 give the Min and Max below.
    DS.Plot_Var_Index = {0, 1, 1, 1, 1};
    DS.Printstep = 2;
    Print_cam_data(Frm);
    ASSERT_EQ(Grid.Rows(), 7);
    EXPECT_EQ(Grid.Cells[0][0], "Time");
    EXPECT_EQ(Grid.Cells[1][0], "sec");
    EXPECT_EQ(Grid.Cells[2][1], "2.00");
    EXPECT_EQ(Grid.Cells[3][1], "6.00");
    EXPECT_EQ(Grid.Cells[4][0], "0.002"); // the first saved point; no row 0
    EXPECT_EQ(Grid.Cells[6][0], "0.006");
    EXPECT_EQ(Grid.Cells[6][1], "6.00");
    // The step of 2 is set back to 1, which is why all three saved points appear in rows 4 to 6.
    EXPECT_EQ(DS.Printstep, 1);
}
