// The linkage plots screen.
#include "linkage/screens/frm_linkplots.h"

#include "linkage/screens/frm_linkage.h"
#include "platform/graph_widget.h"
#include "platform/help_topics.h"
#include "platform/page_printer.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "plots/graph.h"
#include "plots/screens/plotted_results.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace velmora {

namespace {
// Draws two or four curves of the linkage's motion from the solved arrays in the design state. The
// option buttons record a function and a link for a plot, and Plot then reads them to build the
// titles, the values, the rows that have a value and the printed extremes before Load_Charts hands
// the points to the chart models. Plot_Count decides which charts and selectors are in use.
// Showing the screen runs Activate, which prepares the layout with Activating raised and then goes
// through Show_Curves, where the charts are drawn or emptied depending on whether the solve still
// matches its inputs.
constexpr int Design_H = 8950, Design_W = 11850;
const char* const Function_Captions[6] = {"",      "Displcmt",   "Velocity",
                                          "Accel", "Disp Ratio", "Veloc Ratio"};

// The output link of a slider kind, whose curves are a displacement rather than an angle.
bool Slider_Output(int j) {
    // A result of 0 means the linkage has no slider output. It is tested first because a plot
    // whose link is not chosen yet has j = 0, which would otherwise match.
    const int link = Slider_Output_Link(DS.Linkage_Type);
    return link != 0 && j == link;
}

// Larger figures get fewer decimals: 1500 gives 0, 250 gives 1, 25 gives 2 and 2.5 gives 3. The
// signed value is compared, so a negative argument gets 3.
int Decimals_For(float max) {
    if (max >= 1000) return 0;
    if (max >= 100) return 1;
    if (max >= 10) return 2;
    return 3;
}
} // namespace

std::pair<float, float> Link_Plot_Limits(float lo, float hi) {
    // 1.1 times each extreme, as the charts were given; a side of the curve that does not reach
    // zero gets a tenth of the curve's span instead, so the curve never touches the frame.
    const float span = hi - lo;
    // A flat curve has no span, so a tenth of its height is used, and 1 where it lies on zero. A
    // constant 4 gives 3.6 to 4.4 and a constant 0 gives -1 to 1, so the two limits stay apart and
    // the axis has a height.
    const float pad = span > 0 ? 0.1f * span : (std::fabs(hi) > 0 ? 0.1f * std::fabs(hi) : 1.0f);
    // With -2 to 5 both sides are scaled, giving -2.2 to 5.5. With 2 to 5 the pad is 0.3 and the
    // limits are 1.7 to 5.3. With 0 to 5 the top is 5.5, but the bottom takes the pad and becomes
    // -0.5, because 1.1 times zero would leave the curve on the frame.
    const float top = hi > 0 && lo <= 0 ? 1.1f * hi : hi + pad;
    const float bottom = lo < 0 && hi >= 0 ? 1.1f * lo : lo - pad;
    return {bottom, top};
}

float Link_Plot_Value(int f, int j, int p) {
    auto& s = DS;
    switch (f) {
    case 1:
        // The solved angle is offset by Theta1 and brought back within one turn: 350 and 30 add up
        // to 380 and plot as 20.
        return Modulo(s.Theta1 + s.Link_Angle(p, j), 360.0f);
    case 2:
        return s.Link_Omega(p, j);
    case 3:
        return s.Link_Alpha(p, j);
    case 4:
        // The two ratios belong to the linkage as a whole, so j plays no part in cases 4 and 5 and
        // the link option does not alter those curves.
        return s.Link_Ratio_1(p);
    case 5:
        return s.Link_Ratio_2(p);
    default:
        return 0;
    }
}

bool Link_Plot_Defined(int f, int p) {
    // The curves are made dimensionless over the cycle (peak 1): an input below a thousandth of
    // its peak is where single-precision rounding of output and input decides the ratio.
    constexpr float Least_Input = 1e-3f;
    // The magnitude is tested, so an input of -0.5 counts as defined while 0.0005 or -0.0005 does
    // not. The caller leaves such rows out of both the curve and its extremes.
    if (f == 4) return std::fabs(DS.Norm_Input_Pos(p)) >= Least_Input;
    if (f == 5) return std::fabs(DS.Norm_Input_Vel(p)) >= Least_Input;
    return true;
}

