// Title screen, start-up notice, about box and quit dialog: their texts, fitting on activation,
// and the start-up road title -> notice -> home screen.
#include "shell/small_screens.h"

#include "platform/run_modal.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "shell/frm_home_screen.h"
#include "state/design_state.h"
#include "state/error_reporter.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

// Builds the title screen, the start-up notice, the about box and the quit dialog, and leads the
// user through them. Showing one of them runs its showEvent, which calls Activate, so titles and
// version lines are read from DS at that moment and not when the screen is built. Start on the
// title screen opens the notice, and leaving the notice during start-up brings up the home screen.
// Abort and the title window's close button both lead to the quit dialog, whose Yes runs a stored
// action or ends the program.
const char* const Notice_Description =
    "A Program for the Design and Analysis of Cam-Follower Systems.";
const char* const Notice_Disclaimer =
    "Every effort has been made to ensure the accuracy of the algorithms used to calculate "
    "results in this program.  "
    "Nevertheless, users are responsible for the quality of any designs they may create with "
    "this software."
    "The makers of this software make no warranty of any kind, express or implied, with regard "
    "to these programs. "
    "The makers and distributors of this software shall not be liable in any event for any "
    "incidental or consequential "
    "damages in connection with, or arising out of the furnishing, performance, use, or misuse "
    "of this software.  ";

namespace {

const char* const Header_Text = "A Program for the Synthesis and Analysis of Cam-Follower Systems";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Makes a centred, wrapping label as a child of owner, so Qt deletes it with its owner. A factor
// above 1 enlarges the font and makes it bold: a 9 point font with factor 3 becomes 27 points.
// Labels stand in the layout in the order of the calls.
QLabel* Add_Label(QWidget* owner, QLayout* layout, const char* name, const QString& text,
                  int size_factor = 1) {
    auto* label = new QLabel(text, owner);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    if (size_factor > 1) {
        QFont f = label->font();
        f.setPointSize(f.pointSize() * size_factor);
        f.setBold(true);
        label->setFont(f);
    }
    layout->addWidget(label);
    return label;
}

// The panel comes without a layout of its own; the constructors give it one before adding labels
// to it.
QFrame* Add_Panel(QWidget* owner, QLayout* layout, const char* name) {
    auto* panel = new QFrame(owner);
    panel->setObjectName(name);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    layout->addWidget(panel);
    return panel;
}

void Start_Small_Screen(QDialog& screen, const char* name) {
    screen.setObjectName(name);
    screen.setWindowTitle(Q(DS.Program_Title));
    // The constants are in twips and resize takes pixels, hence the division. This is a first
    // size; Activate fits the screen again when it is shown.
    screen.resize(static_cast<int>(Small_Screen_Width / Twips_Per_Pixel),
                  static_cast<int>(Small_Screen_Height / Twips_Per_Pixel));
}

} // namespace

std::string Title_Version_Line() {
    return "Release " + DS.Release + "  Rev " + DS.Revision + "   " + DS.Release_Date;
}

// Differs from the title line by the dash: release 9, revision 2 gives "Release 9 -  Rev 2",
// followed by the date.
std::string About_Version_Line() {
    return "Release " + DS.Release + " - " + " Rev " + DS.Revision + "   " + DS.Release_Date;
}

// ---- Title screen ----

frm_Title::frm_Title(QWidget* parent) : QDialog(parent) {
    Start_Small_Screen(*this, "frm_Title");
    auto* column = new QVBoxLayout(this);
    Pnl_Title = Add_Panel(this, column, "Pnl_Title");
    auto* inside = new QVBoxLayout(Pnl_Title);
    lbl_Program = Add_Label(Pnl_Title, inside, "lbl_Program", Q(DS.Program_Name), 3);
    lbl_Header = Add_Label(Pnl_Title, inside, "lbl_Header", Header_Text);
    // Left empty here because Activate writes the version line when the screen is shown.
    lbl_Version = Add_Label(Pnl_Title, inside, "lbl_Version", "");
    auto* buttons = new QHBoxLayout;
    cmd_Abort = new QPushButton("< Abort", this);
    cmd_Abort->setObjectName("cmd_Abort");
    cmd_Start = new QPushButton("&Start >", this);
    cmd_Start->setObjectName("cmd_Start");
    cmd_Start->setDefault(true);
    buttons->addWidget(cmd_Abort);
    buttons->addStretch();
    buttons->addWidget(cmd_Start);
    column->addLayout(buttons);

    connect(cmd_Start, &QPushButton::clicked, this, [this] {
        // The title screen goes away before the notice opens. The home screen is merely placed
        // here; frm_Disclaimer::Done shows it, and that depends on DS.Starting_Up being true.
        hide();
        Centerform(Home_Screen());
        Centerform(Disclaimer_Screen());
        Show_Screen_Modal(Disclaimer_Screen());
    });
    connect(cmd_Abort, &QPushButton::clicked, this, [] { Show_Quit_Dialog(); });
}

