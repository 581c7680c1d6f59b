// The screens on the largest design (20 segments at 0.125 degree), offscreen at 1280x1024: a
// screen opened from nothing, a frame of Draw Cam (the cam turned one table point, the follower
// moved, the picture repainted), a four-chart plot window redrawn, and an edit of one segment
// recomputed through the dynamics with the Size Cam picture repainted. Each product figure stands
// beside a plain Qt reference of the same visible work in the same run: a dialog of the same size
// shown and painted, a QPainter drawing the same outline and curves on a widget of the same size,
// and for the edit the plain chain (plain_chain.h) before that outline. Peak memory is read after
// 10 and after 1,000 animation steps.
#include "../bench_ratio.h"
#include "../chain_design.h"
#include "../plain_chain.h"

#include "dynamics/screens/frm_dynamics.h"
#include "platform/canvas_widget.h"
#include "platform/screen_instances.h"
#include "plots/chart_plots.h"
#include "plots/screens/chart_plot_window.h"
#include "sizing/cam_drawing.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"
#include "state/columns.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>

using namespace velmora;

namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

const QSize Frame_Size(1280, 1024);

// The largest design computed through sizing and dynamics, with the size-cam boxes holding its
// follower, so a screen that sizes the cam again from its boxes finds the same cam.
bool Largest_Design() {
    bench::Chain_Design(0.125f);
    Size_Cam_Input& in = DS.SizeCam;
    in.txt_Prime = "3.0", in.txt_follower = "0.25", in.txt_Offset = "0.3", in.txt_Cutter = "0.5";
    in.txt_ShiftAng = "30.0";
    in.opt_Rotate = 1;
    in.opt_Foltype = 0, in.opt_Folmotion = 0, in.opt_Camtype = 0;
    DS.Calculated = true;
    bench::Product_Chain();
    return DS.Sized && DS.Dynamicflag;
}

// Everything the screens made is dropped, so the next opening builds its screen again.
void Drop_Screens() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    Forget_All_Screens();
    QApplication::processEvents();
}

long Peak_Memory_Kb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void Show_At_Frame_Size(QWidget& w) {
    w.resize(Frame_Size);
    w.show();
    QApplication::processEvents();
}

// The plain side of a frame: a widget of the picture's size that paints the cam outline through
// the same table points, the hub and the follower, from bare arrays.
class Plain_Cam_Widget : public QWidget {
public:
    std::vector<QPointF> Outline;
    QPointF Follower;
    double Scale = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.translate(width() / 2.0, height() / 2.0);
        p.scale(Scale, Scale);
        p.setPen(QPen(Qt::blue, 0));
        p.drawPolyline(Outline.data(), static_cast<int>(Outline.size()));
        p.setPen(QPen(Qt::magenta, 0));
        p.drawEllipse(QPointF(0, 0), 0.3, 0.3);
        p.setPen(QPen(Qt::red, 0));
        p.drawEllipse(Follower, bench::Roller, bench::Roller);
        p.drawLine(Follower, Follower + QPointF(5, 0));
    }
};

// Turns the plain outline to the cam angle of point index, every step-th point as the product's.
void Plain_Frame(Plain_Cam_Widget& w, int index, int step) {
    const double a = DS.Cam_Data(Col_Cam_Angle, index) * Deg_To_Rad * bench::Rot;
    const double c = std::cos(a), s = std::sin(a);
    w.Outline.clear();
    for (int i = 0; i <= DS.Num_Points; i += step) {
        const double x = DS.Cam_Data(Col_X_Surface, i), y = DS.Cam_Data(Col_Y_Surface, i);
        w.Outline.emplace_back(x * c - y * s, -(x * s + y * c));
    }
    w.Follower = QPointF(DS.Cam_Data(Col_X_coord, 0) + DS.Cam_Data(Col_Displacement, index),
                         -DS.Cam_Data(Col_Y_coord, 0));
    w.repaint();
}

