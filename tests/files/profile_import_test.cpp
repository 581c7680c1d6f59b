// The measured-profile import from file to calculated design: good files in polar and x-y form,
// refused files that leave the design as it was, the step a point count needs, the closure
// question, each fitting route, and the saved S-V-A-J in every time base.
#include "support/fresh_state.h"

#include "files/profile_import.h"
#include "files/profile_reader.h"
#include "state/calc_questions.h"
#include "state/constants.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

using namespace velmora;

namespace {
// The name is joined to the test-data folder without a check that the file exists. The
// refused-files test relies on this: a name with no file behind it goes through to the import,
// which has to report it.
std::string Profile(const std::string& name) {
    return std::string(VELMORA_TEST_DATA) + "/profiles/" + name;
}

// A profile written for one test: n pairs of (i * step, 25 + i % 3).
std::string Written_Profile(const std::string& name, int n, double step) {
    const std::string path = testing::TempDir() + name;
    std::ofstream out(path);
    // The values run 25, 26, 27 and start again, so first and last agree when n - 1 is a multiple
    // of 3. That holds for 721, 1441 and 2881 pairs: the last index 720, 1440 or 2880 gives 25
    // again, and these profiles close on themselves.
    for (int i = 0; i < n; ++i) out << i * step << "," << 25 + i % 3 << "\n";
    // The stream is closed as the function returns, so the whole file is on disk before the caller
    // can import it.
    return path;
}

// r = 25 + 5 (1 - cos theta): a harmonic rise and return of 10 on a prime radius of 25.
double Radius(double deg) {
    // Gives 25 at 0 degrees, 30 at 90 and 35 at 180. The tests' prime radius of 25 and lift of 10
    // are the smallest value and the range of this curve.
    return 25 + 5 * (1 - std::cos(deg * Deg_To_Rad));
}
// The derivative of Radius by the angle in radians, with its peak of 5 at 90 degrees. Callers
// scale it to the unit they check: times omega for a rate per second, times Deg_To_Rad for a rate
// per degree.
double Velocity_Per_Radian(double deg) {
    return 5 * std::sin(deg * Deg_To_Rad);
}

// Fixture for the import screen's handlers, which work on the shared state DS and take their input
// from DS.Import_data. Boxes end up in Port->Boxes once a result passes through Shown or Show, so
// a test that counts boxes clears the list first if an earlier step has filled it.
class Profile_Import_Test : public Fresh_State {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the flag and the form state set below are laid over
        // its state and not overwritten by it.
        Fresh_State::SetUp();
        DS.Starting_Up = false;
        Import_Form_Load();
        Import_Form_Activate();
    }
    // Marks of the design before an import, to show a refused file changes nothing.
    void Mark_Design() {
        // Each mark differs from what a successful import of the harmonic file leaves: 0 in this
        // cell, Calculated false, design number 1 and a prime radius of 25. An import that goes
        // ahead by mistake therefore shows in every one of them.
        DS.Cam_Data(1, 10) = 42;
        DS.Calculated = true;
        DS.Design_No = 7;
        DS.Prime_Rad = 3;
    }
    void Expect_Design_Unchanged() {
        EXPECT_EQ(DS.Cam_Data(1, 10), 42.0f);
        EXPECT_TRUE(DS.Calculated);
        EXPECT_EQ(DS.Design_No, 7);
        EXPECT_EQ(DS.Prime_Rad, 3.0f);
        // The point count and the Calc button are not set by Mark_Design; they are taken from the
        // starting state. This check therefore fits tests in which no import has succeeded yet and
        // the step is still one degree.
        EXPECT_EQ(DS.Num_Points, 360);
        EXPECT_FALSE(DS.Import_data.Enabled.cmd_Calc);
    }
    const Scripted_Ui::Box& Last_Box() { return Port->Boxes.back(); }
    void Use_Method(int option) {
        // Setting the option is not enough: Read_Method has to run after it to take the choice
        // over. Option 0 is the cubic spline, 1 the Fourier fit and 2 the smoothed spline.
        DS.Import_data.opt_Interpolate = option;
        Read_Method();
    }
};
} // namespace

