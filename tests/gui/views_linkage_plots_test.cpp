// The linkage screens and the plot windows are views of the design: a change made elsewhere while
// one is on view (a change of units, another screen's edit, results withdrawn) shows at once; a
// curve or linkage picture whose results were withdrawn is not left on view as if current; and
// showing one, Back, Print and Copy change nothing of the design.
#include "design/design_edits.h"
#include "input/frm_inputdata.h"
#include "link_fixture.h"
#include "linkage/screens/frm_linkplots.h"
#include "linkage/screens/frm_massprop.h"
#include "platform/data_grid.h"
#include "platform/graph_widget.h"
#include "plots/graph.h"
#include "plots/screens/cam_data_frames.h"
#include "plots/screens/chart_plot_window.h"
#include "plots/screens/frm_printdata.h"
#include "plots/screens/frm_printselect.h"
#include "plots/screens/picture_plot_window.h"
#include "plots/screens/plot_select_screen.h"
#include "print_fixture.h"
#include "shell_fixture.h"
#include "state/numeric.h"
#include "state/result_levels.h"
#include "state/text_codec.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <algorithm>
#include <string>

using namespace velmora;

namespace {

// Points of the chart's curves that have a value.
int Points_With_Values(const Graph& g) {
    int n = 0;
    for (const Graph_Set& set : g.Sets)
        n += static_cast<int>(std::count(set.Has_Data.begin(), set.Has_Data.end(), true));
    return n;
}

double Number_In(const QLineEdit* box) {
    return Val(box->text().toStdString());
}

// Another unit system, asked and confirmed as the home screen's Units menu does.
void Change_Units(frm_HomeScreen& home, Scripted_Ui& port) {
    const int other = DS.WhichUnit == 5 ? 1 : 5;
    port.Answers = {vbNo, vbOK};
    home.mnu_pick[other]->trigger();
    ASSERT_EQ(DS.WhichUnit, other);
    QApplication::processEvents();
}

} // namespace

// The linkage on view while the units change: its fields show the converted lengths, its unit
// labels the new unit; the linkage drawn in the old units goes, and so do the ways to its results
// until Calculate.
TEST_F(Link_Screens, Linkage_Screen_Shows_A_Unit_Change_While_On_View) {
    Open_Fourbar();
    Screen().cmd_Calc->click();
    QApplication::processEvents();
    ASSERT_FALSE(Rec.Of(Prim_Kind::Line).empty());
    ASSERT_TRUE(Screen().cmd_Plot->isEnabled());
    const double crank = Number_In(Screen().txt_Linkout[1]);
    const QString unit = Screen().lbl_Units[1]->text();
    Change_Units(Home(), *Port);
    EXPECT_NEAR(Number_In(Screen().txt_Linkout[1]), DS.Link_Params[2], 1e-3 * DS.Link_Params[2]);
    EXPECT_GT(std::fabs(Number_In(Screen().txt_Linkout[1]) - crank), 1e-3 * crank);
    EXPECT_NE(Screen().lbl_Units[1]->text(), unit);
    EXPECT_TRUE(Rec.Of(Prim_Kind::Line).empty());
    EXPECT_FALSE(Screen().cmd_Plot->isEnabled());
    EXPECT_FALSE(Screen().cmd_Step->isEnabled());
    Screen().cmd_Calc->click();
    EXPECT_FALSE(Rec.Of(Prim_Kind::Line).empty());
    EXPECT_TRUE(Screen().cmd_Plot->isEnabled());
}

// A saved linkage design: the linkage screen shown (it solves the linkage it shows), its
// plots and mass properties shown, printed, copied and left by Back change no level and keep the
// design saved.
TEST_F(Link_Screens, Showing_Printing_Copying_And_Back_Change_Nothing) {
    ASSERT_FALSE(Save_In_Docs("linkage.cam").empty());
    ASSERT_TRUE(Design_Is_Saved());
    const Level_Set held = Levels_Held();
    auto unchanged = [&](const char* step) {
        SCOPED_TRACE(step);
        QApplication::processEvents();
        EXPECT_EQ(Levels_Held(), held);
        EXPECT_TRUE(Design_Is_Saved());
    };
    Open_Fourbar();
    unchanged("linkage shown");
    QTemporaryDir dir;
    const Scoped_Print_To_Pdf to_pdf(dir.filePath("linkage.pdf"));
    Screen().cmd_Plot->click();
    frm_Linkplots& plots = Linkplots_Screen();
    ASSERT_TRUE(plots.isVisible());
    Port->Answers = {vbYes};
    Port->Printer_Answers = {true};
    plots.cmd_Print->click();
    unchanged("plots printed");
    plots.cmd_Cancel->click();
    unchanged("plots, Back");
    Screen().cmd_MassProp->click();
    frm_MassProp4& mass = MassProp4_Screen();
    ASSERT_TRUE(mass.isVisible());
    mass.cmd_Cancel->click();
    unchanged("mass properties, Back");
    Screen().cmd_Cancel->click();
    unchanged("linkage, Back");
    Linkage_Type_Screen().cmd_Cancel->click();
    unchanged("picker, Back");
}

