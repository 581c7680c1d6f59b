// The motion program screen: a table of up to 20 segment rows (beta, motion, program, start and
// end angles and positions, Calc / Plot / Print), the segment count, shaft speed, Calc All and
// Next. The texts live in the design state's input model (DS.InputData); the screen shows them
// under the number format and runs the row logic on every edit, typed or written by code.
#pragma once

#include "platform/run_modal.h"
#include "state/design_kinds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>
#include <string>

class QAction;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace velmora {

class Status_Strip;

class frm_InputData : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = 20;
    static constexpr int Grid_Columns = 11; // segment number to Print
    template <class T> using Row_Array = std::array<T, Rows>;

    explicit frm_InputData(QWidget* parent = nullptr);
    ~frm_InputData() override;

    // Row logic, on the model; each write of a row text below runs that box's change logic.
    void txt_Beta_LostFocus(int i);
    void cmb_Motion_Change(int i);
    void cmb_Program_Change(int i);
    void cmb_Program_Click(int i);
    void Get_Program(int s);
    void txt_Low_Change(int i);
    void txt_High_Change(int i);
    void Segment_Changed(int i);
    void All_Segments_Changed();
    void Update_Segment_Labels(int i);
    void Update_Labels();
    void Done_Yet();
    void txt_Segmts_Change();

    // Calculation and completion.
    // True when the row was computed (a refused or unsolved row is not marked).
    bool cmd_CalcSeg_Click(int i);
    void cmd_CalcAll_Click();
    void cmd_Done_Click();
    // The boundary-condition screen for a polynomial or B-spline row, modal; true when the
    // segment was computed from it.
    bool Setup_Bounds(int i);

    // Writes from code into the model, running the box's change logic as a typed edit would.
    void Set_Low(int i, const std::string& text);
    void Set_High(int i, const std::string& text);
    // Row i's motion set as chosen from its list.
    void Set_Motion(int i, Motion_Kind motion);
    // A polynomial or B-spline program takes its own motion: row i's motion follows unless it
    // shows it already.
    void Match_Motion_To_Program(int i, int entry);
    void Set_Program_Index(int i, int index);

    // Shows the model in the controls (texts under the number format, enabled states, colours).
    void Show_Model();

    // Options of the screen (input_options.cpp). The leave handling of the step, speed and
    // start-angle boxes acts only while Field_Changed is set; a refused text is restored.
    void cmb_Delta_LostFocus();
    void txt_Omega_LostFocus();
    void txt_ShiftAng_LostFocus();
    void txt_ShiftAng_DblClick();
    void opt_Folmotion_Click(int index);
    void opt_Function_Click(int index);
    void chk_Extforce_Click(bool ticked);
    void Drop_External_Force();
    // 1 OK, 2 Cancel.
    int Confirm_ExtForce();
    // Builds example `index` of the list (the home screen's menu sets Example_Picked first).
    void cmb_Examples_Click(int index);
    // An example chosen in the list: a changed, unsaved design is offered for saving first.
    void Example_Chosen(int index);
    void cmd_PlotPrint_Click();
    void cmd_ClearSegs_Click();
    void cmd_Clear_SVAJ_Click();
    void cmd_Cancel_Click();
    void cmd_PlotSeg_Click(int i);
    void cmd_PrntSeg_Click(int i);
    void mnu_pick_Click(int k);
    // The four step texts of the number format, the first shown, Deltatheta 1 degree.
    void Load_Delta_List();

    // How a modal screen (plot window, polynomial table) is shown; tests replace it.
    std::function<void(QDialog&)> Show_Modal = [](QDialog& d) { Run_Modal(d); };

    Row_Array<QLabel*> lbl_Segment, lbl_Start, lbl_End;
    Row_Array<QLineEdit*> txt_Beta, txt_Low, txt_High;
    Row_Array<QComboBox*> cmb_Motion, cmb_Program;
    Row_Array<QPushButton*> cmd_CalcSeg, cmd_PlotSeg, cmd_PrntSeg;
    QLineEdit *txt_Segmts, *txt_Omega;
    QCheckBox* chk_ClearOnOpen;
    QPushButton *cmd_CalcAll, *cmd_Done;
    QLabel *lbl_Function, *lbl_Unit, *lbl_Contour, *lbl_RFD, *lbl_Motion, *lbl_OmegaUnit;
    QComboBox *cmb_Delta, *cmb_Examples;
    QLineEdit* txt_ShiftAng;
    std::array<QRadioButton*, 2> opt_Folmotion{}, opt_Function{};
    QCheckBox* chk_Extforce;
    QPushButton *cmd_Copy, *cmd_PlotPrint, *cmd_ClearSegs, *cmd_Clear_SVAJ, *cmd_Cancel;
    std::array<QAction*, 6> mnu_pick{}; // 1..5
    QAction *mnu_SVAJ_Instructions, *mnu_SVAJ_Video, *mnu_Startangle, *mnu_ExtForce;
    Status_Strip* lbl_Status;

    // Row state the design does not hold: which boxes of a row the entry chain has reached.
    Row_Array<bool> Motion_Enabled{}, Program_Enabled{}, Low_Enabled{}, High_Enabled{};
    bool ClearOnOpen = false;
    // Shows the continuity report after Next (installed by its owner).
    std::function<void()> Show_Continuity;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    // A click in a start box opens the row's end box; a double click on the start angle explains
    // it.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Build_Row(int i, QGridLayout* grid);
    void Connect_Row(int i);
    // The step, start angle and option pairs as the first row; returns the external force box
    // and the examples list, which end the row of the segment count and speed.
    QHBoxLayout* Build_Options(QVBoxLayout* outer);
    // A count, a speed or an angle is a short number: a number box's width, not the row's.
    static void Short_Number_Width(QLineEdit* box);
    void Connect_Options();
    void Show_Options();
    // The new step and speed apply to no computed row: every row is marked and the results go.
    void Step_Or_Speed_Changed();
    // The step, speed and start angle of their boxes, after a clearing wrote them.
    void Apply_Option_Fields();
    // The table and buttons of a design written by core code (file, example, units).
    void Design_Written();
    void Gate_Rows();

    void Activate();
    bool Is_Dwell_Row(int i) const;
    bool Typed_In_Full() const;
    int Motion_Index_Of(int i) const;
    int Program_Index_Of(int i) const;
    // A typed edit: reads the control into the model, runs the logic, shows the model again.
    void Typed(const std::function<void()>& logic);
    bool Showing = false; // Show_Model is writing the controls: their signals are not edits
    // The speed and start-angle texts last accepted: a refused entry shows them again.
    std::string Good_Omega, Good_ShiftAng;
};

frm_InputData& Input_Data_Screen();

} // namespace velmora