TEST_F(Profile_Import_Test, Good_File_Becomes_A_Calculated_Design) {
    // The marks are put in to be lost here: a good file has to take the design number from 7 to 1
    // and clear the 42.
    Mark_Design();
    Use_Method(0); // cubic spline
    const std::string path = Profile("harmonic_polar_361.txt");
    ASSERT_TRUE(Shown(Import_Profile(path)));
    const Import_Data_Screen& s = DS.Import_data;
    // The comment, the blank lines and the trailing blank line cost no pair.
    EXPECT_EQ(s.Num_Data, 361);
    EXPECT_EQ(s.txt_Data, "361");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "File " + path + "\r\r   of Cam Profile data successfully read.");
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 25.0f);
    EXPECT_EQ(s.txt_Base, "25");
    EXPECT_NEAR(DS.Lift, 10.0f, 1e-5);
    EXPECT_EQ(DS.Design_No, 1); // a new design
    EXPECT_EQ(DS.Cam_Data(1, 10), 0.0f);
    EXPECT_FALSE(DS.Calculated);
    EXPECT_TRUE(s.Enabled.cmd_Calc);
    EXPECT_FALSE(s.Enabled.cmd_Save_Functions);

    ASSERT_TRUE(Shown(cmd_Calc_Click()));
    EXPECT_TRUE(s.Enabled.cmd_Save_Functions);
    DS.Import_data.Omega_Typed = DS.Import_data.Prime_Typed = true;
    ASSERT_TRUE(Shown(cmd_Save_Functions_Click()));
    EXPECT_EQ(
        Last_Box().Text.rfind("The interpolated functions from your imported profile data \r", 0),
        0u);
    // 100 revolutions per minute are 10.472 rad/s. At row 90 the expected velocity is 5 x 10.472 =
    // 52.36 per second, so the tolerance of 5e-3 below is about one part in ten thousand of the
    // peak.
    const double omega = 100 * Pi / 30;
    EXPECT_FLOAT_EQ(DS.Omega, static_cast<float>(omega));
    for (int p : {0, 45, 90, 200, 360}) {
        SCOPED_TRACE(p);
        EXPECT_FLOAT_EQ(DS.Cam_Data(0, p), static_cast<float>(p));
        EXPECT_NEAR(DS.Cam_Data(1, p), Radius(p), 2e-5);
        // The file's six decimals limit the slope to about 1e-4 of its peak.
        EXPECT_NEAR(DS.Cam_Data(2, p), Velocity_Per_Radian(p) * omega, 5e-3);
    }
    // The displacement column holds the full radius, 25 to 35. The lift is its range, 10, and the
    // other figure is its smallest value, 25.
    EXPECT_NEAR(DS.MaxLift, 10.0f, 1e-4);
    EXPECT_NEAR(DS.Max_Neg_Disp, 25.0f, 1e-4);

    // Done completes the import: it marks the design calculated and imported, moves the design
    // number on from 1 to 2 and empties the working displacements. The raw ones stay, with 362
    // elements for 361 pairs.
    ASSERT_TRUE(cmd_Done_Click());
    EXPECT_TRUE(DS.Calculated);
    EXPECT_TRUE(DS.Data_Imported);
    EXPECT_FALSE(DS.FFT_Done);
    EXPECT_EQ(DS.Design_No, 2);
    EXPECT_EQ(s.Import_Disp.Count(), 0);
    EXPECT_EQ(s.Import_Disp_Raw.Count(), 362); // kept
}

