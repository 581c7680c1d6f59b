// The size-cam screen's display area (cam picture or the two data panels), zoom and redraw, the
// print and copy buttons, and the Help menu: documents in the help viewer, or explanations.
#include "sizing/screens/frm_sizecam.h"

#include "platform/canvas_widget.h"
#include "platform/help_topics.h"
#include "platform/page_printer.h"
#include "plots/canvas.h"
#include "plots/screen_tables.h"
#include "sizing/cam_picture.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPagedPaintDevice>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

namespace {
// Shared tail of the Radial and Barrel help texts, which Build_Menus appends to each type's own
// opening lines. An edit here changes both; the linear cam has its own wording in Linear_Cam_Note.
const std::vector<std::string> Radial_Output_Lines = {
    "Your profile output parameters will be:",
    "",
    "Lambda = angle to location of displacment coordinate.",
    "Z-coord = linear or angular displacement of follower at roller center.",
    "",
    "or:",
    "",
    "Lambda_surf = angle to roller contact point.",
    "Z-surface = linear or angular displacement of follower at roller contact point.",
    "",
    "Note that the Lambda and Lambda_surf values are not always equispaced.",
    "These data are available referenced to either cam zero or machine zero.",
    "",
};

// The head is taken by value so it can be extended and returned, while the shared tail stays
// unchanged for its next use. Barrel's 4 opening lines and the 13 shared ones give 17.
std::vector<std::string> Joined(std::vector<std::string> head,
                                const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const std::vector<std::string> Start_Angle_Lines = {
    "'Starting Angle' allows you to input the timing-diagram-angle at which ",
    "you choose to start the displacement diagram (i.e., cam zero) with respect to machine zero.",
    "",
    "The cam profile data will be shifted to start at machine zero, even if within a rise or fall.",
    "This can be useful if you wish to place the x-y cam profile data into a CAD model.",
    "",
    "Note, however, that it is not a good idea to start the cam-machining process",
    "in the middle of a rise or fall.  It's better to start machining your cam in a dwell.",
    "",
    "Both cam-zero based and machine-zero based x-y profile data may be output from this program.",
    "Cam-zero based data are recommended for manufacturing, provided cam zero is in a dwell.",
};
} // namespace

// A method rather than a menu text like its neighbours, because opt_CamType_Click also shows it
// when the user picks Linear, unless a file is loaded.
void frm_SizeCam::Linear_Cam_Note() {
    Show_Help_Text(
        Help_Text,
        {
            "A linear cam is calculated as if it were kinematically a barrel cam.",
            "But it will be left flat and not wrapped around a prime circle.",
            "The cam profile is essentially the displacement diagram.",
            "",
            "Cam 'speed' for the calculation is the machine cycle speed in rpm.",
            "'Cam length' is the distance the follower would travel in one cycle if it could.",
            "You will use only the portion of that distance needed to accomplish your motion.",
            "and throw away the rest of the information after exporting to Excel.",
            "",
            "Your output parameters will be:",
            "",
            "Lambda = length along cam referenced to roller center.",
            "Z-coord = linear or angular displacement of follower at roller center.",
            "",
            "or:",
            "",
            "Lambda_surf = length along cam referenced to roller contact point.",
            "Z-surface = linear or angular displacement of follower at roller contact point.",
            "",
            "Note that the Lambda and Lambda_surf values are not always equispaced.",
            "These data are available referenced to either cam zero or machine zero.",
            "",
        });
}

// The cam picture with its axis and length captions and its note: the data panels take their
// place, captions and all.
std::vector<QWidget*> frm_SizeCam::Cam_Picture_Parts() const {
    return {pct_Cam, pnl_info};
}

// Hiding the data panels makes Show_Data_Panels return at once from here on, so nothing is written
// into them until cmd_ShowData_Click, which fills them afresh.
void frm_SizeCam::cmd_ShowCam_Click() {
    pct_Pang->hide();
    pct_Radcurv->hide();
    for (QWidget* w : Cam_Picture_Parts()) w->show();
    if (DS.Camtype != Cam_Kind::Barrel)
        Draw_Cam();
    else
        SizeCam();
}

void frm_SizeCam::cmd_ShowData_Click() {
    for (QWidget* w : Cam_Picture_Parts()) w->hide();
    pct_Pang->show();
    pct_Radcurv->show();
    // The figures are written into the two canvases first; the updates then ask the widgets to
    // repaint from them. Without the updates the old contents could stay on screen.
    PrintPressMax(*Pang_Picture, *Radcurv_Picture);
    pct_Pang->update();
    pct_Radcurv->update();
}

// Brings the open screen into line with the design after something else may have changed it.
// Options, boxes, buttons and picture are all set from DS; a pending user entry keeps its
// Value_Changed mark.
void frm_SizeCam::Show_Design() {
    // Its own opening, or a question it is asking, shows the design itself when it is done.
    if (Busy || Dialog_Under_Way()) return;
    // Busy turns away a nested call at the guard above, and keeps chk_Autocalc_Click and
    // txt_Offset_LostFocus from starting a calculation. It is cleared only on the last line, so an
    // early return added in between must clear it too, or later calls would do nothing.
    Busy = true;
    // Set_Box raises Value_Changed when it writes a different text into a box that has a change
    // handler. The lost-focus handlers take that flag as the user's entry, so its value is saved
    // here and put back once the boxes are filled.
    const bool value_changed = Value_Changed;
    Options_From_Design();
    // Options_From_Design only fills the model indexes; this loop brings them to the buttons, so
    // it has to come second.
    for (Option_Array* o :
         {&opt_CamType, &opt_Folmotion, &opt_Foltype, &opt_Rotate, &opt_topbot, &opt_ArmRotate})
        o->Show();
    Show_Prime_Radius();
    Show_Geometry();
    Value_Changed = value_changed;
    // What is offered follows the sizing: a design sized is on view with its way on open.
    cmd_Calc->setEnabled(!DS.Sized || cmd_Calc->isEnabled());
    // These buttons must be set before Show_Data_Panels, which reads cmd_ShowData's state to
    // choose between filling and clearing.
    for (QPushButton* b : {cmd_Done, cmd_ShowCam, cmd_ShowData}) b->setEnabled(DS.Sized);
    Show_Data_Panels();
    // With the data panels in front, the picture is not redrawn here: cmd_ShowCam_Click draws it
    // when the user goes back to it.
    if (!DS.Sized)
        Clear_Picture();
    else if (!pct_Cam->isHidden())
        Redraw_Timer();
    Busy = false;
}

// Refreshes the data panels if they are in front. pct_Pang answers for both, since the two are
// shown and hidden together. isHidden asks for the panel's own state, so the test also works while
// the screen itself is not yet visible.
void frm_SizeCam::Show_Data_Panels() {
    if (pct_Pang->isHidden()) return;
    // An enabled cmd_ShowData stands for a current sizing. Calc_Needed and Calc_Finished therefore
    // set the button first and call this afterwards; in the other order the panels would follow
    // the previous state.
    if (cmd_ShowData->isEnabled()) {
        PrintPressMax(*Pang_Picture, *Radcurv_Picture);
    } else {
        // Figures of a sizing that no longer holds are wiped, so they cannot be read as belonging
        // to the changed inputs.
        Pang_Picture->Cls();
        Radcurv_Picture->Cls();
    }
    pct_Pang->update();
    pct_Radcurv->update();
}

// Either question can end the print before anything is sent. Only the printing itself runs inside
// Trap, under the name given here.
void frm_SizeCam::cmd_PrintForm_Click() {
    if (Confirm_Screen_Print() != vbYes) return;
    if (!Printer_Dialog_For(Print_Subject(this))) return;
    Trap("frm_SizeCam.PrintForm", [this] { Print_Picture(this); });
}

// The factor is kept in the design state and each new one is worked out from the current one.
// SizeCam runs before Draw_Cam, the same order as in Redraw_Timer.
void frm_SizeCam::Zoom(int step) {
    DS.Zoom_Factor = Zoomed(DS.Zoom_Factor, step);
    SizeCam();
    Draw_Cam();
}

// Double-clicking the start-angle box explains it; on any other watched object it reopens
// Calculate and closes the ways on, without editing the design.
bool frm_SizeCam::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::MouseButtonDblClick) {
        if (watched == txt_ShiftAng.Edit)
            Show_Help_Text(Help_Text, Start_Angle_Lines);
        else
            Calc_Needed();
    } else if (e->type() == QEvent::FocusIn) {
        // The selection is queued because a mouse click gives focus first and then places the
        // cursor, which would drop a selection made right now. The cast gives null for anything
        // but a line edit, and that is skipped.
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QMetaObject::invokeMethod(edit, &QLineEdit::selectAll, Qt::QueuedConnection);
    }
    // The event is passed on rather than consumed, so the box still does its own focus and
    // double-click handling.
    return QDialog::eventFilter(watched, e);
}

