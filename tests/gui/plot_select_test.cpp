// The plot type and plot selection screens on the single-dwell example: layouts, presets, the
// mix-and-match chain with its refusals, the segment range, and the chart window each one opens
// with the right columns of the results table.
#include "plot_select_fixture.h"

#include "plots/screens/chart_plot_window.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/picture_plot_window.h"
#include "plots/screens/plot_select_screen.h"
#include "state/design_state.h"
#include "state/plot_tables.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>

using namespace velmora;

namespace {

// Checks every step-th point of a chart set against a column of the results table, from row
// first; also the x label of each point (the cam angle).
void Expect_Column(const Graph_Set& set, int column, int first, int rows, int step = 1) {
    ASSERT_GE(static_cast<int>(set.Data.size()), rows);
    for (int k = 0; k < rows; k += step) {
        const int r = first + k;
        EXPECT_EQ(set.Data[static_cast<size_t>(k)], DS.Cam_Data(column, r)) << "row " << r;
        EXPECT_EQ(std::stod(set.Labels[static_cast<size_t>(k)]), DS.Cam_Data(0, r)) << "row " << r;
    }
}

const char* const Gap_Text =
    "Something is wrong. \r\n\r\nYou are missing a plot selection.\r\n\r\n"
    "Please leave no gaps between selections. \r\nTwo functions should use Plots 1 and 2. \r\n"
    "Three functions should use Plots 1, 2, and 3.";

std::string Label_Of(const QComboBox* box) {
    return box->currentText().toStdString();
}

} // namespace

class Plot_Select_Test : public Plot_Select_Fixture {};

TEST_F(Plot_Select_Test, Plot_Type_Opens_The_Selection_Screen_Of_The_Layout) {
    frm_PlotType type;
    type.show();
    // The four-window layout is preselected; a layout left by the Fourier screen is replaced.
    DS.Plot_Style = 5;
    type.cmd_PickPlotDone->click();
    EXPECT_EQ(DS.Plot_Style, 3);
    EXPECT_FALSE(type.isVisible());
    // A double click on a sketch selects its layout and goes on at once.
    struct Case {
        int Picture, Style;
        const char* Screen;
    };
    for (const Case c : {Case{7, 1, "frm_PlotSelect1"}, Case{2, 2, "frm_PlotSelect2"},
                         Case{8, 4, "frm_PlotSelect4"}, Case{5, 3, "frm_PlotSelect3"}}) {
        type.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&type));
        QTest::mouseDClick(type.Picture[static_cast<size_t>(c.Picture)], Qt::LeftButton);
        EXPECT_EQ(DS.Plot_Style, c.Style) << c.Picture;
        EXPECT_EQ(Opened.back(), c.Screen);
    }
    EXPECT_EQ(Opened.front(), "frm_PlotSelect3");
    // A single click only selects, and the choice survives Back.
    type.show();
    QTest::mouseClick(type.Picture[1], Qt::LeftButton);
    EXPECT_TRUE(type.opt_PickPlot[1]->isChecked());
    type.cmd_CancelPickPlot->click();
    EXPECT_FALSE(type.isVisible());
    type.show();
    EXPECT_TRUE(type.opt_PickPlot[1]->isChecked());
}

TEST_F(Plot_Select_Test, Mix_And_Match_On_One_Chart_Plots_The_Chosen_Columns) {
    Plot_Select_Screen s(1);
    s.show();
    s.opt_PrintSet[1]->click();
    // Only function 1 is open; the others are off.
    EXPECT_TRUE(s.cmb_Var[1]->isEnabled());
    EXPECT_FALSE(s.cmb_Var[2]->isEnabled());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(Items(s.cmb_Var[1]).front(), "Displcmnt");

    Pick(s.cmb_Var[1], "Velocity");
    EXPECT_EQ(Label(s, 0), "Velocity");
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_TRUE(s.cmb_Var[2]->isEnabled()); // function 2 switched on
    EXPECT_EQ(s.fra_Function[2]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_FALSE(s.cmd_On[2]->isEnabled());
    Pick(s.cmb_Var[2], "Accel");
    EXPECT_EQ(Label(s, 1), "Accel");
    EXPECT_EQ(DS.Num_Sets, 2);
    EXPECT_EQ(DS.Plot_Slot_Codes[1], 2);
    EXPECT_EQ(DS.Plot_Slot_Codes[2], 3);

    s.cmd_Done->click();
    ASSERT_EQ(Opened, std::vector<std::string>{"frm_Plot1"});
    EXPECT_FALSE(s.isVisible());
    const Graph& g = Plot_Window(1).Model.grf_Plot[0];
    ASSERT_EQ(g.NumSets(), 2);
    EXPECT_EQ(g.NumPoints(), DS.Num_Points + 1);
    Expect_Column(g.Sets[0], 2, 0, DS.Num_Points + 1, 30);
    Expect_Column(g.Sets[1], 3, 0, DS.Num_Points + 1, 30);
    // The dwell after the fall holds still: no velocity, no acceleration.
    const int r = static_cast<int>(270 / DS.Deltatheta);
    EXPECT_EQ(g.Sets[0].Data[static_cast<size_t>(r)], 0.0f);
    EXPECT_EQ(g.Sets[1].Data[static_cast<size_t>(r)], 0.0f);
    EXPECT_EQ(g.Sets[0].Legend, Unit_Title(DS.Plot_Symbols[1], DS.Unit_Labels[2]));
    EXPECT_EQ(g.Sets[0].Color, 9); // light blue, then light red
    EXPECT_EQ(g.Sets[1].Color, 12);
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Plot_Select_Test, A_Gap_Between_Plot_Labels_Is_Refused) {
    Plot_Select_Screen s(1);
    s.show();
    s.opt_PrintSet[1]->click();
    Pick(s.cmb_Var[1], "Displcmnt");
    Pick(s.cmb_Var[2], "Velocity");
    Pick(s.cmb_Var[3], "Accel");
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    EXPECT_EQ(DS.Num_Sets, 3);
    s.cmd_Clear[2]->click(); // function 2 off, function 3 still filled
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, Gap_Text);
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbExclamation);
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    EXPECT_EQ(Label(s, 1), "");
    EXPECT_EQ(s.fra_Function[2]->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    EXPECT_TRUE(s.cmd_On[2]->isEnabled());
    // Closing the gap from the end: function 3 off leaves one unbroken selection.
    s.cmd_Clear[3]->click();
    EXPECT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(DS.Num_Sets, 1);
}

