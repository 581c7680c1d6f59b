// The polynomial table screen: conditions by angle and the solved coefficients of the segment.
#include "input/frm_poly.h"

#include "input/screen_numbers.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const char* const Quantities[] = {"S", "V", "A", "J", "P"};
QString Number(double value, int decimals) { return Screen_Text(FNRoundStr(value, decimals)); }
} // namespace

frm_Poly::frm_Poly(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Poly");
    setWindowTitle("Polynomial");
    setModal(true);
    // The first table of a run clears the result levels: the motion changed under them.
    DS.Calculated = DS.Sized = DS.Linkageflag = DS.Dynamicflag = DS.Modelflag = DS.Stressflag =
        DS.Polydyne_Calc = false;
    auto* outer = new QVBoxLayout(this);
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName("lbl_Header");
    outer->addWidget(lbl_Header);
    outer->addWidget(new QLabel(
        "Boundary Conditions Selected and Resulting Displacement Equation Coefficients", this));
    txt_Title = new QLineEdit("Title", this);
    txt_Title->setObjectName("txt_Title");
    txt_Title->setAccessibleName("Title");
    outer->addWidget(txt_Title);
    auto* data = new QGridLayout;
    const char* const captions[] = {"Segment", "Start", "Beta", "End"};
    for (int i = 0; i < 4; ++i) {
        data->addWidget(new QLabel(captions[i], this), 0, i);
        lbl_SegData[i] = new QLabel(this);
        lbl_SegData[i]->setObjectName(QString("lbl_SegData(%1)").arg(i));
        data->addWidget(lbl_SegData[i], 1, i);
    }
    outer->addLayout(data);
    auto* tables = new QHBoxLayout;
    const char* const titles[] = {"Boundary Conditions Selected for this Polynomial",
                                  "Coefficients for S Equation with Theta/Beta as Variable"};
    for (int i = 0; i < 2; ++i) {
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(titles[i], this));
        pct_Poly[i] = new QLabel(this);
        pct_Poly[i]->setObjectName(QString("pct_Poly(%1)").arg(i));
        pct_Poly[i]->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        pct_Poly[i]->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        column->addWidget(pct_Poly[i], 1);
        tables->addLayout(column);
    }
    outer->addLayout(tables, 1);
    cmd_Done = new QPushButton("&Next >", this);
    cmd_Done->setObjectName("cmd_Done");
    outer->addWidget(cmd_Done, 0, Qt::AlignRight);
    resize(11850 / 15, 8950 / 15);
    connect(cmd_Done, &QPushButton::clicked, this, [this] { hide(); });
}

void frm_Poly::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Trap("frm_Poly.activate", [this] {
        lbl_Header->setText(QString::fromStdString(Titlebox_Text()));
        Polytable_Form();
    });
}

void frm_Poly::Polytable_Form() {
    const int s = DS.Seg;
    const int n = static_cast<int>(DS.Coefficient(0, s));
    lbl_SegData[0]->setText(QString::number(s));
    lbl_SegData[1]->setText(Number(DS.Shift[s], 2) + " deg");
    lbl_SegData[2]->setText(Number(DS.Beta_Deg[s], 2) + " deg");
    lbl_SegData[3]->setText(Number(DS.Gamma[s], 2) + " deg");
    QString conditions = QString("%1 %2 %3 %4\n").arg("", 3).arg("Theta", 12).arg("Theta/Beta", 12).arg("Value", 16);
    QString coefficients = QString("%1 %2\n").arg("Power", 6).arg("Coefficient", 20);
    for (int i = 1; i <= n && i <= Max_Conditions; ++i) {
        const int order = static_cast<int>(DS.Equation(i, s));
        const double x = DS.Thetanorm(i, s);
        conditions += QString("%1 %2 %3 %4\n")
                          .arg(order >= 0 && order <= 4 ? Quantities[order] : "?", 3)
                          .arg(Number(x * DS.Beta_Deg[s], 3), 12)
                          .arg(Number(x, 4), 12)
                          .arg(Screen_Text(CStr(DS.Boundary(i, s))), 16);
        coefficients += QString("%1 %2\n")
                            .arg(static_cast<int>(DS.Pow(i, s)), 6)
                            .arg(Screen_Text(CStr(DS.Coefficient(i, s))), 20);
    }
    pct_Poly[0]->setText(conditions);
    pct_Poly[1]->setText(coefficients);
}

frm_Poly& Poly_Screen() {
    static frm_Poly* screen = new frm_Poly;
    return *screen;
}