TEST_F(Profile_Import_Test, Saved_Derivatives_Follow_The_Time_Base) {
    Use_Method(0);
    ASSERT_TRUE(Shown(Import_Profile(Profile("harmonic_polar_361.txt"))));
    ASSERT_TRUE(Shown(cmd_Calc_Click()));
    // Per degree: V 0.1, A 0.01, J 1 at every row, at 100 rpm (10.472 rad/s).
    VB_Array2<float>& work = DS.Import_data.Import_Work;
    // The fitted derivatives are overwritten with constants after the calculation, which has
    // enabled saving. Every row then has the same expected result, so checking the single row 123
    // is enough. The table is filled once for three saves, so a save that altered it would spoil
    // the next case.
    for (int p = 0; p <= DS.Num_Points; ++p) work(2, p) = 0.1f, work(3, p) = 0.01f, work(4, p) = 1;
    // w x k is 600 degrees per second. Per second this gives V = 0.1 x 600 = 60, A = 0.01 x 600 x
    // 600 = 3600 and J = 600 cubed / 1000 = 216000.
    const double w = 100 * Pi / 30, k = Rad_To_Deg;
    struct Case {
        int Time_Base;
        double V, A, J;
    };
    const Case cases[] = {
        // Per second (jerk in thousands): 0.1 x 10.472 x 57.296 is about 60.0.
        {1, 0.1 * w * k, 0.01 * w * w * k * k, w * w * w * k * k * k / 1000},
        // Per degree: the per-radian value times pi / 180 once, whatever the order.
        {2, 0.1 * k * Deg_To_Rad, 0.01 * k, k * k},
        // Per radian.
        {3, 0.1 * k, 0.01 * k * k, k * k * k},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Time_Base);
        DS.Time_Base = c.Time_Base;
        ASSERT_TRUE(Shown(cmd_Save_Functions_Click()));
        EXPECT_NEAR(DS.Cam_Data(2, 123), c.V, 1e-6 * c.V);
        EXPECT_NEAR(DS.Cam_Data(3, 123), c.A, 1e-6 * c.A);
        EXPECT_NEAR(DS.Cam_Data(4, 123), c.J, 1e-6 * c.J);
    }
    // Checks the expected formula itself against the figure worked out by hand, since the loop
    // compares the code with formulas alone.
    EXPECT_NEAR(cases[0].V, 60.0, 0.01);
}

