// The linkage plots screen: two or four charts of a link's angle, angular velocity or
// acceleration, or the linkage's output/input ratios, over one cam cycle, each with its maximum,
// minimum and peak-to-peak values.
#pragma once

#include "platform/design_view.h"

#include "state/numeric.h"
#include "state/vb_array.h"

#include <QDialog>

#include <array>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velmora {

class Graph_Widget;

class frm_Linkplots : public QDialog, public Design_View {
    Q_OBJECT
public:
    explicit frm_Linkplots(QWidget* parent = nullptr);

    void Activate();
    // The curves of the positions solved, or empty charts and values once the inputs they were
    // solved on changed.
    void Show_Design() override;
    void Update_Screen();
    void Plot();
    void cmd_Done_Click();
    void cmd_Cancel_Click();

    int Plot_Count = 2;
    std::array<int, 7> Plot_Function{}, Plot_Link{};
    std::array<std::string, 5> Plot_Title{};
    VB_Array2<float> Plot_Values{0, 4, 0, 0};
    std::array<std::vector<bool>, 5> Plot_Defined{}; // by plot, the rows that have a value
    float Plot_Max = 0, Plot_Min = 0;
    bool Activating = false, Six_Link_Options = false;

    std::array<Graph_Widget*, 6> grf_Plot{};
    QWidget* pct_frame;
    std::array<QGroupBox*, 5> fra_function{}, fra_link{}; // 1..4
    // opt_Function_k(e), e 1..5; opt_Link_k(e), e 2..6.
    std::array<std::array<QRadioButton*, 6>, 5> opt_Function{};
    std::array<std::array<QRadioButton*, 7>, 5> opt_Link{};
    std::array<QLabel*, 4> lbl_Max{}, lbl_Min{}, lbl_Peak{};
    std::array<QWidget*, 4> Value_Group{};
    std::array<QRadioButton*, 2> opt_Plots{}, opt_Color{};
    QPushButton *cmd_Plot, *cmd_Cancel, *cmd_Done, *cmd_Print;
    QAction* mnu_Help;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Apply_Colors();
    void Show_Curves();
    void loc_Plot_Label_Setup();
    void Load_Charts();
    // Fills plot k's values and the rows that have one; gives their extremes.
    Run_Extremes Load_Values(int k);
    Run_Extremes Extremes_Of(int k) const;
    // Chart of plot k (1 based) for the current count.
    Graph_Widget* Chart_Of(int k) const;
};

frm_Linkplots& Linkplots_Screen();
// The curve value of function f for link j at row p (0 outside functions 1 to 5).
float Link_Plot_Value(int f, int j, int p);
// Whether function f has a value at row p: an output/input ratio has none where the input's
// (dimensionless) motion is nil or lost in rounding - in a dwell, as it starts or stops - where
// it reads nothing over nothing.
bool Link_Plot_Defined(int f, int p);
// The vertical-axis limits of a chart whose curve runs from lo to hi.
std::pair<float, float> Link_Plot_Limits(float lo, float hi);
// The title of function f for link j (empty outside 1 to 5).
std::string Link_Plot_Title(int f, int j);

} // namespace velmora
