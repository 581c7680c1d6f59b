// The draw-cam screen: the sized radial cam with its follower, the primary or conjugate cam or the
// sizing summary, the track surface and the extra paths, radius edits redrawn at once, and the
// step and run animation of the cam through its cycle (a timer, frame by frame, stoppable).
#pragma once

#include "sizing/screens/frm_sizecam.h"
#include "state/vb_array.h"

#include <QDialog>

#include <array>
#include <functional>

class QGridLayout;
class QScrollBar;
class QTimer;
class QVBoxLayout;

namespace velmora {

class frm_Animate : public QDialog, public Design_View {
    Q_OBJECT
public:
    explicit frm_Animate(QWidget* parent = nullptr);
    ~frm_Animate() override;

    void Activate();
    void Show_Design() override;
    void Show_Cam_Size_Data();
    void Update_Animate_Data();
    void opt_Show_Click(int index);
    void Opt_Surface_Click(int index, bool value);
    void Chk_Follower_Click(bool ticked);
    void chk_Cutter_Click(bool ticked);
    void chk_Camkey_Click(bool ticked);
    void opt_Rotate_Click(int index);
    void txt_Prime_LostFocus();
    void txt_follower_LostFocus();
    void txt_Offset_LostFocus();
    void Draw_Cam();
    void DrawProfile();
    void Zoom(int step);
    void cmd_AnimatePrint_Click();
    void cmd_Done_Click();
    void cmd_Back_Click();
    void Timer_Tick();

    // Step and run (animate_run.cpp).
    void Stepit_Setup(int& index);
    void Stepit(int index);
    // Starts a run of one revolution; each timer tick draws one frame.
    void cmd_Run_Click();
    // One frame of the run; false when the revolution is complete (the full drawing is back).
    bool Run_Frame();
    void Stop_Run();
    bool Running() const;
    void hsc_step_Change(int value);
    void hsc_step_Scroll(int value);
    void cmb_wait_Change();

    Option_Array opt_Show, Opt_Surface, opt_Rotate;
    int Show_Index = 0;
    QCheckBox *Chk_Follower, *chk_Cutter, *chk_Camkey;
    QLineEdit *txt_Prime, *txt_follower, *txt_Offset, *Text1, *Text2, *Text3;
    QLabel *lbl_Follower, *pnl_initial, *pnl_Start, *pnl_Time, *pnl_End, *pnl_X, *pnl_Y,
        *lbl_Header, *lbl_speed;
    std::array<QLabel*, 6> lbl_Right{}, lbl_Right2{}, lbl_Left{}, lbl_Left2{};
    std::array<QLabel*, 5> lbl_Length{};
    // Units of the data frames: 0 speed, 1 follower angle, 2 keyway, 3 step, 4 start angle,
    // 14 and 16 the pressure angles.
    std::array<QLabel*, 17> lbl_Unit{};
    std::array<QLabel*, 3> lbl_theta{};
    QPushButton *cmd_Redraw, *cmd_AnimatePrint, *cmd_Copy, *cmd_Back, *cmd_Done, *cmd_Linkage,
        *cmd_Step, *cmd_Run;
    QScrollBar *hsc_step, *hsc_speed;
    QLineEdit* txt_Cycles;
    QComboBox* cmb_wait;
    Canvas_Widget *pct_Cam, *pct_Pang, *pct_Radcurv;
    Canvas *Cam_Picture, *Pang_Picture, *Radcurv_Picture;
    Status_Strip* Pnl_Status;
    QTimer* Run_Timer;
    QAction *mnu_plus, *mnu_Normal, *mnu_minus, *mnu_Replot;

    bool Value_Changed = false, Busy = false, Loading = false, Stepping = false;
    int Run_Step_Deg = 5;
    std::string Help_Text;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The constructor's builders, one a box (frm_animate_boxes.cpp), run in focus order.
    void Build_Display_Options(QVBoxLayout* column);
    void Build_Path_Checks(QVBoxLayout* column);
    void Build_Size_Data(QVBoxLayout* column);
    void Build_Radius_Edits();
    void Build_Pictures(QVBoxLayout* column);
    void Build_Step_Bar(QVBoxLayout* column);
    void Data_Row(QGridLayout* g, int row, int i, const char* caption, int unit,
                  const char* unit_text, const char* tip, bool caption_above = false);
    void Build_Basic_Data(QVBoxLayout* column);
    void Build_Angle_Data(QVBoxLayout* column);
    void Build_Animation(QVBoxLayout* column);
    void Build_Commands(QVBoxLayout* outer);
    void Build_Menus();
    void Set_Box(QLineEdit* box, const std::string& text);
    void Set_Check(QCheckBox* box, bool ticked);
    // A change of the design's sizing inputs made here (Edit_Sizing_And_Size_Again): the cam
    // sized again, the cam on view drawn from what the run left. True when the inputs changed.
    bool Edit_And_Size(const std::function<void()>& change);
    void Size_On_View();
    void Restore_Primary();
    int Run_Next = 0, Run_N = 1, Run_Pause_Ticks = 0;
    int32_t Run_Pause = 0;
};

frm_Animate& Animate_Screen();

} // namespace velmora
