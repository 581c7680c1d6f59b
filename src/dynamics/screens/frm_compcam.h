// The torque-compensation screen: the compensating follower train and solver boxes, Calculate,
// the primary and compensating torque charts with the percentage of torque reduced, the results
// file, and Next, which puts the compensating motion into the design. Texts live in DS.CompCam.
#pragma once

#include "dynamics/screens/result_screen.h"
#include "platform/design_view.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velmora {

class Graph_Widget;

class frm_CompCam : public Result_Screen, public Design_View {
    Q_OBJECT
public:
    explicit frm_CompCam(QWidget* parent = nullptr);

    void Activate() override;
    // The units and the screen's model (boxes, captions, buttons, help or charts) as they are.
    void Show_Design() override;
    void cmd_Calc_Click();
    void cmd_Replot_Click();
    void cmd_Done_Click();
    void cmd_Reset_Click();
    void Show_Instructions();
    // The check of a box, as leaving it or pressing Enter in it runs it.
    void Box_LostFocus(QLineEdit* box) override;
    // Shows the model: box texts, captions, enabled buttons, help panel or charts.
    void Show_Model();

    QLineEdit *txt_Mass, *txt_Spring, *txt_Preload, *txt_eps, *txt_max_steps, *txt_start_step;
    std::array<QLabel*, 4> lbl_Unit{};
    std::array<QLabel*, 3> lbl_help{};
    QLabel *lbl_Kount, *lbl_percent;
    QGroupBox* fra_help;
    std::array<Graph_Widget*, 2> grf_Plot{};
    QPushButton *cmd_Reset, *cmd_Outputfile, *cmd_Replot;

protected:
    void Prepare_Show() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Show_Charts();
    void Show_Units();
    std::string* Text_Of(const QLineEdit* box);
};

frm_CompCam& CompCam_Screen();

} // namespace velmora
