// The plot type screen: four plot layouts (one chart, two, four, polar) with their sketches;
// Next opens the selection screen of the layout chosen.
#pragma once

#include <QDialog>

#include <array>

class QAction;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace velmora {

class frm_PlotType : public QDialog {
    Q_OBJECT
public:
    explicit frm_PlotType(QWidget* parent = nullptr);

    std::array<QGroupBox*, 4> frm_Plotstyle{};
    std::array<QRadioButton*, 4> opt_PickPlot{};
    std::array<QWidget*, 9> Picture{}; // Picture1 to Picture8
    QPushButton *cmd_CancelPickPlot, *cmd_PickPlotDone;
    QAction* mnu_Help;

    void PickPlotDone();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

frm_PlotType& PlotType_Screen();

} // namespace velmora