void Open_Screen(benchmark::State& state, const std::function<QWidget&()>& open) {
    App();
    Scoped_Scripted_Ui port;
    if (!Largest_Design()) {
        state.SkipWithError("the largest design did not size");
        return;
    }
    QDialog* plain = nullptr;
    bench::Product_Against_Plain(
        state,
        [&] {
            Drop_Screens();
            Show_At_Frame_Size(open());
        },
        [&] {
            delete plain;
            plain = new QDialog;
            Show_At_Frame_Size(*plain);
        });
    delete plain;
    Drop_Screens();
}

void Open_Screen_Draw_Cam(benchmark::State& state) {
    Open_Screen(state, []() -> QWidget& { return Animate_Screen(); });
}
void Open_Screen_Size_Cam(benchmark::State& state) {
    Open_Screen(state, []() -> QWidget& { return SizeCam_Screen(); });
}
void Open_Screen_Dynamics(benchmark::State& state) {
    Open_Screen(state, []() -> QWidget& { return Dynamics_Screen(); });
}

// The four-chart window on the motion of the largest design: opened, and redrawn.
struct Four_Charts {
    Chart_Plot_Window Window{3};
    Four_Charts() {
        DS.Num_Sets = 4;
        DS.Plot_Window_Kind = 4;
        DS.Plot_Slot_Codes = {0, 1, 2, 3, 4};
        DS.Plot_Var_Index = {0, 0, 1, 2, 3};
        DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = static_cast<float>(DS.Num_Points);
        CamPlotsubs_PlotSetup(Window.Model, 4, DS.Plot_Start_Angle, DS.Plot_End_Angle);
        Show_At_Frame_Size(Window);
    }
};

// The plain side of a chart window: four curves of all the points, each on a quarter of a
// widget of the window's size, with a frame and a grid of ten lines.
class Plain_Charts_Widget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const int n = DS.Num_Points;
        std::vector<QPointF> curve(static_cast<size_t>(n) + 1);
        for (int c = 0; c < 4; ++c) {
            const QRectF box(20, 20 + c * height() / 4.0, width() - 40, height() / 4.0 - 40);
            p.setPen(Qt::black);
            p.drawRect(box);
            for (int g = 1; g < 10; ++g)
                p.drawLine(QPointF(box.left() + g * box.width() / 10, box.top()),
                           QPointF(box.left() + g * box.width() / 10, box.bottom()));
            const auto col = DS.Cam_Data.Run(c + 1, 0, n);
            float lo = col[0], hi = col[0];
            for (int i = 0; i <= n; ++i) lo = std::min(lo, col[i]), hi = std::max(hi, col[i]);
            const double sy = hi > lo ? box.height() / (hi - lo) : 1;
            for (int i = 0; i <= n; ++i)
                curve[static_cast<size_t>(i)] = {box.left() + i * box.width() / n,
                                                 box.bottom() - (col[i] - lo) * sy};
            p.setPen(Qt::blue);
            p.drawPolyline(curve.data(), n + 1);
            p.drawText(box.topLeft() + QPointF(4, 14), QString::number(hi));
        }
    }
};

void Open_Screen_Plot_Window(benchmark::State& state) {
    App();
    Scoped_Scripted_Ui port;
    if (!Largest_Design()) {
        state.SkipWithError("the largest design did not size");
        return;
    }
    bench::Product_Against_Plain(
        state, [] { Four_Charts charts; },
        [] {
            Plain_Charts_Widget plain;
            Show_At_Frame_Size(plain);
        });
}

void Plot_Window_Redraw(benchmark::State& state) {
    App();
    Scoped_Scripted_Ui port;
    if (!Largest_Design()) {
        state.SkipWithError("the largest design did not size");
        return;
    }
    Four_Charts charts;
    Plain_Charts_Widget plain;
    Show_At_Frame_Size(plain);
    bench::Product_Against_Plain(
        state,
        [&] {
            charts.Window.Draw();
            charts.Window.repaint();
        },
        [&] { plain.repaint(); });
}

struct Draw_Cam_Shown {
    frm_Animate& Screen = Animate_Screen();
    Plain_Cam_Widget Plain;
    Draw_Cam_Shown() {
        Show_At_Frame_Size(Screen);
        Plain.resize(Screen.pct_Cam->size());
        Plain.Scale = Screen.pct_Cam->height() / (3.0 * DS.Draw_Radius);
        Plain.show();
        QApplication::processEvents();
    }
    // One Step press: the cam turned to the next table point and the screen repainted.
    void Step(int& index) {
        Screen.hsc_step_Scroll(index);
        QApplication::processEvents();
        index = index % DS.Num_Points + 1;
    }
};

