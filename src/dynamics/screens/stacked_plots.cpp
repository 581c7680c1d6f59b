// Stacked result plots. The panels sit in a grid around each picture rather than over it, so a
// long number never covers the curve.
#include "dynamics/screens/stacked_plots.h"

#include "platform/canvas_widget.h"
#include "plots/screens/cam_data_frames.h"

#include <QGridLayout>
#include <QLabel>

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
        const int r = 3 * i; // three grid rows per plot: picture, x numbers, bottom title
        auto* left = new QGridLayout;
        left->addWidget(Panel(this, pnl_Ymax, "pnl_Ymax", i), 0, 0);
        left->addWidget(Panel(this, pnl_LeftTitle, "pnl_LeftTitle", i), 1, 0);
        left->addWidget(Panel(this, pnl_zero, "pnl_zero", i), 2, 0);
        left->addWidget(Panel(this, pnl_Units, "pnl_Units", i), 3, 0);
        left->addWidget(Panel(this, pnl_Ymin, "pnl_Ymin", i), 4, 0);
        grid->addLayout(left, r, 0);

        auto* c = new Canvas_Widget(this);
        c->setObjectName(Element_Name("pct_Plot", i));
        c->setMinimumSize(300, 90);
        pct_Plot.push_back(c);
        grid->addWidget(c, r, 1);
        grid->setRowStretch(r, 1);

        auto* xs = new QHBoxLayout;
        xs->addWidget(Panel(this, pnl_Xmin, "pnl_Xmin", i, Qt::AlignLeft));
        xs->addWidget(Panel(this, pnl_X1, "pnl_X1", i, Qt::AlignCenter));
        xs->addWidget(Panel(this, pnl_X2, "pnl_X2", i, Qt::AlignCenter));
        xs->addWidget(Panel(this, pnl_X3, "pnl_X3", i, Qt::AlignCenter));
        xs->addWidget(Panel(this, pnl_Xmax, "pnl_Xmax", i, Qt::AlignRight));
        grid->addLayout(xs, r + 1, 1);
        grid->addWidget(Panel(this, pnl_BottomTitle, "pnl_BottomTitle", i, Qt::AlignCenter), r + 2,
                        1);

        auto* right = new QGridLayout;
        const char* caps[] = {"Max", "Min", "P to P"};
        std::vector<QLabel*>* vals[] = {&lbl_Max, &lbl_Min, &lbl_Peak};
        const char* names[] = {"lbl_Max", "lbl_Min", "lbl_Peak"};
        for (int k = 0; k < 3; ++k) {
            right->addWidget(new QLabel(caps[k], this), 2 * k, 0);
            right->addWidget(Panel(this, *vals[k], names[k], i, Qt::AlignLeft), 2 * k + 1, 0);
        }
        grid->addLayout(right, r, 2);
    }
    grid->setColumnStretch(1, 1);
    for (auto* c : pct_Plot) Model.pct_Plot.push_back(&c->Surface());
    Model.Resize_Labels(plots);
}

std::vector<std::vector<QLabel*>*> Stacked_Plots::All_Panels() {
    return {&pnl_LeftTitle,   &pnl_Units, &pnl_Ymax, &pnl_zero, &pnl_Ymin,
            &pnl_Xmin,        &pnl_X1,    &pnl_X2,   &pnl_X3,   &pnl_Xmax,
            &pnl_BottomTitle, &lbl_Min,   &lbl_Max,  &lbl_Peak};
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
    for (QLabel* z : pnl_zero) z->setText("0");
    for (auto* c : pct_Plot) c->update();
}
