// The size-cam screen: cam type, follower motion and kind, rotation, track surface and the
// geometry boxes; Calculate runs the sizing chain and draws the cam, Next accepts the sized cam.
// The boxes and options mirror the design's input model DS.SizeCam.
#pragma once

#include "platform/design_view.h"
#include "sizing/screens/sizing_screen_parts.h"
#include "state/notice.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace velmora {

class Canvas;
class Canvas_Widget;
class Status_Strip;

// A numeric box whose text lives in the input model.
struct Model_Box {
    QLineEdit* Edit = nullptr;
    std::string* Model = nullptr;
    bool Has_Change = false;
    // The text last shown by the screen or taken from the user: leaving the box with the same
    // number is no entry.
    std::string Settled;
    // The design's value the box shows and the text it shows it in (mostly rounded). A box
    // holding that text's number holds the design's own value: it is read as that value, never
    // as the rounded number, so reading a box back never moves what it shows. None for the prime
    // radius, which the core reads (Read_Prime_Radius).
    float* Value = nullptr;
    std::string (*Text)(float) = nullptr;
};

class frm_SizeCam : public QDialog, public Design_View {
    Q_OBJECT
public:
    explicit frm_SizeCam(QWidget* parent = nullptr);
    ~frm_SizeCam() override;

    void Activate();
    void Show_Design() override;
    void cmd_Calc_Click();
    void cmd_Done_Click();
    void cmd_Cancel_Click();
    void Calc_Finished();
    void Calc_Needed();
    void Check_Arm_Radius(float r, float d, bool& ok);
    // The prime-radius box read into the design (an edit), and what the read said shown; true
    // when the prime radius changed.
    bool Read_Prime_Radius();
    void Show_Prime_Read(Said said);
    void Show_Prime_Radius();
    void Read_Geometry();
    void Show_Geometry();
    void Read_Autocalc();
    void Set_Camtype_Labels();
    void cmb_keyway_Click();
    void Draw_Cam();
    // The cam drawn, with what the drawing found to say (a sizing run shows it with its own).
    Said Draw_Cam_Picture();
    void SizeCam();
    void Redraw_Timer();

    // Options and boxes (sizecam_inputs.cpp).
    void opt_CamType_Click(int k);
    void opt_Folmotion_Click(int k);
    void opt_Foltype_Click(int k);
    void opt_Rotate_Click(int k);
    void opt_topbot_Click(int k);
    void opt_ArmRotate_Click(int k);
    void chk_Autocalc_Click(bool ticked);
    void txt_Prime_LostFocus();
    void txt_Follower_LostFocus();
    void txt_Cutter_LostFocus();
    void txt_Offset_LostFocus();
    void txt_folwrangle_LostFocus();
    void txt_CLx_LostFocus();
    void txt_CLy_LostFocus();
    void txt_ArmRadius_LostFocus();
    void txt_ShiftAng_LostFocus();

    // Display, menus and help (sizecam_display.cpp).
    void cmd_ShowCam_Click();
    void cmd_ShowData_Click();
    void cmd_PrintForm_Click();
    // The data panels, when on show, print the sizing on view, or nothing while a change waits
    // for Calculate.
    void Show_Data_Panels();
    // Zoom in (step < 0, the cam shown larger), normal (0) or out (> 0).
    void Zoom(int step);
    void Linear_Cam_Note();

    // A code write into a box: the model and the widget, with the box's Change handling.
    void Set_Box(Model_Box& box, const std::string& text);
    // The box shows the design's value in its own text.
    void Show_Value(Model_Box& box);