TEST_F(Plot_Select_Test, Four_Window_Preset_Opens_Charts_Or_Pictures_By_Plot_Style) {
    Plot_Select_Screen s(3);
    s.show();
    EXPECT_TRUE(s.cmb_Preset->isEnabled());
    EXPECT_FALSE(s.fra_Function[1]->isEnabled());
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    Pick(s.cmb_Preset, "Displacement, Velocity, Acceleration, Jerk");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Label(s, i), DS.Plot_Names[static_cast<size_t>(i + 1)]) << i;
    EXPECT_TRUE(s.cmd_Done->isEnabled());

    s.opt_Plotstyle[1]->click(); // annotated: the chart window
    EXPECT_EQ(DS.Plot_Style_Option, 2);
    s.cmd_Done->click();
    ASSERT_EQ(Opened.back(), "frm_Plot3");
    Chart_Plot_Window& w = Plot_Window(3);
    for (int c = 0; c < 4; ++c) {
        const Graph& g = w.Model.grf_Plot[static_cast<size_t>(c)];
        EXPECT_EQ(g.LeftTitle,
                  Unit_Title(DS.Plot_Headings[static_cast<size_t>(c)], Column_Unit(c + 1)));
        Expect_Column(g.Sets[0], c + 1, 0, DS.Num_Points + 1, 45);
    }

    s.show();
    Pick(s.cmb_Preset, "Displacement, Velocity, Acceleration, Jerk");
    s.opt_Plotstyle[0]->click(); // aligned: the picture window
    s.cmd_Done->click();
    EXPECT_EQ(Opened.back(), "frm_MyPlot3");
    EXPECT_EQ(DS.Plot_Style_Option, 1);
}