void Draw_Cam_Frame(benchmark::State& state) {
    App();
    Scoped_Scripted_Ui port;
    if (!Largest_Design()) {
        state.SkipWithError("the largest design did not size");
        return;
    }
    {
        Draw_Cam_Shown shown;
        int index = 1, plain_index = 1;
        const int step = Frame_Step(5);
        bench::Product_Against_Plain(
            state, [&] { shown.Step(index); },
            [&] {
                Plain_Frame(shown.Plain, plain_index, step);
                plain_index = plain_index % DS.Num_Points + 1;
            });
    }
    Drop_Screens();
}

// Peak memory of the process after 10 steps and after 1,000 (the same screen, going round).
void Draw_Cam_Memory(benchmark::State& state) {
    App();
    Scoped_Scripted_Ui port;
    if (!Largest_Design()) {
        state.SkipWithError("the largest design did not size");
        return;
    }
    long after_10 = 0, after_1000 = 0;
    for (auto _ : state) {
        Draw_Cam_Shown shown;
        int index = 1;
        for (int i = 0; i < 10; ++i) shown.Step(index);
        after_10 = Peak_Memory_Kb();
        for (int i = 10; i < 1000; ++i) shown.Step(index);
        after_1000 = Peak_Memory_Kb();
    }
    Drop_Screens();
    state.counters["peak_kb_after_10"] = static_cast<double>(after_10);
    state.counters["peak_kb_after_1000"] = static_cast<double>(after_1000);
    state.counters["growth_kb"] = static_cast<double>(after_1000 - after_10);
}

// One segment's Beta edited (the next segment takes up the difference, so the program still
// makes one cycle), the chain recomputed through the dynamics and the Size Cam picture repainted.
void Edit_To_Redraw(benchmark::State& state) {
    App();
    Scoped_Scripted_Ui port;
    if (!Largest_Design()) {
        state.SkipWithError("the largest design did not size");
        return;
    }
    {
        frm_SizeCam& screen = SizeCam_Screen();
        Show_At_Frame_Size(screen);
        Plain_Cam_Widget plain;
        plain.resize(screen.pct_Cam->size());
        plain.Scale = screen.pct_Cam->height() / (3.0 * DS.Draw_Radius);
        plain.show();
        bench::Plain_Table plain_table(DS.Num_Points);
        std::vector<double> plain_torque(static_cast<size_t>(DS.Num_Points) + 1);
        bool wide = false;
        const auto edit = [&] {
            wide = !wide;
            const float b1 = wide ? 18.5f : 18.0f, b2 = 36.0f - b1;
            DS.Beta_Deg[1] = b1, DS.Beta_Deg[2] = b2;
            DS.Beta_Rad[1] = static_cast<float>(b1 / 57.29577950560105);
            DS.Beta_Rad[2] = static_cast<float>(b2 / 57.29577950560105);
            Segment_Start_Angles();
        };
        bench::Product_Against_Plain(
            state,
            [&] {
                edit();
                bench::Product_Chain();
                screen.Draw_Cam();
                screen.pct_Cam->repaint();
            },
            [&] {
                bench::Plain_Chain(plain_table, 0.125f, DS.Num_Points, plain_torque);
                Plain_Frame(plain, 0, 1);
            });
        if (!DS.Sized || !DS.Dynamicflag) state.SkipWithError("the edited design did not size");
    }
    Drop_Screens();
}

} // namespace

BENCHMARK(Open_Screen_Draw_Cam)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(Open_Screen_Size_Cam)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(Open_Screen_Dynamics)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(Open_Screen_Plot_Window)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(Plot_Window_Redraw)->Unit(benchmark::kMillisecond)->Iterations(21);
BENCHMARK(Draw_Cam_Frame)->Unit(benchmark::kMillisecond)->Iterations(61);
BENCHMARK(Edit_To_Redraw)->Unit(benchmark::kMillisecond)->Iterations(31);
BENCHMARK(Draw_Cam_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);
