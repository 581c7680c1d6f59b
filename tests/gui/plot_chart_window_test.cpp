// The chart plot windows: what activation draws, the background, grid and style boxes, the colour
// options, the Fourier labels, the size frame, Print answered No, and Back to the selection.
#include "plot_gui_fixture.h"

#include "platform/graph_widget.h"
#include "plots/graph_renderer.h"
#include "plots/recording_canvas.h"
#include "plots/screens/cam_data_frames.h"
#include "plots/screens/chart_plot_window.h"
#include "shell/screen_table.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace velmora;

class Plot_Chart_Window_Test : public Plot_Gui_Fixture {
protected:
    void SetUp() override {
        Plot_Gui_Fixture::SetUp();
        Fill_Sine(1.0f);
        DS.Num_Sets = 4;
        DS.Plot_Window_Kind = 4;
    }
};

TEST_F(Plot_Chart_Window_Test, Four_Charts_Show_One_Column_Each_And_Take_The_Options) {
    Chart_Plot_Window w(3);
    CamPlotsubs_PlotSetup(w.Model, 4, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    w.show();
    ASSERT_EQ(w.grf_Plot.size(), 4u);
    // S = 10 sin, V = 10 cos, A = -10 sin, J = -10 cos, at 90 degrees (point 91).
    const float at_90[] = {10, 0, -10, 0};
    for (int c = 0; c < 4; ++c) {
        const Graph& g = w.Model.grf_Plot[static_cast<size_t>(c)];
        EXPECT_EQ(g.NumPoints(), 361);
        EXPECT_NEAR(g.Sets[0].Data[90], at_90[c], 1e-5) << c;
        EXPECT_EQ(g.Sets[0].Labels[90], "90");
        EXPECT_EQ(g.Background, 1); // blue when created
        EXPECT_FALSE(g.Y_Limits);   // these charts scale to their own curves
        EXPECT_EQ(&w.grf_Plot[static_cast<size_t>(c)]->Model(), &g);
    }
    EXPECT_FALSE(w.Frames->Fra_Camsize->isVisible()); // not sized

    w.opt_Back[2]->click();
    for (const Graph& g : w.Model.grf_Plot) EXPECT_EQ(g.Background, 7);
    w.chk_HGrid->click();
    w.chk_VGrid->click();
    for (const Graph& g : w.Model.grf_Plot) EXPECT_EQ(g.GridStyle, 3);
    struct Case {
        bool Line, Sticks;
        int Style;
    };
    for (const Case c :
         {Case{true, true, 6}, Case{false, true, 2}, Case{false, false, 0}, Case{true, false, 4}}) {
        if (w.chk_Line->isChecked() != c.Line) w.chk_Line->click();
        if (w.chk_Sticks->isChecked() != c.Sticks) w.chk_Sticks->click();
        for (const Graph& g : w.Model.grf_Plot) EXPECT_EQ(g.GraphStyle, c.Style);
    }
    // Grey curves: black sets, white text box.
    w.opt_Color[1]->click();
    EXPECT_FALSE(DS.Color_Plots);
    EXPECT_EQ(w.Text1->palette().color(QPalette::Base), QColor(Qt::white));
    w.opt_Color[0]->click();
    EXPECT_EQ(w.Text1->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_TRUE(Port->Boxes.empty());
    w.grab().save(Picture_Path("frm_Plot3.png"));
}

// Charts one above the other read against each other: whatever the width of their numbers or
// legends, each has its plot area between the same left and right pixels.
TEST_F(Plot_Chart_Window_Test, Stacked_Charts_Share_Their_Plot_Edges) {
    for (int i = 0; i <= DS.Num_Points; ++i) DS.Cam_Data(3, i) *= 100000; // wide numbers
    Chart_Plot_Window w(3);
    CamPlotsubs_PlotSetup(w.Model, 4, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    w.show();
    auto edges = [](const Graph& g) {
        Recording_Canvas pic(600, 160);
        Render_Graph(g, pic);
        for (const Primitive& p : pic.Of(Prim_Kind::Box, 0)) return std::pair{p.X1, p.X2};
        ADD_FAILURE() << "no plot frame";
        return std::pair{0.0, 0.0};
    };
    const auto first = edges(w.Model.grf_Plot[0]);
    EXPECT_GT(first.second - first.first, 400);
    for (size_t c = 1; c < 4; ++c) {
        EXPECT_DOUBLE_EQ(edges(w.Model.grf_Plot[c]).first, first.first) << c;
        EXPECT_DOUBLE_EQ(edges(w.Model.grf_Plot[c]).second, first.second) << c;
    }
    // Alone, the chart with the wide numbers would start further right than the others.
    Graph alone = w.Model.grf_Plot[0];
    alone.Stacked_With.clear();
    EXPECT_LT(edges(alone).first, first.first);
}

TEST_F(Plot_Chart_Window_Test, Fourier_Mode_Renames_The_Styles_And_Draws_Sticks) {
    DS.FFT_Mode = true;
    DS.Num_Harmonics = 15;
    DS.Plot_Window_Kind = 2;
    Chart_Plot_Window w(2);
    CamPlotsubs_PlotSetup(w.Model, 2, 0, 15);
    w.show();
    EXPECT_EQ(w.chk_Line->text(), "Envelope");
    EXPECT_EQ(w.chk_Sticks->text(), "Lines");
    EXPECT_FALSE(w.chk_Line->isChecked());
    EXPECT_TRUE(w.chk_Sticks->isChecked());
    EXPECT_EQ(w.Model.grf_Plot[0].GraphStyle, 2);
    EXPECT_EQ(w.Model.grf_Plot[0].NumPoints(), 16);
}

TEST_F(Plot_Chart_Window_Test, Size_Frame_Print_And_Back) {
    DS.Num_Sets = 2;
    DS.Plot_Window_Kind = 1;
    Chart_Plot_Window w(1);
    int backs = 0;
    w.On_Back = [&] { ++backs; };
    CamPlotsubs_PlotSetup(w.Model, 1, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    DS.Sized = true;
    w.show();
    EXPECT_TRUE(w.Frames->Fra_Camsize->isVisible());
    EXPECT_EQ(w.Model.grf_Plot[0].NumSets(), 2);
    EXPECT_NEAR(w.Model.grf_Plot[0].Sets[1].Data[180], -10, 1e-5); // V = 10 cos at 180
    Port->Answers = {vbNo};
    w.cmd_PlotPrint->click();
    ASSERT_EQ(Port->Boxes.size(), 1u); // the question only
    ASSERT_NE(w.cmd_Back, nullptr);
    w.cmd_Back->click();
    EXPECT_EQ(backs, 1);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(Plot_Chart_Window_Test, Home_Screen_Opens_The_Built_Plot_And_Print_Screens) {
    for (const char* name : {"frm_PlotType", "frm_PrintSelect"}) {
        QDialog* d = Built_Screen(name);
        ASSERT_NE(d, nullptr) << name;
        EXPECT_EQ(d->objectName().toStdString(), name);
    }
}
