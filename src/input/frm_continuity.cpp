// The continuity report screen: the first and last values of every segment, and the check of
// the joints when the user leaves it.
#include "input/frm_continuity.h"

#include "engine/continuity.h"
#include "input/frm_inputdata.h"
#include "input/screen_numbers.h"
#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "platform/help_topics.h"
#include "platform/page_printer.h"
#include "platform/redraw_timer.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "plots/picture_plots.h"
#include "plots/screen_tables.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/ui_port.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenuBar>
#include <QVBoxLayout>

#include <cmath>

namespace velmora {

namespace {
// Zero after rounding to d decimals, halves to even (nearbyint under the default rounding mode).
bool Vanishes(float jump, int d) {
    // Scaling makes the last kept decimal the units digit: with d = 3 a jump of 0.0004 becomes 0.4
    // and rounds to 0, while 0.0006 becomes 0.6, rounds to 1 and counts. A small negative jump
    // gives -0.0, which also equals 0, so the sign does not matter.
    return std::nearbyint(jump * std::pow(10.0, d)) == 0;
}
const char* const Line_End = "\r\n";
} // namespace

// The lines for the quantities that jump are gathered first and the surrounding text is added only
// when there is one, so Done_Click can take an empty result as "nothing to ask". Jerk has no entry
// in the arrays and is never reported here.
std::string Discontinuity_Text(const float jump[3], const float peak[3]) {
    static const char* const Names[] = {"S", "V", "A"};
    static const int Decimals[] = {3, 2, 1};
    std::string lines;
    for (int q = 0; q < 3; ++q) {
        // Each quantity has its own tolerance: a jump of 0.04 is reported for V (4 at two
        // decimals) but dropped for A (0.4 at one decimal, rounded to 0).
        if (Vanishes(jump[q], Decimals[q])) continue;
        // A jump of 0.05 against a peak of 2 gives 2.5 percent. A column whose peak is 0 shows 0
        // percent, where the division would give infinity; its jump is still listed.
        const double percent = peak[q] == 0 ? 0.0 : jump[q] / peak[q] * 100.0;
        lines += std::string("The largest discontinuity between adjacent ") + Names[q] +
                 " values is: " + FNRoundStr(jump[q], 6) + ",   or  " + FNRoundStr(percent, 6) +
                 " % of maximum value." + Line_End;
        if (q == 2) lines += Line_End;
    }
    if (lines.empty()) return lines;
    return std::string("There may be a problem with your cam design.") + Line_End + Line_End +
           "One or more of your segment boundaries is discontinuous." + Line_End + Line_End +
           lines +
           "If the percent errors are very small it is due to computational roundoff error." +
           Line_End + "Click OK to ignore these discontinuities." + Line_End +
           "Click Cancel to return to the SVAJ screen for redesign of the cam program." + Line_End;
}

frm_Continuity::frm_Continuity(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_Continuity");
    setWindowTitle(Screen_Caption("frm_Continuity"));
    setModal(true);
    auto* outer = new QVBoxLayout(this);
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName("lbl_Header");
    lbl_Explanation = new QLabel(
        "The function values at the beginning and ends of adjacent cam segments are grouped "
        "together so that the continuity (or lack thereof) can be easily seen for each of the cam "
        "functions, S, V, A, and J.  They must be continuous through acceleration (A) for good "
        "dynamic performance.",
        this);
    lbl_Explanation->setObjectName("lbl_Explanation");
    lbl_Explanation->setWordWrap(true);
    pct_Continuity = new Canvas_Widget(this);
    pct_Continuity->setObjectName("pct_Continuity");
    pct_Continuity->setAccessibleName("Resulting Boundary Values at Segment Interfaces");
    pct_Continuity->setMinimumSize(740, 380);
    pct_Continuity->On_Click = [this] { Continuity_Form(); };
    // A borrowed pointer into the canvas widget, so it can be set only once the widget exists.
    Picture = &pct_Continuity->Surface();
    Menu = new QMenuBar(this);
    mnu_Help = Menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");
    outer->setMenuBar(Menu);
    outer->addWidget(lbl_Header);
    outer->addWidget(lbl_Explanation);
    outer->addWidget(pct_Continuity, 1);
    auto* buttons = new QHBoxLayout;
    cmd_Back = new QPushButton("< &Back", this);
    cmd_Redraw = new QPushButton("Redraw", this);
    cmd_Done = new QPushButton("&Next >", this);
    cmd_Print = new QPushButton("&Print Data", this);
    cmd_Copy = new QPushButton("&Copy", this);
    cmd_Back->setObjectName("cmd_Back");
    cmd_Redraw->setObjectName("cmd_Redraw");
    cmd_Done->setObjectName("cmd_Done");
    cmd_Print->setObjectName("cmd_Print");
    cmd_Copy->setObjectName("cmd_Copy");
    // This order sets the buttons' places from left to right; the Tab key follows the order of
    // their creation above.
    for (QPushButton* b : {cmd_Copy, cmd_Print, cmd_Redraw, cmd_Back, cmd_Done}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then
        // press one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    // Integer division: 790 by 596 pixels.
    resize(11850 / 15, 8950 / 15);
    connect(cmd_Back, &QPushButton::clicked, this, [this] { Back_Click(); });
    connect(cmd_Redraw, &QPushButton::clicked, this, [this] { Continuity_Form(); });
    connect(cmd_Done, &QPushButton::clicked, this, [this] { Done_Click(); });
    // The report is drawn, so it is drawn once more as text for the clipboard.
    connect(cmd_Copy, &QPushButton::clicked, this, [this] {
        Text_Lines_Canvas report;
        // The qualifier is needed: inside the class the plain name finds the member of the same
        // name, which takes no canvas.
        velmora::Continuity_Form(report);
        Copy_Screen(this, nullptr, report.Tab_Separated());
    });
    connect(cmd_Print, &QPushButton::clicked, this, [this] { cmd_Print_Click(); });
    connect(mnu_Help, &QAction::triggered, this, [] {
        Open_Help_Topic("frm_Continuity.mnu_help_Click", "/helpfiles/velmora/Continuity_Help.pdf");
    });
}

// Next and Back only hide the screen, so the header and the report are rebuilt here from the
// current design at every showing.
void frm_Continuity::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Fit_Screen(*this, 8950, 11850);
    cmd_Print->setEnabled(true);
    cmd_Copy->setEnabled(true);
    // The pairs are replaced before the lone returns; the other way round each "\r\n" would become
    // two line breaks.
    lbl_Header->setText(
        QString::fromStdString(Titlebox_Text()).replace("\r\n", "\n").replace('\r', '\n'));
    Continuity_Form();
    cmd_Done->setFocus();
}

void frm_Continuity::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Start_Redraw_Timer(this, 0, [this] { Continuity_Form(); });
}