TEST_F(Profile_Import_Test, Refused_Files_Leave_The_Design_As_It_Was) {
    struct Case {
        std::string File, Message;
    };
    // The limit of 2881 pairs is one revolution at the finest step, 360 / 0.125 + 1. The file with
    // 2882 pairs also runs on to 360.125 degrees, yet the message expected is the one about the
    // count, so the count has to be judged before the range of the angles.
    const Case cases[] = {
        {Profile("too_few.txt"),
         "There are  2 data sets in this file. \rAt least 3 are needed for this routine."},
        {Written_Profile("too_many.txt", 2882, 0.125),
         "There are  2882 data sets in this file. \rCannot have more than 2881 for this routine."},
        {Profile("unsorted.txt"), "The cam angles of the profile file must rise from pair to pair: "
                                  "line 4 holds 180 after 270 on line 3.\rNothing was imported."},
        {Profile("duplicated.txt"),
         "The cam angles of the profile file must rise from pair to "
         "pair: line 3 holds 90 after 90 on line 2.\rNothing was imported."},
        {Profile("not_a_number.txt"),
         "Line 3 of the profile file holds \"abc\", which is not a number.\rNothing was imported."},
        {Profile("first_angle_not_zero.txt"),
         "The first cam angle of the profile file (line 1) "
         "must be 0 degrees; it is 10.\rNothing was imported."},
        {Profile("beyond_one_revolution.txt"),
         "The cam angles of the profile file must lie within one revolution, 0 to 360 degrees: "
         "line 3 holds 370.\rNothing was imported."},
        {Profile("no_such_file.txt"), "Error 53 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        // The marks are set again and the boxes cleared in every round, so one case cannot hide or
        // cause the failure of the next.
        Mark_Design();
        Port->Boxes.clear();
        EXPECT_FALSE(Shown(Import_Profile(c.File)));
        ASSERT_EQ(Port->Boxes.size(), 1u);
        // Only the start of the text is compared, because the message for the missing file is
        // given here by its error number alone. A box shorter than the expected text still fails.
        EXPECT_EQ(Port->Boxes[0].Text.substr(0, c.Message.size()), c.Message);
        EXPECT_TRUE(DS.Read_Aborted);
        Expect_Design_Unchanged();
    }
}

TEST_F(Profile_Import_Test, Incomplete_Last_Pair_Is_Dropped_Alone) {
    // The import succeeds despite the warning: five whole pairs remain, at indices 0 to 4, and the
    // last of them still ends the revolution at 360 degrees.
    ASSERT_TRUE(Shown(Import_Profile(Profile("incomplete_pair.txt"))));
    EXPECT_EQ(Port->Boxes[0].Text, "Attempted to read past end of file. Please check your data.  "
                                   "Result may be corrupted.  ");
    EXPECT_EQ(DS.Import_data.Num_Data, 5);
    EXPECT_FLOAT_EQ(DS.Import_data.Import_Angle_Deg(4), 360.0f);
}

TEST_F(Profile_Import_Test, Point_Count_Raises_The_Angle_Step) {
    struct Case {
        int Pairs;
        double Spacing;
        std::string List;
        float Step;
    };
    // Each spacing is 360 / (pairs - 1), for example 360 / 720 = 0.5, so every sample gets a row
    // of its own. The rows run from 0 to pairs - 1, which is why the point count and the upper
    // bound of the table are one less than the pairs.
    for (const Case& c : {Case{721, 0.5, "0.50", 0.5f}, Case{1441, 0.25, "0.25", 0.25f},
                          Case{2881, 0.125, "0.125", 0.125f}}) {
        SCOPED_TRACE(c.Pairs);
        Port->Boxes.clear();
        // Back to one degree before each import, so that every case has to refine the step from 1
        // and not from the finer step of the case before.
        DS.Import_data.cmb_Delta = "1.0";
        ASSERT_TRUE(Shown(Import_Profile(Written_Profile("count.txt", c.Pairs, c.Spacing))));
        EXPECT_EQ(Port->Boxes[0].Text, "There are  " + std::to_string(c.Pairs) +
                                           " data sets in this file. \rDelta Theta has been reset "
                                           "to allow that many.");
        EXPECT_EQ(DS.Import_data.cmb_Delta, c.List);
        EXPECT_EQ(DS.Deltatheta, c.Step);
        EXPECT_EQ(DS.Num_Points, c.Pairs - 1);
        EXPECT_EQ(DS.Cam_Data.UBound(2), c.Pairs - 1);
    }
}

TEST_F(Profile_Import_Test, Normalised_Data_Start_From_Zero) {
    DS.Import_data.chk_Normalize = true;
    ASSERT_TRUE(Shown(Import_Profile(Profile("harmonic_polar_361.txt"))));
    EXPECT_FLOAT_EQ(DS.Prime_Rad, 25.0f); // the smallest value before normalising
    // The smallest value is taken off every displacement: 25 becomes 0 at index 0, and 35 becomes
    // 10 at index 180. The samples are one degree apart, so the index is the angle.
    EXPECT_NEAR(DS.Import_data.Import_Disp(0), 0.0f, 1e-6);
    EXPECT_NEAR(DS.Import_data.Import_Disp(180), 10.0f, 1e-5);
}

TEST_F(Profile_Import_Test, Unclosed_Profile_Asks_Before_The_Spline_Closes_It) {
    Use_Method(0);
    Mark_Design();
    // The answer has to be in place before the import, which asks its question while it runs.
    // After Cancel the question is the only box: the refusal adds no message of its own.
    Port->Answers = {vbCancel};
    EXPECT_FALSE(Shown(Import_Profile(Profile("open_profile.txt"))));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("The profile does not close on itself: its last value "
                                        "differs from its first by 2,",
                                        0),
              0u);
    EXPECT_EQ(Port->Boxes[0].Style, vbOKCancel + vbExclamation);
    Expect_Design_Unchanged();

    Port->Answers = {vbOK};
    ASSERT_TRUE(Shown(Import_Profile(Profile("open_profile.txt"))));
    // Closing copies the first value over the last, index 36, so the two are exactly equal. The
    // raw array keeps the measured value, and the difference of 2 can still be seen there.
    EXPECT_EQ(DS.Import_data.Import_Disp(36), DS.Import_data.Import_Disp(0));
    EXPECT_NE(DS.Import_data.Import_Disp_Raw(36), DS.Import_data.Import_Disp(0));
    EXPECT_TRUE(Shown(cmd_Calc_Click()));
}

