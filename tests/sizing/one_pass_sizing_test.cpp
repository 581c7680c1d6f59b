// A radial cam with a translating roller follower is sized in one run over the points: its
// pressure angle, profile, world coordinates and radius of curvature must be, to the bit, what
// the separate passes (Autopress, then AutoRad) give, and a point that fails must be reported
// and undone exactly as they report and undo it.
#include "sizing/cam_profile.h"
#include "sizing/curvature.h"
#include "sizing/pressure_angle.h"
#include "sizing/sizing_chain.h"
#include "sizing/sizing_point.h"
#include "sizing_fixture.h"

#include <cstring>
#include <functional>
#include <limits>
#include <vector>

namespace {

// Everything a sizing run leaves: the whole table bit for bit and the results beside it.
struct Sizing_Outcome {
    std::vector<float> Table;
    float Phi_Max, Phi_Min, Phi_Max_Angle, Phi_Min_Angle;
    float Rho_Max_Pos, Rho_Min_Pos, Rho_Max_Neg, Rho_Min_Neg, Rho_Min_Pos_Angle;
    int Rho_Min_Pos_Point, Point_Index;
    std::string Rho_Texts;
    float Spoke_Offset_Angle, Cam_Start_Angle, Keyway_Draw_Angle, Omega_Squared;
    Draw_Cam_Diagnostics Diag;
    bool Cancelled;
    std::vector<std::string> Boxes;
};

Sizing_Outcome Outcome(const Scripted_Ui& port) {
    Sizing_Outcome o;
    for (int col = 0; col <= DS.Cam_Data.UBound(1); ++col)
        for (int i = 0; i <= DS.Cam_Data.UBound(2); ++i) o.Table.push_back(DS.Cam_Data(col, i));
    o.Phi_Max = DS.Phi_Max, o.Phi_Min = DS.Phi_Min;
    o.Phi_Max_Angle = DS.Phi_Max_Angle, o.Phi_Min_Angle = DS.Phi_Min_Angle;
    o.Rho_Max_Pos = DS.Rho_Max_Pos, o.Rho_Min_Pos = DS.Rho_Min_Pos;
    o.Rho_Max_Neg = DS.Rho_Max_Neg, o.Rho_Min_Neg = DS.Rho_Min_Neg;
    o.Rho_Min_Pos_Angle = DS.Rho_Min_Pos_Angle;
    o.Rho_Min_Pos_Point = DS.Rho_Min_Pos_Point, o.Point_Index = DS.Point_Index;
    o.Rho_Texts = DS.Rho_Pos_Angle_Text + "|" + DS.Rho_Pos_Min_Text + "|" + DS.Rho_Neg_Angle_Text +
                  "|" + DS.Rho_Neg_Min_Text;
    o.Spoke_Offset_Angle = DS.Spoke_Offset_Angle, o.Cam_Start_Angle = DS.Cam_Start_Angle;
    o.Keyway_Draw_Angle = DS.Keyway_Draw_Angle, o.Omega_Squared = DS.Omega_Squared;
    o.Diag = DS.Animate_Diag;
    o.Cancelled = DS.Calc_Cancel;
    for (const auto& box : port.Boxes) o.Boxes.push_back(box.Text);
    return o;
}

void Expect_Same(const Sizing_Outcome& one_pass, const Sizing_Outcome& passes) {
    ASSERT_EQ(one_pass.Table.size(), passes.Table.size());
    const int rows = DS.Cam_Data.UBound(2) + 1;
    int differing = 0;
    for (size_t k = 0; k < passes.Table.size(); ++k)
        if (std::memcmp(&one_pass.Table[k], &passes.Table[k], sizeof(float)) != 0 &&
            ++differing <= 5)
            ADD_FAILURE() << "column " << k / rows << " row " << k % rows << ": "
                          << one_pass.Table[k] << " against " << passes.Table[k];
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(one_pass.Phi_Max, passes.Phi_Max);
    EXPECT_EQ(one_pass.Phi_Min, passes.Phi_Min);
    EXPECT_EQ(one_pass.Phi_Max_Angle, passes.Phi_Max_Angle);
    EXPECT_EQ(one_pass.Phi_Min_Angle, passes.Phi_Min_Angle);
    EXPECT_EQ(one_pass.Rho_Max_Pos, passes.Rho_Max_Pos);
    EXPECT_EQ(one_pass.Rho_Min_Pos, passes.Rho_Min_Pos);
    EXPECT_EQ(one_pass.Rho_Max_Neg, passes.Rho_Max_Neg);
    EXPECT_EQ(one_pass.Rho_Min_Neg, passes.Rho_Min_Neg);
    EXPECT_EQ(one_pass.Rho_Min_Pos_Angle, passes.Rho_Min_Pos_Angle);
    EXPECT_EQ(one_pass.Rho_Min_Pos_Point, passes.Rho_Min_Pos_Point);
    EXPECT_EQ(one_pass.Point_Index, passes.Point_Index);
    EXPECT_EQ(one_pass.Rho_Texts, passes.Rho_Texts);
    EXPECT_EQ(one_pass.Spoke_Offset_Angle, passes.Spoke_Offset_Angle);
    EXPECT_EQ(one_pass.Cam_Start_Angle, passes.Cam_Start_Angle);
    EXPECT_EQ(one_pass.Keyway_Draw_Angle, passes.Keyway_Draw_Angle);
    EXPECT_EQ(one_pass.Omega_Squared, passes.Omega_Squared);
    EXPECT_EQ(one_pass.Diag, passes.Diag);
    EXPECT_EQ(one_pass.Cancelled, passes.Cancelled);
    EXPECT_EQ(one_pass.Boxes, passes.Boxes);
}

struct One_Pass_Case {
    int Time_Base;
    float Offset;
    int Rotflag, In_Out;
    bool Conjugate;
    int Show_Sign;
    float Shift;
    const char* Keyway;
};

class One_Pass_Sizing : public Sizing_Test, public ::testing::WithParamInterface<One_Pass_Case> {
protected:
    void Set_Up_Case() {
        const One_Pass_Case& p = GetParam();
        Load_Motion(0.8, p.Time_Base, 12.5f, 0.5f);
        DS.Offset = p.Offset;
        DS.Rotflag = p.Rotflag;
        DS.In_Out = p.In_Out;
        DS.Show_Option = p.Conjugate;
        DS.Show_Sign = p.Show_Sign;
        DS.Shift_Angle = p.Shift;
        DS.Keyway_Location = p.Keyway;
        DS.Follow_Rad = 0.25f;
        DS.Cutter_Radius = 0.4f;
        // A stale square of omega: the curvature pass sets it from omega before it reads it.
        DS.Omega_Squared = 1;
    }

