// The plot type screen. Each layout's frame holds small sketches of its charts; a click on a
// sketch selects the layout, a double click also goes on.
#include "plots/screens/frm_plottype.h"

#include "platform/help_topics.h"
#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "plots/screens/cam_data_frames.h"
#include "plots/screens/layout_sketch.h"
#include "plots/screens/plot_select_screen.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <QAction>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

// Builds four framed layouts and lets the user pick one, by radio button or by a click on a
// sketch. Each sketch and button carries its layout index, 0 to 3, as the property "layout";
// eventFilter reads it to check the matching button, and a double click goes straight on.
// PickPlotDone turns the checked index into DS.Plot_Style, 1 to 4, hides this screen and runs the
// selection screen of that style modally.
frm_PlotType::frm_PlotType(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_PlotType");
    setWindowTitle(Screen_Caption("frm_PlotType"));
    // The integer divisions give 790 by 596. showEvent hands the same two figures to Fit_Screen,
    // height first, so change both places together.
    resize(11850 / 15, 8950 / 15);
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    mnu_Help = menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");
    outer->setMenuBar(menu);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);

    const char* captions[] = {"Single Window - One to Four Functions",
                              "Two Windows - Two Functions", "Four Windows - Four Functions",
                              "Polar Plot - One to Four Functions"};
    // The sketches of each layout: Picture7; Picture1, 2; Picture3 to 6; Picture8.
    const std::vector<std::vector<int>> sketches = {{7}, {1, 2}, {3, 4, 5, 6}, {8}};
    for (int k = 0; k < 4; ++k) {
        frm_Plotstyle[k] = new QGroupBox(captions[k], this);
        frm_Plotstyle[k]->setObjectName(Element_Name("frm_Plotstyle", k));
        auto* v = new QVBoxLayout(frm_Plotstyle[k]);
        for (int pic : sketches[static_cast<size_t>(k)]) {
            auto* s = new Layout_Sketch(frm_Plotstyle[k], k == 3);
            s->setObjectName(QString("Picture%1").arg(pic));
            // eventFilter acts on a watched object if it has this property; without it a click on
            // the sketch would select nothing.
            s->setProperty("layout", k);
            s->installEventFilter(this);
            v->addWidget(s, 1);
            // Indexed by picture number, so element 0 stays null.
            Picture[static_cast<size_t>(pic)] = s;
        }
        opt_PickPlot[k] = new QRadioButton("Select", frm_Plotstyle[k]);
        opt_PickPlot[k]->setObjectName(Element_Name("opt_PickPlot", k));
        opt_PickPlot[k]->setProperty("layout", k);
        opt_PickPlot[k]->installEventFilter(this);
        v->addWidget(opt_PickPlot[k], 0, Qt::AlignHCenter);
        // Two rows of two: layout 2 goes to row 1, column 0.
        grid->addWidget(frm_Plotstyle[k], k / 2, k % 2);
    }
    // The options sit in four frames but form one group.
    auto* group = new QButtonGroup(this);
    // Qt makes radio buttons exclusive within one parent, so without the group each frame could
    // keep its own button checked.
    for (auto* o : opt_PickPlot) group->addButton(o);
    opt_PickPlot[2]->setChecked(true);

    auto* buttons = new QHBoxLayout;
    cmd_CancelPickPlot = new QPushButton("< &Back", this);
    cmd_CancelPickPlot->setObjectName("cmd_CancelPickPlot");
    cmd_PickPlotDone = new QPushButton("&Next >", this);
    cmd_PickPlotDone->setObjectName("cmd_PickPlotDone");
    buttons->addStretch();
    buttons->addWidget(cmd_CancelPickPlot);
    buttons->addWidget(cmd_PickPlotDone);
    outer->addLayout(buttons);

    for (auto* o : opt_PickPlot)
        connect(o, &QRadioButton::clicked, this, [this] { cmd_PickPlotDone->setEnabled(true); });
    connect(cmd_CancelPickPlot, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmd_PickPlotDone, &QPushButton::clicked, this, [this] { PickPlotDone(); });
    connect(mnu_Help, &QAction::triggered, this, [this] {
        Open_Help_Topic("frm_plottype.mnu_Help_Click", "/helpfiles/linkages/linkage_plot_help.pdf",
                        this);
    });
}

// A single press is passed on after the selection, so a radio button still handles its own click;
// a double click is consumed here. The button is checked before PickPlotDone runs, because that
// method reads the layout from the buttons.
bool frm_PlotType::eventFilter(QObject* watched, QEvent* event) {
    const QVariant layout = watched->property("layout");
    if (layout.isValid() && (event->type() == QEvent::MouseButtonPress ||
                             event->type() == QEvent::MouseButtonDblClick)) {
        opt_PickPlot[static_cast<size_t>(layout.toInt())]->setChecked(true);
        cmd_PickPlotDone->setEnabled(true);
        if (event->type() == QEvent::MouseButtonDblClick) {
            PickPlotDone();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Stores the style one above the button's index, so the third button gives 3. This screen is
// hidden before the next one runs modally, so the two are not open together.
void frm_PlotType::PickPlotDone() {
    for (int k = 0; k < 4; ++k)
        if (opt_PickPlot[static_cast<size_t>(k)]->isChecked()) DS.Plot_Style = k + 1;
    hide();
    // With no button checked the style keeps its earlier value; this test keeps a value outside 1
    // to 4 from reaching PlotSelect_Screen.
    if (DS.Plot_Style < 1 || DS.Plot_Style > 4) return;
    Plot_Select_Screen& select = PlotSelect_Screen(DS.Plot_Style);
    Centerform(select);
    Show_Screen_Modal(select);
}

void frm_PlotType::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Trap("frm_PlotType.activate", [this] { Fit_Screen(*this, 8950, 11850); });
}

frm_PlotType& PlotType_Screen() {
    return Screen_Instance<frm_PlotType>();
}

} // namespace velmora