TEST_F(Profile_Import_Test, A_Box_Said_Before_The_Closure_Question_Is_Seen_Before_It) {
    // The unclosed profile with a lone value after its last pair: the reader's box about the
    // dropped value comes first, the question second, the import's own boxes after the answer.
    Use_Method(0);
    std::string text;
    {
        std::ifstream in(Profile("open_profile.txt"));
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string path = testing::TempDir() + "open_and_odd.txt";
    // The temporary stream is closed at the end of this statement, before the import opens the
    // file. The lone 5 leaves an angle without a value, which brings up the reader's warning.
    std::ofstream(path) << text << "\n5\n";
    Port->Answers = {vbOK};
    ASSERT_TRUE(Shown(Import_Profile(path)));
    ASSERT_EQ(Port->Boxes.size(), 3u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Attempted to read past end of file.", 0), 0u);
    EXPECT_EQ(Port->Boxes[1].Text.rfind("The profile does not close on itself", 0), 0u);
    EXPECT_EQ(Port->Boxes[2].Text.rfind("File " + path, 0), 0u);

    // A batch run is asked nothing: the policy closes the profile, every box comes back in order.
    Batch_Answers batch;
    // The result is kept and not passed through Shown, so that its notices can be read directly,
    // in the order they were said.
    const Said said = Import_Profile(path);
    ASSERT_TRUE(said.Ok);
    ASSERT_EQ(batch.Log().size(), 1u);
    EXPECT_EQ(batch.Log()[0].Question, Calc_Question::Close_Profile);
    ASSERT_EQ(said.Notices.size(), 2u);
    EXPECT_EQ(said.Notices[0].Text.rfind("Attempted to read past end of file.", 0), 0u);
    EXPECT_EQ(said.Notices[1].Text.rfind("File " + path, 0), 0u);
    std::remove(path.c_str());
}

TEST_F(Profile_Import_Test, Circle_In_XY_Form) {
    DS.Import_data.Coord_Type = Profile_Coords::XY;
    ASSERT_TRUE(Shown(Import_Profile(Profile("circle_xy_361.txt"))));
    EXPECT_NEAR(DS.Shift_Angle, 0.0f, 1e-3);
    // On a circle about the centre the radius is 10 at every angle, so resampling must give back
    // both the radius and the whole degrees. The first point needs no turning to reach zero, hence
    // a shift angle of 0.
    for (int j = 0; j <= 360; ++j) {
        ASSERT_NEAR(DS.Import_data.Import_Angle_Deg(j), j, 1e-4) << j;
        ASSERT_NEAR(DS.Import_data.Import_Disp(j), 10.0f, 1e-4) << j;
    }
}

TEST_F(Profile_Import_Test, XY_Points_Are_Spread_Over_One_Revolution) {
    // 181 points every 2 degrees of r = 20 + 2 cos theta: resampled at 2-degree steps to 360.
    DS.Import_data.Coord_Type = Profile_Coords::XY;
    Use_Method(0);
    ASSERT_TRUE(Shown(Import_Profile(Profile("cam_xy_181.txt"))));
    const Import_Data_Screen& s = DS.Import_data;
    EXPECT_FLOAT_EQ(s.Import_Angle_Deg(180), 360.0f);
    // Index j stands for 2j degrees, so index 90 is 180 degrees with a radius of 18. The
    // calculated table further down has one row per degree: its row 90 is 90 degrees, with a
    // radius of 20.
    for (int j = 0; j <= 180; j += 15)
        EXPECT_NEAR(s.Import_Disp(j), 20 + 2 * std::cos(2 * j * Deg_To_Rad), 1e-4) << j;
    ASSERT_TRUE(Shown(cmd_Calc_Click()));
    EXPECT_NEAR(s.Import_Work(1, 90), 20 + 2 * std::cos(90 * Deg_To_Rad), 1e-4);
}

TEST_F(Profile_Import_Test, Fourier_Route_Needs_An_Unclosed_Even_Profile) {
    Use_Method(1);
    // The import itself accepts the 361 samples; it is the calculation that refuses the odd count.
    // The save handler is then called directly, to show that it refuses without a fit even when
    // the disabled button is bypassed.
    ASSERT_TRUE(Shown(Import_Profile(Profile("harmonic_polar_361.txt"))));
    Port->Boxes.clear();
    EXPECT_FALSE(Shown(cmd_Calc_Click()));
    EXPECT_EQ(Port->Boxes[0].Text, "The Fourier function requires an even number of data points");
    EXPECT_FALSE(DS.Import_data.Enabled.cmd_Save_Functions);
    EXPECT_FALSE(Shown(cmd_Save_Functions_Click()));

    ASSERT_TRUE(Shown(Import_Profile(Profile("harmonic_polar_360_unclosed.txt"))));
    ASSERT_TRUE(Shown(cmd_Calc_Click()));
    const Import_Data_Screen& s = DS.Import_data;
    // Row 360 has no sample of its own among the 360, indices 0 to 359. The fit is periodic and
    // supplies it, equal to the radius of 25 at 0 degrees. Velocities here are per degree: 5 x pi
    // / 180, about 0.0873, at row 90.
    for (int p : {0, 90, 360}) {
        EXPECT_NEAR(s.Import_Work(1, p), Radius(p), 2e-5) << p;
        EXPECT_NEAR(s.Import_Work(2, p), Velocity_Per_Radian(p) * Deg_To_Rad, 1e-5) << p;
        EXPECT_FLOAT_EQ(DS.Cam_Data(0, p), static_cast<float>(p));
    }
    // Raw values stand for rows only with one sample per row: 360 samples are one short.
    // (The reminders to type the speed and the prime radius are the screen's, asked before.)
    DS.Import_data.Save_Raw = true;
    Port->Boxes.clear();
    ASSERT_TRUE(Shown(cmd_Save_Functions_Click()));
    // The refusal of the raw values does not stop the save: the first box explains it, and the
    // fitted displacement goes into the table instead.
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("The raw displacement can be saved only when", 0), 0u);
    EXPECT_NEAR(DS.Cam_Data(1, 360), Radius(0), 2e-5);
}

TEST_F(Profile_Import_Test, Smoothed_Route_And_Raw_Displacement) {
    Use_Method(2);
    ASSERT_TRUE(Shown(Import_Profile(Profile("harmonic_polar_361.txt"))));
    ASSERT_TRUE(Shown(cmd_Calc_Click()));
    const Import_Data_Screen& s = DS.Import_data;
    for (int p : {20, 90, 300})
        EXPECT_NEAR(s.Import_Work(2, p), Velocity_Per_Radian(p) * Deg_To_Rad, 5e-5) << p;
    DS.Import_data.Save_Raw = true;
    ASSERT_TRUE(Shown(cmd_Save_Functions_Click()));
    // With 361 samples for 361 rows the raw displacement is allowed, so row 77 holds the imported
    // sample 77 and not the smoothed value.
    EXPECT_FLOAT_EQ(DS.Cam_Data(1, 77), s.Import_Disp(77));
}

TEST_F(Profile_Import_Test, Back_Keeps_A_Design_It_Did_Not_Replace) {
    DS.Calculated = true;
    // Nothing has been imported so far, so Back must leave the calculated mark alone. After an
    // import and a save it has to withdraw both marks instead, while the design number stays, and
    // Done is then refused.
    cmd_Cancel_Click();
    EXPECT_TRUE(DS.Calculated);

    Import_Form_Activate();
    ASSERT_TRUE(Shown(Import_Profile(Profile("harmonic_polar_361.txt"))));
    ASSERT_TRUE(Shown(cmd_Calc_Click()));
    ASSERT_TRUE(Shown(cmd_Save_Functions_Click()));
    const int design = DS.Design_No;
    cmd_Cancel_Click();
    EXPECT_FALSE(DS.Calculated);
    EXPECT_FALSE(DS.Data_Imported);
    EXPECT_EQ(DS.Design_No, design);
    EXPECT_FALSE(cmd_Done_Click());
}

TEST_F(Profile_Import_Test, Step_List_Texts) {
    struct Case {
        Number_Format_Kind Format;
        std::string Text;
        float Step;
        std::string After;
        bool Message;
    };
    // An entry that is not in the list falls back to one degree, and the text is rewritten in the
    // decimal style of the format, "1,0" for Europe. A point under the European format counts as
    // such an entry, even though 0.25 is a listed step.
    for (const Case& c : {Case{Number_Format_Kind::USA, "0.25", 0.25f, "0.25", false},
                          Case{Number_Format_Kind::Europe, "0,25", 0.25f, "0,25", false},
                          Case{Number_Format_Kind::Europe, "0.25", 1.0f, "1,0", true},
                          Case{Number_Format_Kind::USA, "2", 1.0f, "1.0", true}}) {
        // The inner brackets build a std::string first, so the joining works even if Kind_Text
        // returns a plain character pointer.
        SCOPED_TRACE(Kind_Text(c.Format) + (" " + c.Text));
        Port->Boxes.clear();
        DS.Number_Format = c.Format;
        std::string text = c.Text;
        Said said;
        EXPECT_EQ(List_Step(text, said), c.Step);
        // List_Step only collects its message in said; it has to be shown before the boxes are
        // counted.
        Show(said);
        EXPECT_EQ(text, c.After);
        EXPECT_EQ(Port->Boxes.size(), c.Message ? 1u : 0u);
    }
    DS.Number_Format = Number_Format_Kind::USA;
    DS.Import_data.cmb_Delta = "0.25";
    Show(Read_Step());
    EXPECT_EQ(DS.Num_Points, 1440);
}

TEST_F(Profile_Import_Test, A_Fit_Beyond_A_Single_Is_Refused_And_Marks_Nothing) {
    // One value of 1E+38 among sound ones: the spline's derivatives pass the largest Single.
    for (const int option : {0, 2}) { // cubic spline, smoothed spline
        SCOPED_TRACE(option);
        Use_Method(option);
        ASSERT_TRUE(Shown(Import_Profile(Profile("one_value_1e38.txt"))));
        // A copy and not a reference, since it is compared after the failed calculation to show
        // that the table was left untouched.
        const VB_Array2<float> work = DS.Import_data.Import_Work;
        Port->Boxes.clear();
        EXPECT_FALSE(Shown(cmd_Calc_Click()));
        const Import_Data_Screen& s = DS.Import_data;
        EXPECT_FALSE(s.Fit_Done);
        EXPECT_FALSE(s.Enabled.cmd_Save_Functions);
        EXPECT_TRUE(s.Import_Work == work);
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text.rfind("The fitted functions or their derivatives are too "
                                            "large to compute",
                                            0),
                  0u);
        EXPECT_FALSE(Shown(cmd_Save_Functions_Click()));
    }
}