    Option_Array opt_CamType, opt_Folmotion, opt_Foltype, opt_Rotate, opt_topbot, opt_ArmRotate;
    Model_Box txt_Prime, txt_Follower, txt_Cutter, txt_Offset, txt_folwrangle, txt_CLx, txt_CLy,
        txt_ArmRadius, txt_ShiftAng;
    QCheckBox* chk_Autocalc;
    QComboBox* cmb_keyway;
    QGroupBox *fra_Type, *fra_Motion, *fra_FolType, *fra_Rotate, *fra_topbot, *SSFrame1, *SSFrame2,
        *fra_Prime, *fra_Follower, *fra_Cutter, *fra_Offset, *fra_Angle, *fra_CL, *fra_Armrad,
        *fra_Armrotate;
    QWidget *pnl_translate, *pnl_oscillate;
    QLabel *pnl_info, *lbl_Yinit, *lbl_Header;
    std::array<QLabel*, 8> lbl_Unit{};
    QPushButton *cmd_Calc, *cmd_Done, *cmd_Cancel, *cmd_ShowCam, *cmd_ShowData, *cmd_Copy,
        *cmd_PrintForm;
    Canvas_Widget *pct_Cam, *pct_Pang, *pct_Radcurv;
    // The surfaces drawn on: the pictures' own (tests put recording ones here).
    Canvas *Cam_Picture, *Pang_Picture, *Radcurv_Picture;
    Status_Strip* Pnl_Status;
    QAction *mnu_plus, *mnu_Normal, *mnu_minus, *mnu_Replot;

    bool Autocalc = false, Busy = false, Value_Changed = false, Arm_OK = false;
    // The radius offered in the arm box for an arm that missed the cam. The design keeps the arm
    // it had until the box is read (Calculate, an entry), so the box, not the design, shows the
    // offer while that arm and pivot stand; showing the design again must not take it back.
    struct Arm_Offer {
        float Arm_Rad, Pivot;
        std::string Text;
    };
    std::optional<Arm_Offer> Arm_Suggestion;
    // An option chosen by the user is being handled (not one chosen by code).
    bool User_Choice = false;
    std::string Help_Text;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The builders of the constructor, one for each group of boxes.
    void Build_Boxes();
    void Build_Menus();
    void Build_Motion_Options(QVBoxLayout* left);
    void Build_Start_Boxes(QVBoxLayout* left);
    QVBoxLayout* Build_Picture_Panel();
    void Build_Radius_Boxes(QVBoxLayout* right);
    void Build_Translating_Boxes(QVBoxLayout* right);
    void Build_Oscillating_Boxes(QVBoxLayout* right);
    QHBoxLayout* Build_Buttons();
    void Wire_Box(Model_Box& box, const char* name, const char* tip, std::string* model,
                  bool has_change, void (frm_SizeCam::*lost_focus)(), float* value = nullptr,
                  std::string (*text)(float) = nullptr);
    void Clear_Picture();
    // The option models as the design holds them.
    void Options_From_Design();
    std::vector<QWidget*> Cam_Picture_Parts() const;
    // The common ends of a box entry and of an option choice: recalculate (Autocalc) or clear the
    // picture, then the needs-calculation state. An option on a design just read, or under a
    // changed motion program, only takes the choice.
    void Box_Ending();
    void Option_Ending();
    // A choice made by code while a design is read or its motion program changed: it only
    // takes the choice.
    bool Code_Choice() const;
    // A flat face has no offset and no radius to type: its width stands for the follower's
    // size, and both boxes are locked.
    void Lock_Flat_Face_Boxes();
    // Calculate checks an oscillating arm against the pivot it reads (Autocalc checks it as the
    // boxes are left).
    bool Arm_Checked() const;
};

// Calculate's answer while the motion program's S-V-A-J is not calculated.
extern const char* const Motion_Not_Calculated;

// The number a box holds: the design's own value when its number is the one the box shows for
// that value (or the value's seven-digit text), the number typed otherwise.
float Box_Number(const Model_Box& box);
// The texts the boxes show the design's lengths and the follower angle in.
std::string Length_Text(float v);
std::string Angle_Text(float v);

// The number rule of a size-cam box, by the box's object name.
struct Number_Rule;
Number_Rule Size_Cam_Box_Rule(const std::string& name);

frm_SizeCam& SizeCam_Screen();
bool SizeCam_Screen_Exists();

} // namespace velmora
