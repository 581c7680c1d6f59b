// The vibration model picker: four lumped models of a spring-closed follower train, each with its
// diagram, a Select option and an Info button; Next stores the choice in the design's model type
// and opens the vibration model screen.
#pragma once

#include "platform/design_view.h"

#include <QDialog>

#include <array>
#include <string>

class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velmora {

class frm_ModelType : public QDialog, public Design_View {
    Q_OBJECT
public:
    explicit frm_ModelType(QWidget* parent = nullptr);

    // The option of the design's model selected; writes nothing.
    void Show_Design() override;
    void cmd_Done_Click();
    // A single click on a diagram selects its option; a double click also runs Next.
    void Picture_Click(int picture);
    void Picture_DblClick(int picture);

    std::array<QGroupBox*, 4> fra_Plotstyle{};
    std::array<QRadioButton*, 4> opt_PickPlot{};
    std::array<QPushButton*, 4> Help{};
    std::array<QWidget*, 4> Picture{}; // Picture1 to Picture4
    QPushButton *cmd_Back, *cmd_Done;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// The description an Info button shows (index 0 to 3); empty above 3.
std::string Model_Info_Text(int help_index);

frm_ModelType& Model_Type_Screen();

} // namespace velmora
