// The linkage screen of the fourbar and the Watt II sixbar: dimension fields, assembly branches,
// point of application of the motion, Calculate with the drawing of the linkage and cam, stepping,
// scroll-bar animation on a timer, Shift-drag of link 2, zoom, and the ways on to other screens.
#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class Canvas;
class Canvas_Widget;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class Status_Strip;
struct Linkage_Screen_Input;

class frm_Linkage : public QDialog {
    Q_OBJECT
public:
    explicit frm_Linkage(QWidget* parent = nullptr);

    void Activate();
    void Calculate();
    void Linkage_Type_Click();
    void OpenCross_Click(int stage);
    void Opt_SVAJ_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void cmd_MassProp_Click();
    void cmd_Plot_Click();
    void Fields_LostFocus();
    void Zoom(double factor); // 0 restores 1.0
    void Close_Form();
    // Step display on this screen.
    void Step_Linkage_Setup(int& p);
    void Step_Reset();
    // Scroll bar Change (dragged false) and Scroll (dragged true).
    void Scroll_Position(bool dragged);
    void Step_Every();
    // Shift-drag of link 2 to picture point (x, y).
    void Drag_To(double x, double y);

    Linkage_Screen_Input& Model;
    QLabel* lbl_Header;
    std::array<QRadioButton*, 2> opt_Linkage{}, opt_OpenCross1{}, opt_OpenCross2{}, Opt_SVAJ{};
    QGroupBox *fra_Stage1, *fra_Links;
    std::array<QWidget*, 2> pnl_stage2{};
    std::array<QLineEdit*, 22> txt_Linkout{};
    std::array<QLabel*, 13> lbl_Units{};
    Canvas_Widget* pct_Cam;
    // The surface the linkage is drawn on: the picture's own (tests put a recording one here).
    Canvas* Picture = nullptr;
    QPushButton *cmd_Calc, *cmd_Step, *cmd_Run, *cmd_Plot, *cmd_MassProp, *cmd_Cancel, *cmd_Done;
    QComboBox* cmb_Steps;
    QScrollBar *hsc_step, *hsc_speed;
    QLineEdit* txt_Cycles;
    QLabel* lbl_theta;
    Status_Strip* Status;
    QAction *mnu_Standard, *mnu_Maximize, *mnu_ZoomIn, *mnu_Normal, *mnu_ZoomOut, *mnu_Redraw,
        *mnu_Close, *mnu_Help;
    QTimer* Animation_Timer;

    int Step_Index = 0;
    bool Step_Setup_Active = false;
    bool Activating = false, Edit_Pending = false;
    int Connect_Status = 0;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show_Fields();
    void Draw_Step(int p);
    int Point_Of_Scroll(int value) const;
    void Animation_Tick();
    bool Writing = false;
    int Pending_Scroll = -1;
};

frm_Linkage& Linkage_Screen();
// The picture a linkage screen's input model draws on, for the position driver's drawing.
void Register_Link_Picture(Linkage_Screen_Input& model, std::function<Canvas*()> picture);