std::string Link_Plot_Title(int f, int j) {
    // The output link of a slider changes both the wording and the units in cases 1 to 3; the
    // ratios have no unit and ignore it.
    const bool slider = Slider_Output(j);
    // A slider's travel is a length; a link turns in degrees, at radians per second.
    const std::string length = DS.Unit_Labels[Col_Radius_Of_Curvature];
    const std::string link = std::to_string(j);
    switch (f) {
    case 1:
        return slider ? Unit_Title("Dsplcmt of Link " + link, length)
                      : Unit_Title("Angle of Link " + link, "deg");
    case 2:
        return slider ? Unit_Title("Veloc of Link " + link, length + "/sec")
                      : Unit_Title("Omega of Link " + link, "rad/sec");
    case 3:
        return slider ? Unit_Title("Accel of Link " + link, length + "/sec^2")
                      : Unit_Title("Alpha of Link " + link, "rad/sec^2");
    case 4:
        return "Dsplcmt Out / Dsplcmt In";
    case 5:
        return "Velocity Out / Velocity In";
    default:
        // An empty title tells loc_Plot_Label_Setup to keep the title the plot already has.
        return {};
    }
}

frm_Linkplots::frm_Linkplots(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Linkplots");
    setWindowTitle(QString::fromStdString(DS.Program_Title) + "Linkage Plots");
    auto* menu = new QMenuBar(this);
    mnu_Help = menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");
    auto* outer = new QVBoxLayout(this);
    outer->setMenuBar(menu);
    // Four sets of selectors stand one above the other with four plots: the screen's built
    // height holds them when the frames keep their options close.
    outer->setContentsMargins(9, 5, 9, 5);
    outer->setSpacing(4);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);

    // Selector groups and values, top to bottom in the order of plots 1, 3, 2, 4.
    auto* side = new QGridLayout;
    side->setVerticalSpacing(2);
    // Indexed by plot number, with entry 0 unused. Plot 2 goes to row 2 and plot 3 to row 1, so
    // with two plots showing, the selectors sit in rows 0 and 2, beside the charts that start
    // there.
    const int row_of_plot[5] = {0, 0, 2, 1, 3};
    auto close_up = [](QVBoxLayout* options) {
        options->setSpacing(0);
        options->setContentsMargins(9, 2, 9, 4);
    };
    // An option one text line high, with a little room between lines.
    auto line_high = [](QRadioButton* o) { o->setFixedHeight(o->fontMetrics().height() + 3); };
    // Plots count from 1 here, as in the arrays of selectors, functions and links, whose entry 0
    // stays unused. The charts and value labels count from 0.
    for (int k = 1; k <= 4; ++k) {
        fra_function[k] = new QGroupBox("Select Funct", this);
        fra_function[k]->setObjectName(QString("fra_function(%1)").arg(k));
        auto* fl = new QVBoxLayout(fra_function[k]);
        close_up(fl);
        for (int e = 1; e <= 5; ++e) {
            auto* o = new QRadioButton(Function_Captions[e], fra_function[k]);
            o->setObjectName(QString("opt_Function_%1(%2)").arg(k).arg(e));
            line_high(o);
            fl->addWidget(o);
            opt_Function[k][e] = o;
            // Choosing an option toggles two buttons, the old one off and the new one on. Ignoring
            // the first keeps it to one redraw per choice. The loop variables are captured by
            // value because the handler runs long after the loop has ended.
            connect(o, &QRadioButton::toggled, this, [this, k, e](bool on) {
                if (!on) return;
                Trap("opt_Function_" + std::to_string(k) + "_Click in frm_linkplots", [&] {
                    Plot_Function[k] = e;
                    Update_Screen();
                    if (!Activating) Plot();
                });
            });
        }
        fra_link[k] = new QGroupBox("Select Link", this);
        fra_link[k]->setObjectName(QString("fra_link(%1)").arg(k));
        auto* ll = new QVBoxLayout(fra_link[k]);
        close_up(ll);
        // The index is the link number itself, so the array has room for 7 entries and the first
        // two stay null. Code that walks opt_Link must begin at 2.
        for (int e = 2; e <= 6; ++e) {
            auto* o = new QRadioButton(QString("Link %1").arg(e), fra_link[k]);
            o->setObjectName(QString("opt_Link_%1(%2)").arg(k).arg(e));
            line_high(o);
            ll->addWidget(o);
            opt_Link[k][e] = o;
            connect(o, &QRadioButton::toggled, this, [this, k, e](bool on) {
                if (!on) return;
                Trap("opt_Link_" + std::to_string(k) + "_Click in frm_linkplots", [&] {
                    Plot_Link[k] = e;
                    if (!Activating) Plot();
                });
            });
        }
        auto* values = new QWidget(this);
        auto* vl = new QGridLayout(values);
        // The value labels are stored from 0, so plot k uses entry k - 1, both here and in Plot.
        const int i = k - 1;
        lbl_Max[i] = new QLabel(values);
        lbl_Min[i] = new QLabel(values);
        lbl_Peak[i] = new QLabel(values);
        const std::pair<QLabel*, const char*> rows[] = {
            {lbl_Max[i], "Max"}, {lbl_Min[i], "Min"}, {lbl_Peak[i], "P to P"}};
        int r = 0;
        for (const auto& [label, caption] : rows) {
            label->setObjectName(QString("lbl_%1(%2)")
                                     .arg(r == 0   ? "Max"
                                          : r == 1 ? "Min"
                                                   : "Peak")
                                     .arg(i));
            auto* c = new QLabel(caption, values);
            c->setBuddy(label);
            vl->addWidget(c, r, 0);
            vl->addWidget(label, r, 1);
            ++r;
        }
        Value_Group[i] = values;
        side->addWidget(fra_function[k], row_of_plot[k], 0);
        side->addWidget(fra_link[k], row_of_plot[k], 1);
        side->addWidget(values, row_of_plot[k], 2);
    }
    body->addLayout(side);

    pct_frame = new QWidget(this);
    pct_frame->setObjectName("pct_frame");
    // Without this the frame would not paint its own background, and the window colour set in
    // Apply_Colors would not show.
    pct_frame->setAutoFillBackground(true);
    auto* charts = new QGridLayout(pct_frame);
    // Charts 0 to 3 serve the four-plot view and 4 and 5 the two-plot view, in the same grid.
    // Charts 4 and 5 span two rows each, 0 to 1 and 2 to 3, so either set fills the frame while
    // the other is hidden.
    const int chart_row[6] = {0, 2, 1, 3, 0, 2};
    for (int c = 0; c < 6; ++c) {
        grf_Plot[c] = new Graph_Widget(Line_Graph, pct_frame);
        grf_Plot[c]->setObjectName(QString("grf_Plot(%1)").arg(c));
        grf_Plot[c]->setMinimumSize(360, 100);
        charts->addWidget(grf_Plot[c], chart_row[c], 0, c >= 4 ? 2 : 1, 1);
    }
    // The four charts stand in one column, as do the two: each set shares its plot edges.
    Stack_Charts({&grf_Plot[0]->Model(), &grf_Plot[1]->Model(), &grf_Plot[2]->Model(),
                  &grf_Plot[3]->Model()});
    Stack_Charts({&grf_Plot[4]->Model(), &grf_Plot[5]->Model()});
    body->addWidget(pct_frame, 1);

    auto* bottom = new QHBoxLayout;
    // Each pair of options lives in its own frame, so the chart count and the colours are two
    // separate choices; one option above the other, so the buttons fit beside them.
    auto pair = [this, bottom, close_up](const char* name, const char* first, const char* second) {
        auto* box = new QGroupBox(this);
        auto* row = new QVBoxLayout(box);
        close_up(row);
        std::array<QRadioButton*, 2> o{};
        const char* captions[] = {first, second};
        for (int i = 0; i < 2; ++i) {
            o[i] = new QRadioButton(captions[i], box);
            o[i]->setObjectName(QString("%1(%2)").arg(name).arg(i));
            row->addWidget(o[i]);
        }
        bottom->addWidget(box);
        return o;
    };
    opt_Plots = pair("opt_Plots", "Two  Plots", "Four Plots");
    opt_Color = pair("opt_Color", "White Background", "Dark Background");
    auto button = [this, bottom](const char* name, const char* caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        bottom->addWidget(b);
        return b;
    };
    bottom->addStretch();
    cmd_Plot = button("cmd_Plot", "Plot");
    cmd_Print = button("cmd_Print", "&Print");
    cmd_Cancel = button("cmd_Cancel", "< &Back");
    cmd_Done = button("cmd_Done", "&Next >");
    outer->addLayout(bottom);

    connect(cmd_Plot, &QPushButton::clicked, this, [this] { Plot(); });
    // Print does what every other screen's Print Form does, rather than nothing.
    connect(cmd_Print, &QPushButton::clicked, this,
            [this] { Trap("frm_linkplots.cmd_Print_Click", [this] { Print_Form(this); }); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { cmd_Cancel_Click(); });
    for (int i = 0; i < 2; ++i) {
        connect(opt_Plots[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            Trap("opt_Plots_Click in frm_linkplots", [&] {
                Plot_Count = i == 0 ? 2 : 4;
                Update_Screen();
                Plot();
            });
        });
        // The handler needs no index: Apply_Colors reads the buttons, whose state is already
        // changed when toggled arrives.
        connect(opt_Color[i], &QRadioButton::toggled, this, [this](bool on) {
            if (!on) return;
            Trap("opt_color_Click in frm_linkplots", [&] {
                Apply_Colors();
                Plot();
            });
        });
    }
    connect(mnu_Help, &QAction::triggered, this, [this] {
        Open_Help_Topic("frm_Linkplots.mnu_Help_Click", "/helpfiles/velmora/Linkplot_Help.pdf",
                        this);
    });

    // Load.
    Trap("form load in frm_Linkplots", [this] {
        // The handlers are connected by now, so these settings run them and may plot. While the
        // first ones run, the functions are still 0, for which Link_Plot_Value gives 0 and
        // Link_Plot_Title an empty text, so a half-set screen does no harm.
        Plot_Count = 2;
        opt_Plots[0]->setChecked(true);
        opt_Color[1]->setChecked(true);
        // Entry 0 is filler. The screen opens with the displacement of link 2, the velocity of
        // link 3, the acceleration of link 4 and the displacement ratio; the link given for the
        // last has no effect on its curve.
        const int functions[5] = {0, 1, 2, 3, 4}, links[5] = {0, 2, 3, 4, 4};
        for (int k = 1; k <= 4; ++k) {
            opt_Function[k][functions[k]]->setChecked(true);
            opt_Link[k][links[k]]->setChecked(true);
        }
        // Integer division gives a first size of 790 by 596.
        resize(Design_W / 15, Design_H / 15);
    });
}

