// The design as one model: the table of what each result rests on, edits that withdraw exactly
// what rested on a real change, Next on an unchanged program, the saved mark as "equal to the
// file", one design number per design, and the same numbers whatever path led to them.
#include "design/calculate.h"
#include "design/design_edits.h"
#include "design/examples.h"
#include "design/home_gating.h"
#include "design/initialize.h"
#include "engine/screen_sync.h"
#include "engine/segment_driver.h"
#include "files/design_file.h"
#include "files/export_text.h"
#include "files/save_as.h"
#include "files/saved_mark.h"
#include "state/columns.h"
#include "support/fresh_state.h"
#include "support/table_bits.h"

#include <filesystem>
#include <vector>

using namespace velmora;

namespace {

constexpr Level_Set Bit(Level l) {
    return Level_Bit(l);
}

struct Design_Edits_Test : Fresh_State {
    // An example as its menu item leaves it: built, its results computed, its boxes filled.
    void Example(int index) {
        Reset_All();
        ASSERT_TRUE(Build_Example(index));
        ASSERT_TRUE(Calculate_Built_Design().Done());
        PlaceOmega();
        Put_Input_Data();
        Update_Status();
        Port->Boxes.clear();
    }
    static std::string Temp_Path(const char* name) {
        return (std::filesystem::temp_directory_path() /
                (std::string("velmora_edits_") + std::to_string(::getpid()) + name))
            .string();
    }
};

// The table: what rests on each group, directly or through another level. The external force
// function rests on nothing the motion program's cam rows hold.
TEST(Result_Levels, The_Table_Says_What_Rests_On_What) {
    const Level_Set all_but_force = All_Levels & ~Bit(Level::Ext_Force_Calc);
    EXPECT_EQ(Levels_Resting_On(Input_Group::Motion), all_but_force);
    EXPECT_EQ(Levels_Resting_On(Input_Group::Follower_Sizing),
              Bit(Level::Sized) | Bit(Level::Dynamicflag) | Bit(Level::Stressflag) |
                  Bit(Level::Linkageflag));
    EXPECT_EQ(Levels_Resting_On(Input_Group::Dynamics),
              Bit(Level::Dynamicflag) | Bit(Level::Stressflag));
    EXPECT_EQ(Levels_Resting_On(Input_Group::Vibration_Model),
              Bit(Level::Modelflag) | Bit(Level::Polydyne_Calc));
    EXPECT_EQ(Levels_Resting_On(Input_Group::Stress), Bit(Level::Stressflag));
    EXPECT_EQ(Levels_Resting_On(Input_Group::Compensation), Bit(Level::CompCam_Calc));
    EXPECT_EQ(Levels_Resting_On(Input_Group::Linkage), Bit(Level::Linkageflag));
    EXPECT_EQ(Levels_Resting_On(Input_Group::Fourier), Bit(Level::FFT_Done));
    EXPECT_EQ(Levels_Resting_On(Input_Group::Units), All_Levels);
    EXPECT_EQ(Levels_Resting_On(Input_Group::Preferences), 0u);
    for (std::size_t i = 0; i < Level_Rules.size(); ++i) // each row after the rows it rests on
        EXPECT_EQ(Level_Rules[i].Under >> i, 0u) << Level_Rules[i].Name;
}

// The time base is an input every result rests on: another one withdraws them all, the same one
// nothing; a time base written straight into the design is found by the next check. Showing the
// menu reads it without writing (a time base not set is shown as per second).
TEST_F(Design_Edits_Test, The_Time_Base_Is_An_Input_Every_Result_Rests_On) {
    Example(0);
    const Level_Set held = Levels_Held();
    ASSERT_TRUE(held & Bit(Level::Sized));
    EXPECT_FALSE(Edit_Time_Base(DS.Time_Base).Changed);
    EXPECT_EQ(Levels_Held(), held);
    const Edit_Outcome other = Edit_Time_Base(DS.Time_Base == 1 ? 2 : 1);
    EXPECT_TRUE(other.Changed);
    EXPECT_EQ(other.Withdrawn, held);
    Example(0);
    DS.Time_Base = 3;
    Update_Status();
    EXPECT_EQ(Levels_Held(), 0u);
    DS.Time_Base = 0;
    EXPECT_EQ(Menu_Gating().Time_Base_Checked, 1);
    EXPECT_EQ(DS.Time_Base, 0);
}

// An edit withdraws exactly what rested on a real change: the stress inputs take the stress
// only; a value typed back, or the same value again, takes nothing.
TEST_F(Design_Edits_Test, An_Edit_Withdraws_Only_What_Rested_On_A_Real_Change) {
    Example(1);
    DS.Youngs_Modulus = {0, 206.8e3f, 206.8e3f}; // steel on steel
    DS.Poissons_Ratio = {0, 0.28f, 0.28f};
    ASSERT_TRUE(Calculate_Design_Stress().Done());
    Design_Changed();
    const Level_Set before = Levels_Held();
    ASSERT_TRUE(before & Bit(Level::Stressflag));
    const float e = DS.Youngs_Modulus[1];
    Edit_Outcome same = Edit_Stress([&] { DS.Youngs_Modulus[1] = e; });
    EXPECT_FALSE(same.Changed);
    EXPECT_EQ(Levels_Held(), before);
    Edit_Outcome stress = Edit_Stress([&] { DS.Youngs_Modulus[1] = e * 2; });
    EXPECT_TRUE(stress.Changed);
    EXPECT_EQ(stress.Withdrawn, Bit(Level::Stressflag));
    EXPECT_EQ(Levels_Held(), before & ~Bit(Level::Stressflag));
    // Typed back: the stress is not back (it was computed for the other value), nothing else falls.
    Edit_Outcome back = Edit_Stress([&] { DS.Youngs_Modulus[1] = e; });
    EXPECT_EQ(back.Withdrawn, 0u);
    // The dynamics inputs take the dynamics and what rests on it, the motion and sizing stay.
    Edit_Outcome mass = Edit_Dynamics([] { DS.Mass *= 2; });
    EXPECT_EQ(mass.Withdrawn, Bit(Level::Dynamicflag));
    EXPECT_TRUE(DS.Calculated && DS.Sized);
}

// A path that writes an input straight into the design, then asks for the status, withdraws the
// same: the check finds the change (the prime radius under the sizing and the dynamics).
TEST_F(Design_Edits_Test, A_Direct_Write_Is_Found_At_The_Next_Notice) {
    Example(0);
    ASSERT_TRUE(DS.Sized && DS.Dynamicflag);
    DS.Prime_Rad += 1;
    Update_Status();
    EXPECT_TRUE(DS.Calculated);
    EXPECT_FALSE(DS.Sized || DS.Dynamicflag);
    // A calculation on the new inputs stands.
    ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
    Update_Status();
    EXPECT_TRUE(DS.Sized);
}

// Next > on the motion program with nothing changed, twice: the sizing and dynamics stay, and so
// does the design's number. (The old Next threw every result away.)
TEST_F(Design_Edits_Test, Next_Without_A_Change_Keeps_Every_Result) {
    for (int index : {0, 1, 5}) {
        Example(index);
        const Level_Set held = Levels_Held();
        const int number = DS.Design_No;
        const float omega = DS.Omega;
        const auto table = Table_Bits();
        for (int pass = 0; pass < 2; ++pass) {
            ASSERT_TRUE(Accept_Motion().Done()) << index;
            EXPECT_EQ(Levels_Held(), held) << index;
            EXPECT_EQ(DS.Design_No, number) << index;
            EXPECT_EQ(DS.Omega, omega) << index;
            EXPECT_TRUE(Table_Bits() == table) << index;
        }
        Home_Buttons home = Home_Gating();
        EXPECT_TRUE(home.Size && home.Draw && home.Force) << index;
    }
}

// No. Segments 3 -> 4 on an example: everything resting on the motion falls at once, so the home
// screen, the status strip and the drawing agree that there is no sized cam.
TEST_F(Design_Edits_Test, A_Changed_Program_Withdraws_Everything_On_The_Motion) {
    Example(0);
    ASSERT_EQ(DS.Num_Segments, 3);
    ASSERT_TRUE(DS.Sized && DS.Dynamicflag);
    const Edit_Outcome edit = Edit_Motion_Program([] {
        DS.Num_Segments = 4;
        // One character put in place: GCC 12 warns falsely (-Wrestrict) on assigning "4".
        DS.InputData.txt_Segmts.assign(1, '4');
    });
    EXPECT_TRUE(edit.Changed);
    EXPECT_FALSE(DS.Sized || DS.Dynamicflag || DS.Modelflag || DS.Stressflag || DS.Linkageflag);
    const Home_Buttons home = Home_Gating();
    EXPECT_FALSE(home.Draw || home.Force || home.Model || home.Stress || home.Linkage);
    const Status_Labels status = Status_Of();
    for (int i = 2; i <= 9; ++i) EXPECT_FALSE(status.Visible[static_cast<std::size_t>(i)]) << i;
}

// The design number: the first design of a run is No. 1, one design shows one number before and
// after Next, the number moves on when the program first differs from the accepted one (and back
// when it is typed back), and not again at Next.
TEST_F(Design_Edits_Test, One_Design_One_Number) {
    Example(1);
    EXPECT_EQ(DS.Design_No, 1);
    ASSERT_TRUE(Accept_Motion().Done());
    EXPECT_EQ(DS.Design_No, 1);
    const float beta = DS.Beta_Deg[2];
    Edit_Motion_Program([] { DS.Beta_Deg[2] += 10; });
    EXPECT_EQ(DS.Design_No, 2);
    Edit_Motion_Program([] { DS.Beta_Deg[3] -= 10; });
    EXPECT_EQ(DS.Design_No, 2);
    Edit_Motion_Program([&] {
        DS.Beta_Deg[2] = beta;
        DS.Beta_Deg[3] += 10;
    });
    EXPECT_EQ(DS.Design_No, 1);
    Edit_Motion_Program([] {
        DS.Beta_Deg[2] += 10;
        DS.Beta_Deg[3] -= 10;
    });
    ASSERT_TRUE(Calculate_Motion().Done());
    ASSERT_TRUE(Accept_Motion().Done());
    EXPECT_EQ(DS.Design_No, 2);
    ASSERT_TRUE(Accept_Motion().Done());
    EXPECT_EQ(DS.Design_No, 2);
}

// The speed box shows the speed rounded ("143.24" for 15 rad/s): computing a row, Calc All and
// Next leave the speed exactly as it is, so the same inputs give the same bits whatever the path.
// A speed the user typed is taken.
TEST_F(Design_Edits_Test, A_Rounded_Speed_Box_Never_Changes_The_Speed) {
    Example(0);
    ASSERT_EQ(DS.Omega, 15.0f);
    ASSERT_EQ(DS.InputData.txt_Omega, "143.24");
    const auto table = Table_Bits();
    ASSERT_TRUE(Calculate_Motion().Done());
    ASSERT_TRUE(Accept_Motion().Done());
    EXPECT_EQ(DS.Omega, 15.0f);
    EXPECT_TRUE(Table_Bits() == table);
    DS.InputData.txt_Omega = "150";
    ASSERT_TRUE(Calculate_Motion().Done());
    EXPECT_FLOAT_EQ(DS.Omega, static_cast<float>(150 * 3.141592654 / 30));
}

// Same inputs, same bits: the example's own results, and the same design after Next > Next, the
// sizing's Calculate and the dynamics' Calculate.
TEST_F(Design_Edits_Test, Same_Inputs_Same_Bits_Whatever_The_Path) {
    for (int index : {0, 1, 2, 4}) {
        Example(index);
        ASSERT_TRUE(Calculate_Design_Dynamics().Done()) << index;
        const auto direct = Table_Bits();
        const float phi_min = DS.Phi_Min, phi_max = DS.Phi_Max;
        Example(index);
        ASSERT_TRUE(Accept_Motion().Done());
        ASSERT_TRUE(Accept_Motion().Done());
        ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done()) << index;
        ASSERT_TRUE(Calculate_Design_Dynamics().Done()) << index;
        EXPECT_TRUE(Table_Bits() == direct) << index;
        EXPECT_EQ(DS.Phi_Min, phi_min) << index;
        EXPECT_EQ(DS.Phi_Max, phi_max) << index;
    }
}

