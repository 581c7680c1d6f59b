// Stacked result plots: each picture carries its own axis numbers and titles (drawn by the plot
// routines in its margins); Max, Min and P to P stand in a column to its right.
#include "dynamics/screens/stacked_plots.h"

#include "platform/canvas_widget.h"
#include "plots/screens/cam_data_frames.h"

#include <QGridLayout>
#include <QLabel>

namespace velmora {

namespace {

QLabel* Panel(QWidget* parent, std::vector<QLabel*>& array, const char* name, int i,
              Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(Element_Name(name, i));
    l->setAlignment(align);
    QFont f = l->font();
    f.setPointSizeF(std::max(6.0, f.pointSizeF() * 0.8));
    l->setFont(f);
    array.push_back(l);
    return l;
}

} // namespace

Stacked_Plots::Stacked_Plots(int plots, QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setSpacing(1);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < plots; ++i) {
        auto* c = new Canvas_Widget(this);
        c->setObjectName(Element_Name("pct_Plot", i));
        c->setAccessibleName(Element_Name("pct_Plot", i));
        // Tall enough for the three numbers up the side and the numbers and title underneath;
        // narrow enough that the vibration screen's frames stand beside four of them.
        c->setMinimumSize(260, 110);
        pct_Plot.push_back(c);
        grid->addWidget(c, i, 1);
        grid->setRowStretch(i, 1);

        auto* right = new QGridLayout;
        const char* caps[] = {"Max", "Min", "P to P"};
        std::vector<QLabel*>* vals[] = {&lbl_Max, &lbl_Min, &lbl_Peak};
        const char* names[] = {"lbl_Max", "lbl_Min", "lbl_Peak"};
        for (int k = 0; k < 3; ++k) {
            right->addWidget(new QLabel(caps[k], this), 2 * k, 0);
            right->addWidget(Panel(this, *vals[k], names[k], i, Qt::AlignLeft), 2 * k + 1, 0);
        }
        grid->addLayout(right, i, 2);
    }
    grid->setColumnStretch(1, 1);
    for (auto* c : pct_Plot) Model.pct_Plot.push_back(&c->Surface());
    Model.Resize_Labels(plots);
}

std::vector<std::vector<QLabel*>*> Stacked_Plots::All_Panels() {
    return {&lbl_Min, &lbl_Max, &lbl_Peak};
}

void Stacked_Plots::Clear() {
    for (Canvas* c : Model.pct_Plot) c->Cls();
    for (auto* v : {&Model.pnl_LeftTitle, &Model.pnl_Units, &Model.pnl_Ymax, &Model.pnl_Ymin,
                    &Model.pnl_Xmin, &Model.pnl_X1, &Model.pnl_X2, &Model.pnl_X3, &Model.pnl_Xmax,
                    &Model.pnl_BottomTitle, &Model.lbl_Min, &Model.lbl_Max, &Model.lbl_Peak})
        for (std::string& s : *v) s.clear();
    for (auto* v : All_Panels())
        for (QLabel* l : *v) l->clear();
    for (auto* c : pct_Plot) c->update();
}

void Stacked_Plots::Show_Model() {
    Show_Labels(Model);
    for (auto* c : pct_Plot) c->update();
}

} // namespace velmora
