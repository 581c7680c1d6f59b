// The linkage screen of the fourbar and the Watt II sixbar, and its two slider twins: dimension
// fields, assembly branches, point of application of the motion, Calculate with the drawing of
// the linkage and cam, stepping, scroll-bar animation on a timer, Shift-drag of link 2, zoom, and
// the ways on to other screens.
#pragma once

#include "linkage/linkage_kinds.h"
#include "platform/design_view.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

class QAction;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;
class QVBoxLayout;

namespace velmora {

class Canvas;
class Canvas_Widget;
class Status_Strip;
struct Linkage_Screen_Input;
struct Linkage_Drawing;

class frm_Linkage : public QDialog, public Design_View {
    Q_OBJECT
public:
    explicit frm_Linkage(QWidget* parent = nullptr);
    ~frm_Linkage() override;

    void Activate();
    // The fields (but one being typed in), options, unit labels and status strip as the design
    // holds them; the picture and the ways to the results go when what they were drawn on changed.
    void Show_Design() override;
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
    void Take_Step_Every();
    // Shift-drag of link 2 to picture point (x, y): the picture shows the linkage with the link
    // there, the design keeps its own until the button is let go (Drag_Release), which takes the
    // link last shown as an edit of the linkage.
    void Drag_To(double x, double y);
    void Drag_Release();

    const Link_Screen_Kind Kind;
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
    // The position driver's drawing on this screen's picture.
    Linkage_Drawing Drawing();
    QPushButton* cmd_Redraw = nullptr; // slider screens only
    QPushButton *cmd_Calc, *cmd_Step, *cmd_Run, *cmd_Plot, *cmd_MassProp, *cmd_Cancel, *cmd_Done;
    QComboBox* cmb_Steps;
    QScrollBar *hsc_step, *hsc_speed;
    QLineEdit* txt_Cycles;
    QLabel* lbl_theta;
    Status_Strip* Status;
    QAction *mnu_Standard, *mnu_Maximize, *mnu_ZoomIn, *mnu_Normal, *mnu_ZoomOut, *mnu_Redraw,
        *mnu_Close, *mnu_Help;
    QTimer* Animation_Timer;

    static constexpr const char* Step_Choices[8] = {"1", "2", "4", "8", "12", "24", "36", "72"};
    int Step_Index = 0;
    bool Step_Setup_Active = false;
    bool Activating = false, Edit_Pending = false, Drag_Pending = false;
    int Connect_Status = 0;

protected:
    frm_Linkage(Link_Screen_Kind kind, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The size the screen is built at, in twips (15 to a pixel).
    static constexpr int Design_H = 9480, Design_W = 11850;
    // The builders of the constructor, one for each group of boxes (frm_linkage_boxes.cpp).
    QMenuBar* Build_Menus();
    void Build_Fields();
    void Field_Rows(QGroupBox* box, std::initializer_list<std::pair<int, const char*>> rows);
    QVBoxLayout* Build_Stage1_Column();
    QVBoxLayout* Build_Picture_Column();
    QVBoxLayout* Build_Stage2_Column();
    QHBoxLayout* Build_Buttons();
    void Wire_Buttons();
    void Wire_Options();
    void Wire_Menus();
    bool Slider() const { return Kind != Link_Screen_Kind::Linkage; }
    // The handler's error text on this screen.
    std::string In_Screen(const std::string& handler) const;
    void Get_Fields();
    void Put_Fields();
    void Show_Fields();
    // The options of the link count and the assembly branches as the design holds them.
    void Show_Options();
    void Show_Link_Count();
    void Draw_Step(int p);
    int Point_Of_Scroll(int value) const;
    void Animation_Tick();
    bool Writing = false;
    int Pending_Scroll = -1;
    // The inputs the picture was drawn on (Linkage_Inputs_Now); 0 for none.
    uint64_t Picture_Basis = 0;
};

// The fourbar slider and sixbar slider screens.
class frm_CamSlider4 : public frm_Linkage {
    Q_OBJECT
public:
    explicit frm_CamSlider4(QWidget* parent = nullptr)
        : frm_Linkage(Link_Screen_Kind::Fourslide, parent) {}
};
class frm_CamSlider6 : public frm_Linkage {
    Q_OBJECT
public:
    explicit frm_CamSlider6(QWidget* parent = nullptr)
        : frm_Linkage(Link_Screen_Kind::Sixslide, parent) {}
};

// The positions solved last (drawn, stepped and plotted) are of the inputs as they are now: none
// of the inputs the linkage rests on changed since.
bool Linkage_Solve_Current();
// The inputs a linkage solve or drawing rests on (those of the linkage's result level), as one
// number.
uint64_t Linkage_Inputs_Now();

frm_Linkage& Linkage_Screen();
frm_CamSlider4& CamSlider4_Screen();
frm_CamSlider6& CamSlider6_Screen();

} // namespace velmora