void frm_Linkplots::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Activate();
}

void frm_Linkplots::Activate() {
    Trap("Activate in frm_linkplots", [this] {
        Activating = true;
        Fit_Screen(*this, Design_H, Design_W);
        // The count is read back from the buttons, so the layout agrees with the visible choice
        // each time the screen is shown.
        Plot_Count = opt_Plots[1]->isChecked() ? 4 : 2;
        Apply_Colors();
        // This must be set before Update_Screen, which reads it to show or hide the options for
        // links 5 and 6.
        Six_Link_Options = DS.Links != Link_Count::Four;
        Update_Screen();
        Activating = false;
        Show_Curves();
    });
    // Repeated outside the trapped body, so the flag also comes down when an error cuts that body
    // short. Left up, it would make Show_Design return at once and the selectors stop plotting.
    Activating = false;
}

void frm_Linkplots::Show_Design() {
    // A refresh is skipped while Activate is at work, since that ends by drawing the curves
    // itself, and while a dialog is under way.
    if (Activating || Dialog_Under_Way()) return;
    Show_Curves();
}

void frm_Linkplots::Show_Curves() {
    Trap("Show_Design in frm_linkplots", [this] {
        const bool current = Linkage_Solve_Current();
        cmd_Plot->setEnabled(current);
        cmd_Print->setEnabled(current);
        if (current) {
            Plot();
            return;
        }
        // All six charts are emptied, the hidden set included, so a later change of the plot count
        // does not bring an old curve back into view.
        for (Graph_Widget* g : grf_Plot) Empty_Chart(g->Model());
        for (auto* labels : {&lbl_Max, &lbl_Min, &lbl_Peak})
            for (QLabel* l : *labels) l->clear();
    });
}