void frm_Title::Activate() {
    setWindowTitle(Q(DS.Program_Title));
    Fit_Small_Screen(*this, Small_Screen_Height, Small_Screen_Width, false);
    cmd_Abort->setVisible(true);
    cmd_Abort->setEnabled(true);
    lbl_Version->setText(Q(Title_Version_Line()));
}

void frm_Title::showEvent(QShowEvent* event) {
    // The base class handles the event before Activate changes sizes and texts.
    QDialog::showEvent(event);
    Activate();
}

// The window frame's close is taken as Abort: the program never runs on without a screen.
void frm_Title::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open, so answering No returns the user to the title
    // screen.
    event->ignore();
    Show_Quit_Dialog();
}

// ---- Start-up notice ----

frm_Disclaimer::frm_Disclaimer(QWidget* parent) : QDialog(parent) {
    Start_Small_Screen(*this, "frm_Disclaimer");
    setToolTip("Click here to close window");
    auto* column = new QVBoxLayout(this);
    QFrame* panel = Add_Panel(this, column, "SSPanel1");
    auto* inside = new QVBoxLayout(panel);
    QFrame* frames[4];
    for (int i = 0; i < 4; ++i) {
        frames[i] = new QFrame(panel);
        frames[i]->setObjectName(QString("SSFrame%1").arg(i + 1));
        frames[i]->setFrameShape(QFrame::Box);
        frames[i]->setLayout(new QVBoxLayout);
        inside->addWidget(frames[i]);
    }
    label1 = Add_Label(frames[0], frames[0]->layout(), "label1(0)", "", 2);
    lbl_Disclaimer = Add_Label(frames[1], frames[1]->layout(), "lbl_Disclaimer", "");
    // Only two texts are shown: the other two frames would stand empty on the notice.
    frames[2]->hide();
    frames[3]->hide();
    cmd_Done = new QPushButton("&Next >", this);
    cmd_Done->setObjectName("cmd_Done");
    cmd_Done->setDefault(true);
    column->addWidget(cmd_Done, 0, Qt::AlignRight);
    connect(cmd_Done, &QPushButton::clicked, this, [this] { Done(); });
    // A press goes first to the child under the mouse, so the filter is put on the children to
    // make a click anywhere close the notice. The button is left out: the filter would swallow the
    // press that its own clicked signal needs.
    for (QWidget* w : std::initializer_list<QWidget*>{
             panel, frames[0], frames[1], frames[2], frames[3], label1, lbl_Disclaimer, cmd_Done}) {
        w->setToolTip("Click here to close window");
        if (w != cmd_Done) w->installEventFilter(this);
    }
}

void frm_Disclaimer::Activate() {
    setWindowTitle(Q(DS.Program_Title));
    Fit_Small_Screen(*this, Small_Screen_Height, Small_Screen_Width, true);
    label1->setText(Notice_Description);
    lbl_Disclaimer->setText(Notice_Disclaimer);
}

void frm_Disclaimer::Done() {
    // Hiding comes first in both cases. Without DS.Starting_Up the notice was opened from the
    // About menu, and the home screen must be left alone.
    hide();
    if (!DS.Starting_Up) return;
    frm_HomeScreen& home = Home_Screen();
    Centerform(home);
    home.show();
    home.Activate();
}

void frm_Disclaimer::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

void frm_Disclaimer::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    // Reached by a press on the dialog's own surface, outside the filtered children.
    Done();
}

bool frm_Disclaimer::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        Done();
        // Returning true ends the press here. Passed on, it could travel up to the dialog and run
        // Done a second time.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- About box ----