// Closing the window is the leaving check, and is never refused.
void frm_Continuity::closeEvent(QCloseEvent* e) {
    // The answer is ignored because Next and Cancel both leave the screen hidden, and the base
    // class then accepts the close. Leaving keeps a close that arrives during such a hide from
    // running the check again.
    if (!Leaving) Done_Click();
    QDialog::closeEvent(e);
}

// Draws through Picture, which need not be the widget's own surface, and then asks the widget to
// repaint.
void frm_Continuity::Continuity_Form() {
    velmora::Continuity_Form(*Picture);
    pct_Continuity->update();
}

void frm_Continuity::cmd_Print_Click() {
    Trap("frm_Continuity.cmd_Print_Click", [this] { Print_Form(this); });
}

// The trapped body is a lambda whose return leaves only itself, so the answer travels out through
// go_on, which turns false only on Cancel.
bool frm_Continuity::Done_Click() {
    bool go_on = true;
    Trap("frm_Continuity.cmd_Done", [this, &go_on] {
        std::array<float, 3> jump{};
        ContinuityCheck(DS.Firstlast, DS.Num_Segments, Continuity_OK, jump);
        float peak[3] = {};
        // Quantity q + 1 goes with jump q, so S, V and A keep the same places in both arrays.
        for (int q = 0; q < 3; ++q) peak[q] = Get_Plot_Peak(q + 1, 0, DS.Num_Points);
        const std::string text = Discontinuity_Text(jump.data(), peak);
        if (text.empty()) {
            // The check can fail on jumps too small for the text, and then a note is enough and
            // the user goes on. When the check passes as well, no box appears.
            if (!Continuity_OK)
                MsgBox(std::string("The small discontinuities seen in S, V, and A") + Line_End +
                           "are due to computational roundoff error" + Line_End +
                           "and can be safely ignored.  Jerk discontinuities" + Line_End +
                           "are not critical to proper function." + Line_End,
                       vbInformation);
        } else if (MsgBox(text, vbOKCancel + vbInformation) == vbCancel) {
            go_on = false;
            // Back_Click has already hidden this screen and shown the motion program, so the hide
            // below must be skipped.
            Back_Click();
            return;
        }
        Leaving = true;
        hide();
        Leaving = false;
    });
    return go_on;
}

// Goes back without checking the joints. This screen is modal and would block input to the motion
// program screen while visible, so it is hidden before the other is shown.
void frm_Continuity::Back_Click() {
    Leaving = true;
    hide();
    Leaving = false;
    Input_Data_Screen().show();
}

frm_Continuity& Continuity_Screen() {
    return Screen_Instance<frm_Continuity>();
}

} // namespace velmora
