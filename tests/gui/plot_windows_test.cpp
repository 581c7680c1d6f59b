// The picture plot windows opened offscreen on a computed motion: what they show, colour and
// grey modes, Back from the motion screen's segment plot, and the pictures saved for review.
#include "plot_gui_fixture.h"

#include "platform/canvas_widget.h"
#include "platform/graph_widget.h"
#include "platform/painter_canvas.h"
#include "platform/redraw_timer.h"
#include "plots/chart_plots.h"
#include "plots/picture_plots.h"
#include "plots/screens/picture_plot_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

using namespace velmora;

using Plot_Windows_Test = Plot_Gui_Fixture;

namespace {
// Pixels of red text, whose smoothed edges blend red into the white around it.
int Count_Reddish(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // The limits catch pixels that are more than about half red. Halfway to white gives
            // green and blue 128, which is too pale to count. Magenta fails on its blue of 255.
            n += qRed(p) > 180 && qGreen(p) < 120 && qBlue(p) < 120;
        }
    return n;
}
} // namespace

// The scale puts 10 pixels on each user unit both ways, so the line at y = 5 falls on pixel row
// 50. The box from y = 8 to 10 covers the top 20 rows; with y down it would sit at the bottom, and
// pixel (190, 5) would stay white.
TEST_F(Plot_Windows_Test, Painter_Surface_Maps_User_Coordinates_With_Y_Up) {
    QImage image(200, 100, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, and the last check needs untouched ones to be white.
    image.fill(Qt::white);
    {
        // The inner block destroys the canvas, and with it the painting, before the pixels are
        // read.
        Painter_Canvas c(&image);
        c.Scale(0, 10, 20, 0); // y up
        c.Line(0, 5, 20, 5, DS.RED);
        c.Box(15, 10, 20, 8, DS.BLUE, true);
    }
    EXPECT_EQ(image.pixel(100, 50) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(image.pixel(190, 5) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(image.pixel(10, 5) & 0xFFFFFF, 0xFFFFFFu);
}

TEST_F(Plot_Windows_Test, Two_And_Four_Plot_Windows_Show_The_Motion) {
    Fill_Sine(1.0f);
    frm_Myplot2 two;
    frm_MyPlot3 four;
    // A braced list in a range-for needs a single element type, hence the casts to the common
    // base.
    for (Picture_Plot_Window* w :
         {static_cast<Picture_Plot_Window*>(&two), static_cast<Picture_Plot_Window*>(&four)}) {
        w->show();
        // Lets the pending show and paint events run before the labels and the picture are read.
        QApplication::processEvents();
        const size_t n = w->pct_Plot.size();
        EXPECT_EQ(w->Model.pnl_LeftTitle[0], "Displcmnt");
        EXPECT_EQ(w->Model.pnl_Xmax[n - 1], "360.0");
        // The peak label shows the whole span of the curve: 10 sin runs from -10 to 10, which
        // gives 20.
        EXPECT_EQ(w->lbl_Peak[0]->text().toStdString(), "20.00");
        EXPECT_FALSE(w->Frames->Fra_Camsize->isVisible()); // not sized
        EXPECT_EQ(w->Frames->lbl_Left[2]->text().toStdString(), "All");
        const QImage plot = w->pct_Plot[0]->Image();
        EXPECT_GT(Count_Color(plot, qRgb(0, 0, 255)), 100) << w->objectName().toStdString();
        w->grab().save(Picture_Path(w->objectName() + ".png"));
        w->hide();
    }
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Plot_Windows_Test, Gray_Plots_Turn_Curves_Black_And_Back) {
    Fill_Sine(1.0f);
    frm_Myplot2 w;
    w.show();
    w.chk_Vertline->click();
    EXPECT_TRUE(DS.Plot_Vertlines);
    EXPECT_GT(Count_Color(w.pct_Plot[0]->Image(), qRgb(255, 0, 255)), 20); // magenta grid
    w.opt_Color[1]->click();
    EXPECT_FALSE(DS.Color_Plots);
    // Both counts must be exactly 0, so one curve or grid line left in colour fails the test.
    EXPECT_EQ(Count_Color(w.pct_Plot[0]->Image(), qRgb(0, 0, 255)), 0);
    EXPECT_EQ(Count_Color(w.pct_Plot[0]->Image(), qRgb(255, 0, 255)), 0);
    EXPECT_EQ(w.Text1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(Count_Reddish(w.pct_Plot[0]->Image()), 0); // black level numbers
    w.opt_Color[0]->click();
    EXPECT_TRUE(DS.Color_Plots);
    EXPECT_GT(Count_Color(w.pct_Plot[0]->Image(), qRgb(0, 0, 255)), 100);
    EXPECT_EQ(w.Text1->palette().color(QPalette::Base), QColor(255, 255, 0));
    EXPECT_GT(Count_Reddish(w.pct_Plot[0]->Image()), 10); // red level numbers
}

TEST_F(Plot_Windows_Test, Back_Is_Disabled_For_The_Segment_Plot) {
    Fill_Sine(1.0f);
    frm_MyPlot3 w;
    DS.Plot_Source = 1;
    w.show();
    // The window was built before Plot_Source was set, so the button must take its state when the
    // window is shown. The second show, with 0, proves that it is updated each time.
    EXPECT_FALSE(w.cmd_Back->isEnabled());
    w.hide();
    DS.Plot_Source = 0;
    w.show();
    EXPECT_TRUE(w.cmd_Back->isEnabled());
    // Print Form answered No: no printer dialog.
    Port->Answers = {vbNo};
    w.cmd_PlotPrint->click();
    EXPECT_EQ(Port->Boxes.size(), 1u);
    w.cmd_PlotDone->click();
    EXPECT_FALSE(w.isVisible());
}

// Not an assertion: the time of four stacked 2881-point plots into a 1600 x 1000 picture, printed
// for the notes on speed.
TEST_F(Plot_Windows_Test, Measure_Four_Stacked_Plots_Into_An_Image) {
    // 360 / 0.125 gives 2880 steps, so rows 0 to 2880 hold 2881 points.
    Fill_Sine(0.125f);
    QImage image(1600, 1000, QImage::Format_RGB32);
    std::vector<QImage> strips(4, QImage(1600, 250, QImage::Format_RGB32));
    std::vector<std::unique_ptr<Painter_Canvas>> canvases;
    Picture_Plot_Screen screen;
    for (auto& s : strips) {
        // Each canvas is given the address of its strip, so the vector of strips must not grow
        // from here on. The screen gets only raw pointers; canvases owns the objects and is
        // declared first, so it outlives the screen.
        canvases.push_back(std::make_unique<Painter_Canvas>(&s));
        screen.pct_Plot.push_back(canvases.back().get());
    }
    QElapsedTimer clock;
    // Starts far above any real time, so the first run replaces it. The best of five runs is the
    // one least disturbed by other work.
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        clock.start();
        Myplots_PlotSetup(screen, 4, 0, 2880);
        Show(Myplots_Plot(screen, 4, 0, 2880));
        // Painting on a strip has to be finished before the strip is itself drawn into the large
        // picture.
        for (auto& c : canvases) c->End();
        QPainter p(&image);
        // Strips are 250 rows high, so they start at 0, 250, 500 and 750 and fill all 1000 rows.
        for (int i = 0; i < 4; ++i) p.drawImage(0, 250 * i, strips[i]);
        p.end();
        best = std::min(best, clock.nsecsElapsed() / 1e6);
        // Reopens the ended canvases for the next run, after the time has been taken so that it
        // does not count.
        for (int i = 0; i < 4; ++i) canvases[i]->Restart(&strips[i]);
    }
    std::printf("[ measure ] four stacked plots of 2881 points, 1600x1000: %.2f ms\n", best);
    image.save(Picture_Path("four_plots_1600x1000.png"));
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Plot_Windows_Test, Chart_Widget_Draws_Its_Model) {
    Fill_Sine(1.0f);
    Graph_Widget chart;
    chart.resize(640, 400);
    Chart_Screen screen;
    screen.grf_Plot.assign(1, Graph());
    // Two sets take the first two slots filled by Fill_Sine, codes 1 and 2.
    DS.Num_Sets = 2;
    CamPlotsubs_PlotSetup(screen, 1, 0, 360);
    MultiPlot(screen);
    chart.Attach(screen.grf_Plot[0]);
    // The chart is never shown; Picture has to deliver the drawing without a visible window.
    const QImage picture = chart.Picture();
    EXPECT_GT(Count_Color(picture, qRgb(0, 0, 255)), 200); // set 1, light blue
    EXPECT_GT(Count_Color(picture, qRgb(255, 0, 0)), 200); // set 2, light red
    picture.save(Picture_Path("chart_multiplot.png"));
}

TEST_F(Plot_Windows_Test, Redraw_Timer_Runs_Its_Action_Once) {
    QObject screen;
    int runs = 0;
    // A requested delay of 0 still gives an interval of 250 ms, and the action must not run inside
    // the call itself.
    QTimer* timer = Start_Redraw_Timer(&screen, 0, [&] { ++runs; });
    EXPECT_EQ(timer->interval(), 250);
    EXPECT_EQ(runs, 0);
    // A repeating timer would fire at about 250 and 500 ms, so one run after 700 ms shows that it
    // stops by itself.
    QTest::qWait(700);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(timer->isActive());
    // Restarting replaces the action; the same timer serves the screen.
    int other = 0;
    EXPECT_EQ(Start_Redraw_Timer(&screen, 0, [&] { ++other; }), timer);
    QTest::qWait(400);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(other, 1);
}