// A double-click on a choice is the choice and Next: on the preset's text, and in the open list
// of a function box once that choice fills the last empty slot; before that it only chooses.
TEST_F(Plot_Select_Test, A_Double_Click_On_A_Choice_Goes_On_As_Next) {
    Plot_Select_Screen s(3);
    s.show();
    s.opt_Plotstyle[1]->click();
    Pick(s.cmb_Preset, "Displacement, Velocity, Acceleration, Jerk");
    Opened.clear();
    QTest::mouseDClick(s.cmb_Preset->lineEdit(), Qt::LeftButton);
    EXPECT_EQ(Opened, std::vector<std::string>{"frm_Plot3"});

    s.show();
    s.opt_PrintSet[1]->click();
    for (int k = 1; k <= 4; ++k) s.cmd_Clear[k]->click();
    Opened.clear();
    auto double_click_entry = [](QComboBox* box, int k) {
        const QString entry = QString::fromStdString(DS.Plot_Names[static_cast<size_t>(k)]);
        box->showPopup();
        QAbstractItemView* list = box->view();
        const QModelIndex at = list->model()->index(box->findText(entry), 0);
        ASSERT_TRUE(at.isValid()) << k;
        list->scrollTo(at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(at).center());
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(Label_Of(box), entry.toStdString()) << k;
    };
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        double_click_entry(s.cmb_Var[static_cast<size_t>(k)], k);
        EXPECT_EQ(Label(s, k - 1), DS.Plot_Names[static_cast<size_t>(k)]);
        EXPECT_EQ(Opened.size(), k == 4 ? 1u : 0u);
    }
    ASSERT_FALSE(Opened.empty());
    EXPECT_EQ(Opened.back(), "frm_Plot3");
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Plot_Select_Test, Two_Windows_Need_Both_Functions_And_Take_The_Segment_Range) {
    Plot_Select_Screen s(2);
    s.show();
    s.opt_PrintSet[1]->click();
    Pick(s.cmb_Var[1], "Displcmnt");
    EXPECT_FALSE(s.cmd_Done->isEnabled()); // the second slot is empty: no message
    Pick(s.cmb_Var[2], "Jerk *E3" == DS.Plot_Names[4] ? "Jerk *E3" : DS.Plot_Names[4]);
    EXPECT_TRUE(s.cmd_Done->isEnabled());
    s.cmd_Clear[1]->click();
    EXPECT_FALSE(s.cmd_Done->isEnabled());
    Pick(s.cmb_Var[1], "Displcmnt");
    EXPECT_TRUE(Port->Boxes.empty());

    // The second segment (the fall, 90 to 180 degrees).
    const std::vector<std::string> segments = Items(s.cmb_Segment);
    ASSERT_EQ(static_cast<int>(segments.size()), DS.Num_Segments + 1);
    EXPECT_EQ(segments[0], "All");
    s.cmb_Segment->setCurrentIndex(2);
    EXPECT_EQ(DS.Plot_Start_Angle, 90.0f);
    EXPECT_EQ(DS.Plot_End_Angle, 180 / DS.Deltatheta);
    s.opt_Plotstyle[1]->click();
    s.cmd_Done->click();
    ASSERT_EQ(Opened.back(), "frm_Plot2");
    const Graph& g = Plot_Window(2).Model.grf_Plot[0];
    const int rows = static_cast<int>(90 / DS.Deltatheta) + 1;
    EXPECT_EQ(g.NumPoints(), rows);
    Expect_Column(g.Sets[0], 1, static_cast<int>(90 / DS.Deltatheta), rows, 15);
    // The fall ends at the base: the last point is 0, the first the full lift.
    EXPECT_NEAR(g.Sets[0].Data[0], DS.Lift, 1e-5);
    EXPECT_NEAR(g.Sets[0].Data[static_cast<size_t>(rows - 1)], 0.0, 1e-5);
    // "All" again restores the whole cycle.
    s.show();
    s.cmb_Segment->setCurrentIndex(0);
    EXPECT_EQ(DS.Plot_Start_Angle, 0.0f);
    EXPECT_EQ(DS.Plot_End_Angle, static_cast<float>(DS.Num_Points));
}

TEST_F(Plot_Select_Test, Polar_Screen_Lists_The_Profiles_And_Plots_Their_Columns) {
    Plot_Select_Screen s(4);
    s.show();
    // Not polydyne: no preset.
    EXPECT_TRUE(Items(s.cmb_Preset).empty());
    EXPECT_EQ(Items(s.cmb_Var[1]),
              (std::vector<std::string>{DS.Plot_Names[54], DS.Plot_Names[55], DS.Plot_Names[56]}));
    s.opt_PrintSet[1]->click();
    Pick(s.cmb_Var[1], DS.Plot_Names[54]);
    Pick(s.cmb_Var[2], DS.Plot_Names[56]);
    EXPECT_EQ(DS.Num_Sets, 2);
    // Cam profile: radius and angle of the pitch point; versus the keyway: columns 34 and 35.
    EXPECT_EQ(DS.Plot_X_Codes[1], 11);
    EXPECT_EQ(DS.Plot_Y_Codes[1], 12);
    EXPECT_EQ(DS.Plot_X_Codes[2], 34);
    EXPECT_EQ(DS.Plot_Y_Codes[2], 35);
    for (int r = 0; r <= DS.Num_Points; ++r) // a recognisable profile to follow
        DS.Cam_Data(11, r) = 3 + r * 0.001f, DS.Cam_Data(12, r) = r * DS.Deltatheta,
                        DS.Cam_Data(34, r) = 4 + r * 0.002f,
                        DS.Cam_Data(35, r) = r * DS.Deltatheta + 10;
    s.cmd_Done->click();
    ASSERT_EQ(Opened.back(), "frm_Plot4");
    const Graph& g = Plot_Window(4).Model.grf_Plot[0];
    EXPECT_EQ(g.Kind, Polar_Graph);
    ASSERT_GE(g.NumSets(), 2);
    for (int r : {0, 100, DS.Num_Points}) {
        EXPECT_EQ(g.Sets[0].Data[static_cast<size_t>(r)], 3 + r * 0.001f);
        EXPECT_EQ(g.Sets[0].XPos[static_cast<size_t>(r)], r * DS.Deltatheta);
        EXPECT_EQ(g.Sets[1].Data[static_cast<size_t>(r)], 4 + r * 0.002f);
        EXPECT_EQ(g.Sets[1].XPos[static_cast<size_t>(r)], r * DS.Deltatheta + 10);
    }
}

TEST_F(Plot_Select_Test, Back_Returns_To_The_Plot_Type_Screen) {
    Plot_Select_Screen s(3);
    s.show();
    s.cmd_Back->click();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(PlotType_Screen().isVisible());
    PlotType_Screen().hide();
}