void frm_Linkplots::Apply_Colors() {
    const bool white = opt_Color[0]->isChecked();
    for (auto* g : grf_Plot) {
        g->Model().Background = white ? 15 : 1;
        g->update();
    }
    // The frame takes the opposite tone to the charts: navy around white ones, white around dark
    // ones. The palette is copied, changed and set again because the widget hands it out
    // read-only.
    QPalette p = pct_frame->palette();
    p.setColor(QPalette::Window, white ? QColor(0, 0, 0x80) : QColor(Qt::white));
    pct_frame->setPalette(p);
}

void frm_Linkplots::Update_Screen() {
    Trap("Update_Screen in frm_Linkplots", [this] {
        if (Plot_Count != 2 && Plot_Count != 4) return;
        const bool four = Plot_Count == 4;
        // The comparison picks one set: with four plots, charts 0 to 3 are visible; with two, c <
        // 4 must be false, which leaves charts 4 and 5.
        for (int c = 0; c < 6; ++c) grf_Plot[c]->setVisible(four == (c < 4));
        for (int k = 1; k <= 4; ++k) {
            const bool shown = four || k <= 2;
            fra_function[k]->setVisible(shown);
            fra_link[k]->setVisible(shown);
            Value_Group[k - 1]->setVisible(shown);
            for (int e : {5, 6}) opt_Link[k][e]->setVisible(Six_Link_Options);
        }
    });
}

