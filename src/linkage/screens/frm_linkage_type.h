// The linkage type picker: four kinds of cam-driven linkage, each a diagram with a Select option
// and an Info button; sets the kind in the design state and opens the kind's screen.
#pragma once

#include "linkage/linkage_kinds.h"

#include <QDialog>

#include <array>

class QAction;
class QPushButton;
class QRadioButton;
class QWidget;

namespace velmora {

class frm_LinkageType : public QDialog {
    Q_OBJECT
public:
    explicit frm_LinkageType(QWidget* parent = nullptr);
    // Click (and, with next, double click) on the diagram of kind k.
    void Picture_Click(int k, bool next);
    void cmd_Done_Click();

    std::array<QRadioButton*, 4> opt_PickPlot{};
    std::array<QPushButton*, 4> Help{};
    std::array<QWidget*, 4> Picture{}; // Picture1..Picture4 by kind
    QPushButton *cmd_Done, *cmd_Cancel;
    QAction* mnu_Help;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void Select_Current();
};

frm_LinkageType& Linkage_Type_Screen();
// The screen that defines and analyses a linkage of the layout.
QDialog* Linkage_Kind_Screen(Linkage_Layout layout);

} // namespace velmora