// The linkage plots on view when another screen changes a link: the curves and their extremes
// of the old linkage go; the same linkage solved again brings them back.
TEST_F(Link_Screens, Linkage_Plots_Go_Empty_When_The_Linkage_Changes_Elsewhere) {
    Open_Fourbar();
    Screen().cmd_Calc->click();
    Screen().cmd_Plot->click();
    frm_Linkplots& plots = Linkplots_Screen();
    ASSERT_TRUE(plots.isVisible());
    QApplication::processEvents();
    const Graph& chart = plots.grf_Plot[4]->Model(); // the first of two charts
    ASSERT_GT(Points_With_Values(chart), 0);
    ASSERT_FALSE(plots.lbl_Max[0]->text().isEmpty());

    const float rocker = DS.Link_4;
    Edit_Linkage([] { DS.Link_4 *= 1.05f; });
    QApplication::processEvents();
    EXPECT_EQ(Points_With_Values(chart), 0);
    EXPECT_TRUE(plots.lbl_Max[0]->text().isEmpty());
    EXPECT_FALSE(plots.cmd_Print->isEnabled());

    Edit_Linkage([rocker] { DS.Link_4 = rocker; });
    plots.cmd_Cancel->click(); // back to the linkage, which solves it again
    Screen().cmd_Plot->click();
    QApplication::processEvents();
    EXPECT_GT(Points_With_Values(chart), 0);
    EXPECT_TRUE(plots.cmd_Print->isEnabled());
    plots.hide();
}

// The mass properties on view while the units change: the boxes show the converted lengths.
TEST_F(Link_Screens, Mass_Properties_Show_A_Unit_Change_While_On_View) {
    Open_Fourbar();
    Screen().cmd_MassProp->click();
    frm_MassProp4& mass = MassProp4_Screen();
    ASSERT_TRUE(mass.isVisible());
    QLineEdit* cg = mass.txt_DistCG[3];
    cg->setText("2");
    mass.cmd_Calc->click();
    ASSERT_FLOAT_EQ(DS.CG_of_link(3, 0), 2.0f);
    const QString unit = mass.lbl_DistUnit->text();
    Change_Units(Home(), *Port);
    EXPECT_NE(Number_In(cg), 2.0);
    EXPECT_NEAR(Number_In(cg), DS.CG_of_link(3, 0), 1e-3 * DS.CG_of_link(3, 0));
    EXPECT_NE(mass.lbl_DistUnit->text(), unit);
    mass.hide();
}

namespace {

class Plot_Views : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Home().Run_Example(0); // sized
        ASSERT_TRUE(DS.Sized);
    }
    void TearDown() override {
        for (int w = 1; w <= 4; ++w)
            if (Plot_Window_Made(w)) Plot_Window(w).hide();
        Shell::TearDown();
    }
    // The one-chart window of the variable named, chosen one by one on its selection screen.
    Chart_Plot_Window& Plot_Of(const char* variable) {
        Plot_Select_Screen& s = PlotSelect_Screen(1);
        s.show();
        s.opt_PrintSet[1]->click();
        Pick_Entry(s.cmb_Var[1], variable);
        s.cmd_Done->click();
        EXPECT_EQ(Opened.back(), "frm_Plot1");
        Chart_Plot_Window& w = Plot_Window(1);
        w.show(); // the modal show the fixture recorded
        QApplication::processEvents();
        return w;
    }
};

} // namespace

// A chart of the pressure angle on view when the sizing is withdrawn elsewhere: the chart goes
// empty rather than show the old cam's angles. A chart of the displacement follows a change of
// units with its new unit.
TEST_F(Plot_Views, A_Chart_Of_A_Withdrawn_Result_Goes_Empty) {
    Chart_Plot_Window& w = Plot_Of("Phi");
    const Graph& chart = w.Model.grf_Plot[0];
    ASSERT_GT(Points_With_Values(chart), 0);
    Edit_Follower_Sizing([] { DS.Prime_Rad *= 1.1f; });
    QApplication::processEvents();
    ASSERT_FALSE(DS.Sized);
    EXPECT_EQ(Points_With_Values(chart), 0);
    EXPECT_TRUE(chart.Sets[0].Legend.empty());
    EXPECT_TRUE(w.Frames->Fra_Camsize->isHidden());
    // Replot would draw the old angles again.
    EXPECT_FALSE(w.cmd_Replot->isEnabled());
}