void frm_SizeCam::Build_Menus() {
    // eventFilter sees only objects it is installed on, so a new number box has to be added here
    // to get select-on-focus and the double click.
    for (Model_Box* b : {&txt_Prime, &txt_Follower, &txt_Cutter, &txt_Offset, &txt_folwrangle,
                         &txt_CLx, &txt_CLy, &txt_ArmRadius})
        b->Edit->installEventFilter(this);
    auto* bar = new QMenuBar(this);
    bar->setObjectName("menubar");
    // The dialog's layout must already exist at this point, since layout() is used without a
    // check.
    layout()->setMenuBar(bar);
    QMenu* help = bar->addMenu("Help");
    help->setObjectName("mnu_Help");
    // Adds one named entry. Passing the screen as context ties the connection to its lifetime, so
    // the handlers can hold this.
    auto item = [this](QMenu* menu, const char* name, const char* text, std::function<void()> f) {
        QAction* a = menu->addAction(text, this, std::move(f));
        a->setObjectName(name);
        return a;
    };
    // Gives back a handler that opens a help document under a key such as "frm_SizeCam.mnu_Rho".
    // The opener is copied into it, because the argument is gone long before the user clicks.
    auto document = [this](const std::string& opener) {
        return [this, opener] { Open_Help_For("frm_SizeCam." + opener, this); };
    };
    // As with document, the handler keeps its own copy of the lines for as long as the menu entry
    // lives.
    auto info = [this](std::vector<std::string> lines) {
        return [this, lines] { Show_Help_Text(Help_Text, lines); };
    };
    item(help, "mnu_General", "General", document("mnu_general"));
    // The path is worked out at the click, not when the menu is built, so the topic follows the
    // cam type and follower motion the design holds then.
    item(help, "mnu_Phi", "Pressure Angle (Phi)", [this] {
        Open_Help_Topic("frm_sizecam.mnu_Phi_Click", Phi_Help_Path(DS.Camtype, DS.Translating),
                        this);
    });
    item(help, "mnu_Rho", "Radius of Curvature (Rho)", document("mnu_Rho"));
    help->addSeparator();
    QMenu* left = help->addMenu("Left Panel");
    item(left, "mnu_Auto", "Autocalc",
         info({"Checking Autocalc will cause it to recalculate whenever",
               "you change any value on the form.",
               "If unchecked, you must hit the Calculate Button.", ""}));
    left->addSeparator();
    QMenu* types = left->addMenu("Cam Type");
    item(types, "mnu_Radial", "Radial",
         info(Joined({"A radial cam has a follower that moves radially.",
                      "The cam profile is essentially the displacement diagram",
                      "wrapped around the prime circle at the roller center."},
                     Radial_Output_Lines)));
    item(types, "mnu_Barrel", "Barrel",
         info(Joined({"A barrel cam has a follower that moves axially.",
                      "The cam profile is essentially the displacement diagram",
                      "wrapped around the barrel at the prime radius at the roller midline.", ""},
                     Radial_Output_Lines)));
    item(types, "mnu_Linear", "Linear", [this] { Linear_Cam_Note(); });
    left->addSeparator();
    item(left, "mnu_keyway", "Keyway At",
         info({"Selects the location of the keyway at machine zero."}));
    item(left, "mnu_camstart", "Cam Start Angle", document("mnu_camstart"));
    left->addSeparator();
    item(left, "mnu_camsurface", "Cam Surface",
         info({"Selects the cam surface that you want to create.",
               "If you want a track cam, you will have to select each in turn,",
               "calculate the surface, export it from the Home screen, return to this screen",
               "and calculate the other surface, then export it as a separate file.", ""}));
    help->addSeparator();
    QMenu* right = help->addMenu("Right Panel");
    item(right, "mnu_Prime", "Prime Radius", document("mnu_Prime"));
    item(right, "mnu_Roller", "Roller Radius",
         info({"The radius of the roller should be less than the ",
               "minimum radius of curvature by a comfortable margin.",
               "A factor of 2 is sufficient, and 1.5 is minimal.", ""}));
    item(right, "mnu_Cutter", "Cutter Radius",
         info({"Radius of cutter to machine the cam.  Cutter compensation",
               "calculations will be done to define its centerline path for manufacture."}));
    right->addSeparator();
    item(right, "mnu_Offset", "Follower Offset", document("mnu_Offset"));
    item(right, "mnu_FolAngle", "Follower Angle",
         info({"Selects the angle that a translating follower makes",
               "with the horizontal (x) axis."}));
    right->addSeparator();
    item(right, "mnu_arm", "Arm Geometry",
         info({"These data define the location of the cam arm pivot and its rotation.",
               "If you change x and y such that the arm radius falls off the cam,",
               "It will automatically change the arm radius to find the cam.", ""}));
    help->addSeparator();
    item(help, "mnu_Manual", "User Manual", document("mnu_Manual"));

    // The callback receives the step of the chosen entry and hands it to Zoom; the three actions
    // are kept in members.
    const Zoom_Items zoom = Add_Zoom_Items(bar, this, [this](int step) { Zoom(step); });
    mnu_plus = zoom.Plus, mnu_Normal = zoom.Normal, mnu_minus = zoom.Minus;
    // Waiting events, such as the repaint after the menu closes, are handled before the sizing and
    // drawing start. Other handlers of this screen can run during that call.
    mnu_Replot = bar->addAction("Redraw", this, [this] {
        QCoreApplication::processEvents();
        SizeCam();
        Draw_Cam();
    });
    mnu_Replot->setObjectName("mnu_Replot");
}

} // namespace velmora