frm_About::frm_About(QWidget* parent) : QDialog(parent) {
    Start_Small_Screen(*this, "frm_About");
    auto* column = new QVBoxLayout(this);
    Pnl_Title = Add_Panel(this, column, "Pnl_Title");
    auto* inside = new QVBoxLayout(Pnl_Title);
    lbl_Velmora = Add_Label(Pnl_Title, inside, "lbl_Velmora", Q(DS.Program_Name), 3);
    lblHeader = Add_Label(Pnl_Title, inside, "lblHeader", Header_Text);
    lbl_Version = Add_Label(Pnl_Title, inside, "lbl_Version", "");
    // As on the notice, the filter lets a click on the panel or its labels close the box. The OK
    // button is added afterwards without it and keeps its normal click.
    for (QWidget* w :
         std::initializer_list<QWidget*>{Pnl_Title, lbl_Velmora, lblHeader, lbl_Version})
        w->installEventFilter(this);
    // A click anywhere closes the box; the button says so to a user who looks for one.
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("cmd_OK");
    ok->setDefault(true);
    column->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] { hide(); });
}

void frm_About::Activate() {
    setWindowTitle(Q(DS.Program_Title));
    lbl_Version->setText(Q(About_Version_Line()));
    Fit_Screen(*this, Small_Screen_Height, Small_Screen_Width);
}

void frm_About::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

void frm_About::mousePressEvent(QMouseEvent* event) {
    QDialog::mousePressEvent(event);
    hide();
}

bool frm_About::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        hide();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Quit dialog ----

frm_Quit::frm_Quit(QWidget* parent) : QDialog(parent) {
    Start_Small_Screen(*this, "frm_Quit");
    auto* column = new QVBoxLayout(this);
    SSFrame1 = new QFrame(this);
    SSFrame1->setObjectName("SSFrame1");
    SSFrame1->setFrameShape(QFrame::Box);
    auto* inside = new QVBoxLayout(SSFrame1);
    Add_Label(SSFrame1, inside, "lbl_Question", "Do you really want to Quit?", 2);
    auto* buttons = new QHBoxLayout;
    cmd_NoQuit = new QPushButton("< &No", SSFrame1);
    cmd_NoQuit->setObjectName("cmd_NoQuit");
    cmd_YesQuit = new QPushButton("&Yes >", SSFrame1);
    cmd_YesQuit->setObjectName("cmd_YesQuit");
    buttons->addWidget(cmd_NoQuit);
    buttons->addStretch();
    buttons->addWidget(cmd_YesQuit);
    inside->addLayout(buttons);
    column->addWidget(SSFrame1);
    // No leaves On_Yes in place; Show_Quit_Dialog overwrites it before the next question.
    connect(cmd_NoQuit, &QPushButton::clicked, this, [this] { hide(); });
    connect(cmd_YesQuit, &QPushButton::clicked, this, [this] {
        Trap("Quit", [&] {
            // Hidden before the action runs, so the question is gone while the action opens
            // screens of its own.
            hide();
            // Taken before it runs: what follows Yes may ask the quit question again.
            const std::function<void()> next = std::move(On_Yes);
            // A moved-from std::function has no guaranteed state, so it is emptied explicitly.
            On_Yes = nullptr;
            // An empty action means that no caller asked for anything else, and the program ends.
            if (next)
                next();
            else
                frm_HomeScreen::Terminate();
        });
    });
}

// A question, not a screen: the dialog takes the size of its question and buttons, whatever the
// full-screen preference says of the screens.
void frm_Quit::Activate() {
    setWindowTitle(Q(DS.Program_Title));
    // The width is at least 360 and the height is left to the content: a hint of 300 by 120
    // becomes 360 by 120, and one of 420 by 120 stays as it is.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
    Centerform(*this);
    // With the focus on No, pressing Enter straight away does not quit.
    cmd_NoQuit->setFocus();
}

void frm_Quit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    Activate();
}

void Show_Quit_Dialog(std::function<void()> on_yes) {
    frm_Quit& quit = Quit_Screen();
    // Replaces whatever an earlier question left behind, so a call with an empty function cannot
    // run an old action. It must be set before the modal call, during which Yes reads it.
    quit.On_Yes = std::move(on_yes);
    // The size has to be settled before Centerform, which places the dialog while it is still
    // hidden; Activate repeats both steps on showing.
    quit.setFixedSize(quit.sizeHint().expandedTo(QSize(360, 0)));
    Centerform(quit);
    Show_Screen_Modal(quit);
}

// Kept for the whole run, like the home screen: the program ends through Terminate.
frm_Title& Title_Screen() {
    return Screen_Instance<frm_Title>();
}
frm_Disclaimer& Disclaimer_Screen() {
    return Screen_Instance<frm_Disclaimer>();
}
frm_About& About_Screen() {
    return Screen_Instance<frm_About>();
}
frm_Quit& Quit_Screen() {
    return Screen_Instance<frm_Quit>();
}

} // namespace velmora