    // The separate passes as the sizing chain ran them before it had the one-pass run.
    static void Separate_Passes() {
        Sizing_Run run;
        Said said = Autopress(Follower_Type::Roller);
        if (!DS.Calc_Cancel) AutoRad(Follower_Type::Roller, said);
        Show(said);
    }

    // Sizes the case both ways from the same start; the table's other columns hold a sentinel so
    // a column written by one way only shows.
    std::pair<Sizing_Outcome, Sizing_Outcome> Both_Ways(const std::function<void()>& damage) {
        Set_Up_Case();
        for (int col = 5; col <= DS.Cam_Data.UBound(1); ++col)
            for (int i = 0; i <= DS.Num_Points; ++i) DS.Cam_Data(col, i) = 4321.25f;
        if (damage) damage();
        const Design_State start = DS;
        {
            // Whether the one run takes this cam at all, and says nothing when it leaves it.
            Sizing_Run run;
            One_Pass_Taken = Translating_Roller_Pass();
            EXPECT_TRUE(Port->Boxes.empty());
        }
        DS = start;
        Shown(Calculate_Sizing(Follower_Type::Roller));
        const Sizing_Outcome one_pass = Outcome(*Port);
        DS = start;
        Port->Boxes.clear();
        Separate_Passes();
        return {one_pass, Outcome(*Port)};
    }
    bool One_Pass_Taken = false;
};

TEST_P(One_Pass_Sizing, Gives_What_The_Separate_Passes_Give) {
    const auto [one_pass, passes] = Both_Ways(nullptr);
    EXPECT_TRUE(One_Pass_Taken);
    EXPECT_FALSE(passes.Cancelled);
    Expect_Same(one_pass, passes);
}

TEST_P(One_Pass_Sizing, Follows_A_Change_Of_The_Cam_Angles) {
    // The first sizing keeps the turns of its angles; the second, at angles a quarter step on,
    // must not take them.
    Both_Ways(nullptr);
    const auto [one_pass, passes] = Both_Ways([] {
        for (int i = 0; i <= DS.Num_Points; ++i) DS.Cam_Data(Col_Cam_Angle, i) += 0.125f;
    });
    EXPECT_TRUE(One_Pass_Taken);
    Expect_Same(one_pass, passes);
}

// A point the one run leaves to the separate passes. It checks its values only after its last
// point, so it must give up on every point at which a pass fails; values near the largest single
// it checks against a lower limit, and leaves them to the passes, which check them in full.
struct Left_Point {
    const char* What;
    std::function<bool(int)> Damage; // at the given point; false: not on this cam
    bool Fails;                      // in the separate passes
};

TEST_P(One_Pass_Sizing, A_Point_It_Cannot_Vouch_For_Is_Left_To_The_Passes) {
    // The conjugate cam runs its follower the other way: S there is the lift less the column.
    const auto lift = [](float s) {
        return [s](int i) {
            DS.Cam_Data(Col_Displacement, i) = DS.Show_Option ? -s : s;
            return true;
        };
    };
    const Left_Point points[] = {
        // At the cam centre the pressure angle divides by zero; on a conjugate cam the speed is
        // past any number instead.
        {"the follower at the cam centre",
         [](int i) {
             if (DS.Show_Option)
                 DS.Cam_Data(Col_Velocity, i) = std::numeric_limits<float>::infinity();
             else
                 DS.Cam_Data(Col_Displacement, i) =
                     -std::sqrt(DS.Prime_Rad * DS.Prime_Rad - DS.Offset * DS.Offset);
             return true;
         },
         true},
        // The speed per radian, a value the run goes on with, is past the largest single (per
        // second at a low shaft speed); per radian the column is the rate itself.
        {"a speed past any single per radian",
         [](int i) {
             DS.Cam_Data(Col_Velocity, i) = std::numeric_limits<float>::max();
             DS.Omega = 0.5f;
             return DS.Time_Base != 3;
         },
         true},
        // Every value fits, but the profile's radius lies past the largest single over sqrt 2
        // (or at the largest single), where the passes check it in full.
        {"a lift near the largest single", lift(2.5e38f), false},
        {"a lift of the largest single", lift(std::numeric_limits<float>::max()), false},
        // A cutter far larger than the roller puts the cutter's path, stored as it is formed,
        // near the largest single.
        {"a cutter path near the largest single",
         [](int) {
             DS.Cutter_Radius = -2.5e38f;
             return true;
         },
         false},
        {"an undefined acceleration",
         [](int i) {
             DS.Cam_Data(Col_Acceleration, i) = std::numeric_limits<float>::quiet_NaN();
             return true;
         },
         true}};
    const Design_State fresh = DS;
    for (const Left_Point& p : points) {
        SCOPED_TRACE(p.What);
        DS = fresh;
        Port->Boxes.clear();
        bool applies = true;
        const auto [one_pass, passes] = Both_Ways([&] { applies = p.Damage(DS.Num_Points / 3); });
        if (!applies) continue;
        EXPECT_FALSE(One_Pass_Taken);
        EXPECT_EQ(passes.Cancelled, p.Fails);
        EXPECT_EQ(passes.Boxes.empty(), !p.Fails);
        Expect_Same(one_pass, passes);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cams, One_Pass_Sizing,
    ::testing::Values(One_Pass_Case{1, 0.0f, 1, -1, false, 1, 0, "12 O'clock"},
                      One_Pass_Case{1, 0.3f, -1, -1, false, 1, 30, "3 O'clock"},
                      One_Pass_Case{2, 0.4f, 1, 1, false, 1, -20, "9 O'clock"},
                      One_Pass_Case{3, -0.25f, -1, -1, false, -1, 45, "6 O'clock"},
                      One_Pass_Case{1, 0.3f, 1, -1, true, 1, 10, "12 O'clock"},
                      One_Pass_Case{3, 0.2f, -1, 1, true, -1, 0, "3 O'clock"}));

} // namespace
