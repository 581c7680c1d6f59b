// The plot selection screens frm_PlotSelect1 to frm_PlotSelect4: the variables of one plot
// layout (1 to 4 on one chart, exactly 2, exactly 4, or 1 to 4 polar profiles), by preset or one
// by one, the segment range, and Next, which sets up the plot window of the layout and shows it.
#pragma once

#include "plots/screens/selection_dialog.h"

#include <array>

class QRadioButton;

namespace velmora {

class Plot_Select_Screen : public Selection_Dialog {
    Q_OBJECT
public:
    // screen 1 to 4: frm_PlotSelect1 to frm_PlotSelect4.
    explicit Plot_Select_Screen(int screen);

    std::array<QPushButton*, 5> cmd_On{};         // 2 to 4, screens 1 and 4
    std::array<QRadioButton*, 2> opt_Plotstyle{}; // screens 2 and 3
    int Chosen_Count = 0;

protected:
    void showEvent(QShowEvent* e) override;
    void Preset_Click() override;
    void Var_Click(int n) override;
    void Clear_Click(int n) override;
    void Method_Click() override;
    void Segment_Changed() override;
    void Done_Click() override;
    void Back_Click() override;
    void Help_Click() override;
    bool All_Chosen() const override { return Chosen_Count == Slots(); }
    void Show_Choices() override;
    void Offered_Now(Combo_Box& variables, Combo_Box& presets) const override;

private:
    void Activate();
    void Preset_Chosen();
    void Var_Chosen(int n);
    void Check_Selections();
    void Function_On(int n);
    void Function_Off(int n);
    void Plotstyle_Click();
    void Take_Segment();
    bool Open_Functions() const { return Screen == 1 || Screen == 4; }
    int Slots() const { return Screen == 2 ? 2 : 4; }
    int Preset_Kind() const;
    int Screen;
};

Plot_Select_Screen& PlotSelect_Screen(int screen);
// Whether selection screen 1 to 4 has been made yet (none is made by asking).
bool PlotSelect_Screen_Made(int screen);

} // namespace velmora