TEST_F(Profile_Import_Test, A_Refused_XY_File_Changes_Nothing_At_All) {
    // Two x-y points on one ray from the centre share an angle: the resampling cannot go on.
    DS.Import_data.Coord_Type = Profile_Coords::XY;
    Mark_Design();
    // Taken after the marks, so they are part of the comparison. The whole state has to match
    // afterwards, with Read_Aborted as the one difference allowed.
    const Design_State before = DS;
    EXPECT_FALSE(Shown(Import_Profile(Profile("xy_shared_angle.txt"))));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Something is wrong with the solution - cannot continue");
    EXPECT_FALSE(DS.Calc_Cancel);
    Design_State expected = before;
    expected.Read_Aborted = true;
    EXPECT_TRUE(DS == expected);
}

TEST_F(Profile_Import_Test, A_Refusal_Quotes_A_Short_Piece_Of_A_Huge_Field) {
    const std::string path = testing::TempDir() + "huge_field.txt";
    {
        std::ofstream out(path, std::ios::binary);
        // The line is about 1,000,004 characters long, still under one mebibyte (1,048,576), so it
        // reaches the check of the number and is not refused for its length. The closing z makes
        // the field invalid, and the message quotes its first 40 characters.
        out << "0,25\n90," << std::string(1000000, '7') << "z\n180,25\n";
    }
    EXPECT_FALSE(Shown(Import_Profile(path)));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Line 2 of the profile file holds \"" + std::string(40, '7') +
                                       " ...\", which is not a number.\rNothing was imported.");
    std::remove(path.c_str());
}