// The saved mark means "equal to the file": just saved, or opened, and not changed since, the
// design is saved; an export changes nothing; a change unsaves it, and typing the old value back
// makes it the file again. The results the file holds stand after the open.
TEST_F(Design_Edits_Test, Saved_Means_Equal_To_The_File) {
    Example(0);
    EXPECT_FALSE(Design_Is_Saved());
    const std::string path = Temp_Path("saved.cam");
    Port->Paths.push_back(path);
    ASSERT_TRUE(Shown(SaveAs(DS.Release)));
    EXPECT_TRUE(Design_Is_Saved());
    const Level_Set held = Levels_Held();
    Reset_All();
    EXPECT_FALSE(Design_Is_Saved());
    ASSERT_TRUE(Shown(Open_Design_File(path)));
    ASSERT_TRUE(Shown(Settle_Opened_Design()));
    Update_Status();
    EXPECT_TRUE(Design_Is_Saved());
    EXPECT_EQ(Levels_Held(), held & ~Bit(Level::CompCam_Calc));
    Shown(Export_SVA(Temp_Path("export.txt")));
    EXPECT_TRUE(Design_Is_Saved());
    const float prime = DS.Prime_Rad;
    Edit_Follower_Sizing([] { DS.Prime_Rad += 1; });
    EXPECT_FALSE(Design_Is_Saved());
    EXPECT_FALSE(DS.File_Saved);
    Edit_Follower_Sizing([&] { DS.Prime_Rad = prime; });
    EXPECT_TRUE(Design_Is_Saved());
    // Computing again adds no input: still the file.
    ASSERT_TRUE(Calculate_Design_Sizing(DS.Followtype).Done());
    EXPECT_TRUE(Design_Is_Saved());
    std::filesystem::remove(path);
    std::filesystem::remove(Temp_Path("export.txt"));
}

} // namespace
