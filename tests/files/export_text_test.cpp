// The text exports against golden files (tests/data/golden/export_*), their row selection and
// print form, and the rules every export keeps: a step below 1 counts as 1, the design's path and
// name are never changed, a failed export leaves no file behind and no completion message.
#include "design_file_fixture.h"

#include "files/export_text.h"
#include "state/initialize.h"
#include "support/golden.h"

#include <cstdlib>

using namespace velmora;

namespace {

const Export_Stamp Stamp{"01-02-2024", "12:34:56"};
const std::string Out_Path = "/data/cam/export.txt"; // 20 characters

struct Export_Test : Design_File_Test {
    void SetUp() override {
        Design_File_Test::SetUp();
        DS.User = "tester";
        DS.Design_No = 3;
        DS.Printstep = 90;
        // Column v at point p holds v + p / 1000, negative in the odd columns.
        for (int v = 0; v <= DS.Max_Cols; ++v)
            for (int p = 0; p <= DS.Num_Points; ++p)
                DS.Cam_Data(v, p) = (v % 2 ? -1.0f : 1.0f) * (static_cast<float>(v) + p / 1000.0f);
    }
};

TEST_F(Export_Test, All_Data_Matches_Its_Golden) {
    Seq_Writer out;
    Export_All_to_File(out, Out_Path, Stamp);
    Expect_Golden(out.Text(), "export_all.txt");
    // "File: " and the path end in column 26; two zone advances put "Design #" in column 43.
    EXPECT_EQ(out.Text().find("Design #"), 42u);
    EXPECT_EQ(Lines(out.Text()), 6 + 5);
}

TEST_F(Export_Test, All_Data_Rows_Follow_The_Print_Step) {
    struct Case {
        int Step, Rows;
    };
    for (const Case c : {Case{1, 361}, Case{7, 52}, Case{0, 361}, Case{-3, 361}}) {
        DS.Printstep = c.Step;
        Seq_Writer out;
        Export_All_to_File(out, Out_Path, Stamp);
        EXPECT_EQ(Lines(out.Text()) - 6, c.Rows) << c.Step;
    }
}

TEST_F(Export_Test, Profiles_Match_Their_Goldens) {
    struct Case {
        Cam_Kind Camtype;
        int Kind;
        const char* Golden;
    };
    DS.Prime_Rad = 2.5f;
    for (const Case c : {Case{Cam_Kind::Radial, 1, "export_profile_radial.pts"},
                         Case{Cam_Kind::Linear, 2, "export_profile_linear.pts"},
                         Case{Cam_Kind::Barrel, 1, "export_profile_barrel.pts"}}) {
        DS.Camtype = c.Camtype;
        Seq_Writer out;
        Export_Profile_to_File(out, Out_Path, c.Kind, Stamp);
        Expect_Golden(out.Text(), c.Golden);
        EXPECT_EQ(Lines(out.Text()), 6 + 4); // points 0, 90, 180, 270: never point 360
    }
    Seq_Writer out;
    EXPECT_THROW(Export_Profile_to_File(out, Out_Path, 6, Stamp), Run_Time_Error);
}

TEST_F(Export_Test, Linkage_Data_Matches_Its_Golden) {
    DS.Links = Link_Count::Four;
    DS.Link_Step_Mode = 72;
    DS.Link_Steps = 5;
    DS.Linkage_Kind = Link_Screen_Kind::Linkage;
    DS.ArmX = 3;
    DS.O4x = 5.5f;
    DS.MassProp_Calc = true;
    DS.Drive_End_Effector = true;
    for (int p = 0; p <= DS.Num_Points; ++p) {
        DS.Link_Ratio_1(p) = 2;
        DS.Link_Ratio_2(p) = p == 144 ? 0.0f : 0.5f; // a zero ratio divides by 1
        DS.Link_Ratio_3(p) = 4;
    }
    DS.Cam_Data(2, 144) = 57.29578f; // one radian per unit
    Seq_Writer out;
    Export_SVA_to_File(out);
    Expect_Golden(out.Text(), "export_sva.sva");
    EXPECT_EQ(Lines(out.Text()), 18 + 63 + 1 + 6);

    DS.SVA_Export_Kind = Sva_Export::Model_Response;
    DS.Drive_End_Effector = false;
    Seq_Writer xdot;
    Export_SVA_to_File(xdot);
    const std::string text = xdot.Text();
    // The last line: columns 30 to 32 at point 360, undivided.
    const std::size_t last = text.rfind("\r\n", text.size() - 3);
    const std::string line = text.substr(last + 2);
    EXPECT_EQ(line.substr(0, 7), " 30.36 ");
    // -31.36 and 32.36 degrees in radians, as doubles; the long second number pushes the third
    // into the zone after the next.
    EXPECT_EQ(line.substr(14, 18), "-.547335264149533 ");
    EXPECT_EQ(line.substr(42), " .564788556671756 \r\n");
}

TEST_F(Export_Test, Europe_Writes_Decimal_Commas) {
    DS.Number_Format = Number_Format_Kind::Europe;
    DS.Printstep = 360;
    Seq_Writer out;
    Export_All_to_File(out, Out_Path, Stamp);
    EXPECT_NE(out.Text().find("\t-1,36 \t"), std::string::npos);
}

TEST_F(Export_Test, Commands_Keep_The_Path_And_Fail_Cleanly) {
    DS.Data_Path = Path("design.cam");
    DS.Model_Name = "design";
    const std::string target = Path("all.txt");
    ASSERT_TRUE(Shown(Export_All_Data(target)));
    EXPECT_EQ(DS.Data_Path, Path("design.cam"));
    EXPECT_EQ(DS.Model_Name, "design");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "All calculated data for this cam has been written to " +
                                       target +
                                       "\rThis tab-delimited file can be opened in any "
                                       "spreadsheet program");
    EXPECT_EQ(Text_Of(target).substr(0, 6 + target.size()), "File: " + target);

    ASSERT_TRUE(Shown(Export_Profile(Path("p.pts"), 3)));
    ASSERT_TRUE(Shown(Export_SVA(Path("s.sva"))));
    EXPECT_EQ(Port->Boxes.back().Text,
              "The s, v, a data for this cam has been written to " + Path("s.sva"));
    EXPECT_EQ(DS.Model_Name, "design");

    // A value that cannot be written: reported, the earlier file stays, no completion message.
    Port->Boxes.clear();
    DS.Cam_Data(5, 0) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(Shown(Export_All_Data(target)));
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_NE(Port->Boxes[0].Text.find("has occurred in Export_All_to_File"), std::string::npos);
    EXPECT_EQ(Text_Of(target).substr(0, 6 + target.size()), "File: " + target);
}

} // namespace
