// The common body of the plot and print selection screens: setup method, preset box, the four
// function boxes with their Clear buttons, the slot labels, the segment box, Next, Back, help and
// the status strip. The screen model (Selection_Screen) is what the selection routines change;
// the widgets show it after every handler.
#pragma once

#include "platform/design_view.h"

#include "plots/selection_screen.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QAction;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPoint;
class QPushButton;
class QRadioButton;

namespace velmora {

class Status_Strip;

class Selection_Dialog : public QDialog, public Design_View {
    Q_OBJECT
public:
    // The status strip as the design stands; when the levels reached offer other variables or
    // presets than the boxes hold, the choices start again as on opening the screen.
    void Show_Design() override;
    Selection_Screen Model;
    Combo_Box Segment_Model; // the segment box's list and text

    std::array<QRadioButton*, 2> opt_PrintSet{};
    QGroupBox *SSFrame3, *fra_Preset, *SSFrame4;
    QComboBox* cmb_Preset;
    QPushButton* cmd_ClearPreset;
    std::array<QGroupBox*, 5> fra_Function{}; // 1 to 4
    std::array<QComboBox*, 5> cmb_Var{};      // 1 to 4
    std::array<QPushButton*, 5> cmd_Clear{};  // 1 to 4
    std::array<QGroupBox*, 4> Plot_Frame{};   // fra_Plot / frm_Plot (0 to 3)
    std::array<QLabel*, 4> lbl_Function{};
    QComboBox* cmb_Segment;
    QPushButton *cmd_Done, *cmd_Back;
    Status_Strip* Pnl_Status;
    QAction* mnu_Help;

    // The segment box's text as the range routines read it.
    std::string Segment_Text() const;

protected:
    // functions: 2 or 4 boxes; plot_frame names the slot frames' array ("fra_Plot", "frm_Plot"),
    // plot_caption their captions ("Plot ", "Column ").
    Selection_Dialog(const char* name, int functions, const char* plot_frame,
                     const char* plot_caption, const char* back_name, const char* segment_caption);

    // Runs a handler on the model: the widgets' texts go in first, the model is shown after.
    void Run(const std::function<void()>& handler);
    void Pull();
    void Push();
    // Where a screen puts its own frames (options, print settings).
    QGridLayout* Grid;
    // Every frame of the screen holds its boxes close under its caption, so the screen's rows of
    // frames fit the height it is built at. Called once the screen has made all its frames.
    void Close_Up_Frames();
    int Functions;

    virtual void Preset_Click() = 0;
    virtual void Var_Click(int n) = 0;
    virtual void Clear_Click(int n) = 0;
    virtual void Method_Click() = 0;
    virtual void Segment_Changed() = 0;
    virtual void Done_Click() = 0;
    virtual void Back_Click() = 0;
    virtual void Help_Click() = 0;
    // The choices as on opening: lists, presets and slots from the design (no fitting to the
    // monitor).
    virtual void Show_Choices() = 0;
    // The variable list of box 1 and the preset list the design offers now.
    virtual void Offered_Now(Combo_Box& variables, Combo_Box& presets) const = 0;
    // After the widgets show the model: a screen whose choices are design state copies them.
    virtual void Model_Shown() {}
    // Every slot of the screen holds a function, so a double-click on a choice goes on as Next.
    virtual bool All_Chosen() const = 0;
    // A double-click on a preset or function entry (in the open list or on the box's text) is
    // that choice followed by Next, as the user means it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Double_Click(QComboBox* box, int n, QObject* watched, const QPoint& pos);
    bool Pushing = false;
    int Depth = 0;
};

// Selects a list entry of a combo box as a user's click does (tests and double-click paths).
void Pick_Entry(QComboBox* box, const QString& text);

} // namespace velmora