TEST_F(Profile_Import_Test, A_Pipe_Is_Refused_Without_Waiting_On_It) {
    const std::string path = testing::TempDir() + "profile_pipe.txt";
    // A pipe left by an interrupted run would make mkfifo fail. Nothing ever writes to this one,
    // so an ordinary blocking open for reading would wait for ever and hang the test.
    std::remove(path.c_str());
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    Mark_Design();
    EXPECT_FALSE(Shown(Import_Profile(path)));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Error 75 ", 0), 0u) << Port->Boxes[0].Text;
    Expect_Design_Unchanged();
    std::remove(path.c_str());
}

TEST_F(Profile_Import_Test, Rates_Beyond_A_Single_In_The_Table_Are_Refused_By_Name) {
    // One radius of 2.7E+36 in an unclosed harmonic profile: the Fourier fit and its derivatives
    // per degree are Singles, but its acceleration per second squared at the typed speed is not.
    Use_Method(1);
    ASSERT_TRUE(Shown(Import_Profile(Profile("one_value_2e36_unclosed.txt"))));
    ASSERT_TRUE(Shown(cmd_Calc_Click()));
    DS.Import_data.Omega_Typed = DS.Import_data.Prime_Typed = true;
    // Marked after the import and the calculation, because a successful import resets these
    // values. The Calc button is enabled by then, so the two marks are checked singly and not with
    // Expect_Design_Unchanged.
    Mark_Design();
    Port->Boxes.clear();
    EXPECT_FALSE(Shown(cmd_Save_Functions_Click()));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text,
              "The fitted acceleration is too large for the results table at this Cam Omega.\r"
              "Please check the profile's values and the Cam Omega. Nothing was saved.");
    EXPECT_EQ(DS.Cam_Data(1, 10), 42.0f);
    EXPECT_EQ(DS.Prime_Rad, 3.0f);
}

