// The polynomial table screen: conditions by angle and the solved coefficients of the segment,
// drawn at once on activation and again by the deferred redraw once the screen is on view.
#include "input/frm_poly.h"

#include "input/screen_numbers.h"
#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/redraw_timer.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "plots/screen_tables.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPagedPaintDevice>
#include <QVBoxLayout>

namespace velmora {

// Builds the widgets once, top to bottom, with all values still blank; showEvent fills them
// through Polytable_Form on each showing. Widgets are parented to the dialog, so Qt deletes them
// with it and the member pointers own nothing.
frm_Poly::frm_Poly(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Poly");
    setWindowTitle(Screen_Caption("frm_Poly"));
    setModal(true);
    // Showing the table changes nothing: a polynomial row's Calc, which does change the motion,
    // clears the results built on it itself.
    auto* outer = new QVBoxLayout(this);
    auto named = [](QLabel* l, const char* name) {
        l->setObjectName(name);
        return l;
    };
    lbl_Header = named(new QLabel(this), "lbl_Header");
    lbl_Header->setWordWrap(true);
    outer->addWidget(lbl_Header);
    lbl_Title = named(
        new QLabel("Boundary Conditions Selected and Resulting Displacement Equation Coefficients",
                   this),
        "lbl_Title");
    outer->addWidget(lbl_Title);
    txt_Title = new QLineEdit("Title", this);
    txt_Title->setObjectName("txt_Title");
    txt_Title->setAccessibleName("Title");
    Make_Text_Box(txt_Title);
    outer->addWidget(txt_Title);
    auto* seg_data = new QGridLayout;
    const char* const captions[] = {"Segment", "Start", "Beta", "End"};
    // Each value takes an even grid column and its unit the odd one after it: for i = 2, Beta
    // stands in column 4 and its "deg" in column 5. The segment number, i = 0, is no angle and
    // gets no unit.
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(captions[i], this);
        seg_data->addWidget(caption, 0, 2 * i);
        lbl_SegData[i] = new QLabel(this);
        lbl_SegData[i]->setObjectName(QString("lbl_SegData(%1)").arg(i));
        lbl_SegData[i]->setAccessibleName(captions[i]);
        caption->setBuddy(lbl_SegData[i]);
        seg_data->addWidget(lbl_SegData[i], 1, 2 * i);
        if (i > 0) seg_data->addWidget(new QLabel("deg", this), 1, 2 * i + 1);
    }
    outer->addLayout(seg_data);
    auto* tables = new QHBoxLayout;
    lbl_Bounds =
        named(new QLabel("Boundary Conditions Selected for this Polynomial", this), "lbl_Bounds");
    lbl_Exponents =
        named(new QLabel("Coefficients for S Equation with Theta/Beta as Variable", this),
              "lbl_Exponents");
    QLabel* titles[] = {lbl_Bounds, lbl_Exponents};
    const int widths[] = {430, 320};
    for (int i = 0; i < 2; ++i) {
        auto* column = new QVBoxLayout;
        column->addWidget(titles[i]);
        pct_Poly[i] = new Canvas_Widget(this);
        pct_Poly[i]->setObjectName(QString("pct_Poly(%1)").arg(i));
        pct_Poly[i]->setAccessibleName(titles[i]->text());
        pct_Poly[i]->setMinimumSize(widths[i], 370);
        column->addWidget(pct_Poly[i], 1);
        // Polytable_Form dereferences both entries, so they must be set before the first showing.
        // They point into the canvas widgets and are not owned.
        Pictures[i] = &pct_Poly[i]->Surface();
        // The minimum widths serve as stretch factors too, so a wider window keeps the 430 to 320
        // proportion: 1500 pixels of columns split into 860 and 640.
        tables->addLayout(column, widths[i]);
    }
    outer->addLayout(tables, 1);
    auto* buttons = new QHBoxLayout;
    cmd_Copy = new QPushButton("&Copy", this);
    cmd_Print = new QPushButton("&Print Data", this);
    cmd_Done = new QPushButton("&Next >", this);
    cmd_Copy->setObjectName("cmd_Copy");
    cmd_Print->setObjectName("cmd_Print");
    cmd_Done->setObjectName("cmd_Done");
    buttons->addStretch(1);
    for (QPushButton* b : {cmd_Copy, cmd_Print, cmd_Done}) {
        // Push buttons in a QDialog are auto-default, so without this Enter in the title box would
        // press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Integer division gives 790 by 596 pixels. showEvent hands the same two numbers to
    // Fit_Screen, height first, so change them together.
    resize(11850 / 15, 8950 / 15);
    connect(cmd_Done, &QPushButton::clicked, this, [this] { hide(); });
    // The two tables are drawn, so they are drawn once more as text for the clipboard.
    connect(cmd_Copy, &QPushButton::clicked, this, [this] {
        Text_Lines_Canvas conditions, coefficients;
        // The qualification is needed: inside the class the plain name finds the member, which
        // takes no arguments.
        velmora::Polytable_Form(conditions, coefficients);
        Copy_Screen(this, nullptr,
                    conditions.Tab_Separated() + '\n' + coefficients.Tab_Separated());
    });
    connect(cmd_Print, &QPushButton::clicked, this, [this] { cmd_Print_Click(); });
}

void frm_Poly::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Trap("frm_Poly.activate", [this] {
        // Follows the base handler, which may itself move the dialog, so that this placement comes
        // last.
        Fit_Screen(*this, 8950, 11850);
        cmd_Print->setEnabled(true);
        cmd_Copy->setEnabled(true);
        Start_Redraw_Timer(this, 0, [this] { Polytable_Form(); });
        Polytable_Form();
    });
}

// Takes no segment argument: the caller sets DS.Seg before showing the screen, as
// cmd_PrntSeg_Click does through Segment_Range.
void frm_Poly::Polytable_Form() {
    const Polytable_Labels texts = velmora::Polytable_Form(*Pictures[0], *Pictures[1]);
    for (int i = 0; i < 4; ++i) lbl_SegData[i]->setText(Screen_Text(texts.Segment[i]));
    // Pairs are replaced before lone carriage returns; in the other order one "\r\n" would become
    // two line breaks.
    lbl_Header->setText(
        QString::fromStdString(texts.Header).replace("\r\n", "\n").replace('\r', '\n'));
    // Drawing went to the surfaces only; update asks Qt to repaint the widgets from the event
    // loop.
    for (Canvas_Widget* p : pct_Poly) p->update();
}

void frm_Poly::cmd_Print_Click() {
    Trap("frm_Poly.PrintForm", [] {
        // A declined printer dialog ends here with nothing printed.
        if (!Printer_Dialog_For("Polynomial Data")) return;
        Print_Pages([](Text_Printer& printer) { Polytable_Printer(printer); });
    });
}

frm_Poly& Poly_Screen() {
    return Screen_Instance<frm_Poly>();
}

} // namespace velmora