TEST_F(Plot_Views, A_Chart_Of_A_Standing_Result_Follows_A_Unit_Change) {
    Chart_Plot_Window& w = Plot_Of("Displcmnt");
    const Graph& chart = w.Model.grf_Plot[0];
    ASSERT_GT(Points_With_Values(chart), 0);
    const std::string legend = chart.Sets[0].Legend;
    Change_Units(Home(), *Port);
    // The program is computed again in the new units: the chart shows its displacement.
    frm_InputData& input = Input_Data_Screen();
    input.show();
    input.cmd_CalcAll->click();
    input.hide();
    QApplication::processEvents();
    EXPECT_GT(Points_With_Values(chart), 0);
    EXPECT_NE(chart.Sets[0].Legend, legend);
}

// Shown, printed, copied and left by Back, the chart window changes nothing.
TEST_F(Plot_Views, Showing_Printing_Copying_And_Back_Change_Nothing) {
    ASSERT_FALSE(Save_In_Docs("plot.cam").empty());
    const Level_Set held = Levels_Held();
    Chart_Plot_Window& w = Plot_Of("Velocity");
    QTemporaryDir dir;
    const Scoped_Print_To_Pdf to_pdf(dir.filePath("plot.pdf"));
    Port->Answers = {vbYes};
    Port->Printer_Answers = {true};
    w.cmd_PlotPrint->click();
    w.cmd_Copy->click();
    w.cmd_Back->click();
    QApplication::processEvents();
    EXPECT_EQ(Levels_Held(), held);
    EXPECT_TRUE(Design_Is_Saved());
    PlotSelect_Screen(1).hide();
}

// The picture window, the printed table and the selection screen of a preset on the sized cam,
// each on view when the sizing is withdrawn elsewhere: no old pressure angles or radii stay on
// view as if current, and the selection no longer offers the preset.
TEST_F(Plot_Views, Pictures_Tables_And_Selections_Drop_A_Withdrawn_Result) {
    const std::string sized = "Press Angle, Velocity, Radius of Curvature, Acceleration";
    auto withdraw_sizing = [] {
        Edit_Follower_Sizing([] { DS.Prime_Rad *= 1.1f; });
        QApplication::processEvents();
        ASSERT_FALSE(DS.Sized);
    };
    {
        SCOPED_TRACE("picture window");
        Plot_Select_Screen& s = PlotSelect_Screen(3);
        s.show();
        Pick_Entry(s.cmb_Preset, QString::fromStdString(sized));
        s.opt_Plotstyle[0]->click(); // aligned: the picture window
        s.cmd_Done->click();
        ASSERT_EQ(Opened.back(), "frm_MyPlot3");
        frm_MyPlot3& w = MyPlot3_Screen();
        w.show();
        QApplication::processEvents();
        ASSERT_FALSE(w.lbl_Max[0]->text().isEmpty());
        withdraw_sizing();
        for (QLabel* l : w.lbl_Max) EXPECT_TRUE(l->text().isEmpty());
        EXPECT_FALSE(w.cmd_Replot->isEnabled());
        w.hide();
    }
    auto sized_again = [this] {
        Port->Answers = {vbNo, vbNo}; // not saved: no save
        Home().Run_Example(0);
        Port->Answers.clear();
        ASSERT_TRUE(DS.Sized);
    };
    sized_again();
    {
        SCOPED_TRACE("printed table");
        frm_PrintSelect& s = PrintSelect_Screen();
        s.show();
        Pick_Entry(s.cmb_Preset, QString::fromStdString(sized));
        s.cmd_Done->click();
        ASSERT_EQ(Opened.back(), "frm_PrintData");
        frm_PrintData& t = PrintData_Screen();
        t.show();
        QApplication::processEvents();
        ASSERT_FALSE(t.grd_Data->Text(3, 1).empty()); // the largest pressure angle
        withdraw_sizing();
        EXPECT_TRUE(t.grd_Data->Text(3, 1).empty());
        EXPECT_TRUE(t.grd_Data->Text(5, 2).empty());
        EXPECT_EQ(t.grd_Data->Text(0, 1), "Phi"); // the headings stay
        t.hide();
    }
    sized_again();
    {
        SCOPED_TRACE("selection");
        Plot_Select_Screen& s = PlotSelect_Screen(3);
        s.show();
        Pick_Entry(s.cmb_Preset, QString::fromStdString(sized));
        ASSERT_TRUE(s.cmd_Done->isEnabled());
        withdraw_sizing();
        EXPECT_TRUE(s.cmb_Preset->findText(QString::fromStdString(sized)) < 0);
        EXPECT_TRUE(s.cmb_Preset->currentText().isEmpty());
        EXPECT_FALSE(s.cmd_Done->isEnabled());
        s.hide();
    }
}
