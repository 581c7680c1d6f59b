// The print selection screen: four variables (preset, letter code or one by one), the segment
// range, the point step, the decimals of each column, and where the table goes: the data grid
// screen, the printer, or a tab-delimited print file.
#pragma once

#include "plots/screens/selection_dialog.h"

#include <array>

class QComboBox;
class QGroupBox;
class QRadioButton;

namespace velmora {

class frm_PrintSelect : public Selection_Dialog {
    Q_OBJECT
public:
    frm_PrintSelect();

    std::array<QRadioButton*, 3> opt_Whereto{};
    QComboBox *cmb_Step, *cmb_DecimalAll;
    std::array<QComboBox*, 4> cmb_Decimal{};

protected:
    void showEvent(QShowEvent* e) override;
    void Preset_Click() override;
    void Var_Click(int n) override;
    void Clear_Click(int n) override;
    void Method_Click() override;
    void Segment_Changed() override;
    void Done_Click() override;
    void Take_Step(int step);
    void Back_Click() override;
    void Help_Click() override;
    void Model_Shown() override;
    bool All_Chosen() const override;
    void Show_Choices() override;
    void Offered_Now(Combo_Box& variables, Combo_Box& presets) const override;

private:
    void Activate();
    void Whereto_Click();
    void Load_Lists();
    void Preset_Typed(const QString& text);
    void Preset_Chosen();
    void Check_Selections();
    void Take_Segment();
    void Print_To_Printer();
    void Print_To_File();
};

frm_PrintSelect& PrintSelect_Screen();

} // namespace velmora