Graph_Widget* frm_Linkplots::Chart_Of(int k) const {
    // With four plots, plot 1 uses chart 0 and plot 4 chart 3. With two, plots 1 and 2 use charts
    // 4 and 5.
    return Plot_Count == 4 ? grf_Plot[k - 1] : grf_Plot[3 + k];
}

void frm_Linkplots::loc_Plot_Label_Setup() {
    Trap("loc_Plot_Label_Setup in frm_linkplots", [this] {
        for (int k = 1; k <= Plot_Count; ++k) {
            const std::string title = Link_Plot_Title(Plot_Function[k], Plot_Link[k]);
            if (!title.empty()) Plot_Title[k] = title;
        }
    });
}

void frm_Linkplots::Plot() {
    Trap("cmd_plot_Click in frm_linkplots", [this] {
        auto& s = DS;
        // The options set while the program starts also lead here; leaving early keeps the stored
        // values and charts untouched until then.
        if (s.Starting_Up) return;
        const int n = s.Num_Points;
        // The rows run from 0 to n, both ends included, so there are n + 1 points. The array must
        // be sized before Load_Values writes to it.
        Plot_Values.ReDim(0, 4, 0, n);
        loc_Plot_Label_Setup();
        for (int k = 1; k <= Plot_Count; ++k) {
            const Run_Extremes e = Load_Values(k);
            Plot_Max = e.Max, Plot_Min = e.Min;
            const int d = Decimals_For(Plot_Max);
            // The peak-to-peak figure gets one more decimal once the maximum reaches 10: a maximum
            // of 25 is shown with 2 decimals and its range with 3. Below 10 all three share 3
            // decimals.
            const int d2 = Plot_Max >= 10 ? d + 1 : d;
            lbl_Min[k - 1]->setText(QString::fromStdString(FNRoundStr(Plot_Min, d)));
            lbl_Max[k - 1]->setText(QString::fromStdString(FNRoundStr(Plot_Max, d)));
            lbl_Peak[k - 1]->setText(QString::fromStdString(FNRoundStr(Plot_Max - Plot_Min, d2)));
        }
        Activating = false;
        Load_Charts();
    });
}

Run_Extremes frm_Linkplots::Load_Values(int k) {
    const int n = DS.Num_Points;
    auto& defined = Plot_Defined[k];
    defined.assign(static_cast<size_t>(n + 1), true);
    for (int p = 0; p <= n; ++p) {
        // The value is stored even where it is not defined, and the flag beside it masks it.
        // Readers of Plot_Values must therefore check Plot_Defined first.
        Plot_Values(k, p) = Link_Plot_Value(Plot_Function[k], Plot_Link[k], p);
        defined[static_cast<size_t>(p)] = Link_Plot_Defined(Plot_Function[k], p);
    }
    return Extremes_Of(k);
}