TEST_F(Profile_Import_Test, Values_That_Overflow_In_The_Conversion_Are_Refused) {
    // Each value fits a Single, yet the radius of the x-y point, or the lift between the largest
    // and the smallest value, does not.
    const struct {
        Profile_Coords coord;
        std::string text;
    } cases[] = {
        {Profile_Coords::XY, "10,0\n0,10\n-3E+38,-3E+38\n0,-10\n10,0\n"},
        {Profile_Coords::Polar, "0,-3E+38\n120,0\n240,3E+38\n360,-3E+38\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string path = testing::TempDir() + "overflowing.txt";
        std::ofstream(path, std::ios::binary) << c.text;
        DS.Import_data.Coord_Type = c.coord;
        Mark_Design();
        Port->Boxes.clear();
        EXPECT_FALSE(Shown(Import_Profile(path)));
        ASSERT_EQ(Port->Boxes.size(), 1u);
        EXPECT_EQ(Port->Boxes[0].Text, "The values of the profile file are too large to work "
                                       "with.\rNothing was imported.");
        Expect_Design_Unchanged();
        std::remove(path.c_str());
    }
}

// A line longer than any file of the program has (over 1 MiB) stops the reader below its own
// checks: the file is refused like any other, the failure named, and the design left alone.
TEST_F(Profile_Import_Test, A_Line_Over_One_Mebibyte_Refuses_The_File) {
    Mark_Design();
    EXPECT_FALSE(Shown(Import_Profile(Profile("line_over_1mib.txt"))));
    // Two boxes are expected in this order: the error with the name of the routine it occurred in,
    // then the plain refusal that the other bad files also end with.
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Text.rfind("Error 59 ", 0), 0u) << Port->Boxes[0].Text;
    EXPECT_NE(Port->Boxes[0].Text.find("has occurred in cmd_Import_Click"), std::string::npos);
    EXPECT_EQ(Port->Boxes[1].Text, "The profile file could not be read.\rNothing was imported.");
    EXPECT_TRUE(DS.Read_Aborted);
    Expect_Design_Unchanged();
}