// The extremes over the rows where plot k has a value (0 and 0 where it has none).
Run_Extremes frm_Linkplots::Extremes_Of(int k) const {
    Run_Extremes e{0, 0};
    bool any = false;
    for (int p = 0; p <= DS.Num_Points && p <= Plot_Values.UBound(2); ++p) {
        // The size is checked before the flag is read, so a plot with no flags loaded, or fewer
        // than the rows, counts as having no value there.
        if (static_cast<size_t>(p) >= Plot_Defined[k].size() || !Plot_Defined[k][p]) continue;
        const float v = Plot_Values(k, p);
        // The first defined value replaces the starting 0. Otherwise a curve of 5, 8 and 6 would
        // report a minimum of 0 rather than 5.
        e.Max = any ? std::max(e.Max, v) : v;
        e.Min = any ? std::min(e.Min, v) : v;
        any = true;
    }
    return e;
}

// One pass is enough: the chart model draws from the points it holds, so the loading twice that
// an immediate-mode chart needs would only repeat the same picture.
void frm_Linkplots::Load_Charts() {
    Trap("Load_Charts in frm_linkplots", [this] {
        const int n = DS.Num_Points;
        for (int k = 1; k <= Plot_Count; ++k) {
            Graph& g = Chart_Of(k)->Model();
            g.GraphStyle = 4;
            g.GridStyle = 0;
            // With n = 360 this gives a tick every 60 points and a label every 120. The floor of 1
            // matters for short runs: n = 4 would give a step of 0.
            g.TickEvery = std::max(1, n / 6);
            g.LabelEvery = std::max(1, n / 3);
            g.Set_NumSets(1);
            g.BottomTitle = "Cam Angle (deg)";
            g.Set_NumPoints(n + 1);
            g.ThisSet = 1;
            g.LeftTitle = Plot_Title[k];
            // Worked out again for the plot at hand, since Plot_Max and Plot_Min hold those of the
            // last plot handled. Undefined rows are left out and so cannot stretch the axis.
            const Run_Extremes e = Extremes_Of(k);
            const auto [axis_lo, axis_hi] = Link_Plot_Limits(e.Min, e.Max);
            g.Set_Y_Limits(axis_lo, axis_hi);
            for (int p = 0; p <= n; ++p) {
                // The chart counts points from 1 and the rows from 0. ThisPoint must be set first,
                // because the value and the label that follow both go to that point.
                g.ThisPoint = p + 1;
                if (Plot_Defined[k][static_cast<size_t>(p)])
                    g.Set_GraphData(Plot_Values(k, p));
                else
                    g.Clear_GraphData();
                g.Set_LabelText(CStr(FNRound(DS.Cam_Data(Col_Cam_Angle, p), 0)));
            }
            g.Set_DrawMode(2);
        }
    });
}

void frm_Linkplots::cmd_Done_Click() {
    Trap("cmd_done in frm_linkplots", [this] {
        DS.Linkage_Plot = false;
        hide();
    });
}

void frm_Linkplots::cmd_Cancel_Click() {
    Trap("cmd_cancel in frm_linkplots", [this] {
        // Set before the earlier screen is shown, so that code run by its appearance can already
        // see where the user came from.
        DS.Back_From_Linkplots = true;
        hide();
        QDialog* back = &Linkage_Screen();
        // The general linkage screen is the default, and any other kind goes to one of the two
        // slider screens. Both are cast to the base pointer because the two branches of a
        // conditional must have a common type.
        if (DS.Linkage_Kind != Link_Screen_Kind::Linkage)
            back = DS.Fourbar_Slider ? static_cast<QDialog*>(&CamSlider4_Screen())
                                     : static_cast<QDialog*>(&CamSlider6_Screen());
        Centerform(*back);
        back->show();
        DS.Linkage_Plot = false;
    });
}

frm_Linkplots& Linkplots_Screen() {
    return Screen_Instance<frm_Linkplots>();
}

} // namespace velmora
