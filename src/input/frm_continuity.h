// The continuity report: each segment's S, V, A and J at its first and last points, grouped by
// joint, and Next, which checks the joints and reports the real jumps with their size.
#pragma once

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <string>

class QMenuBar;

namespace velmora {

class Canvas;
class Canvas_Widget;

class frm_Continuity : public QDialog {
    Q_OBJECT
public:
    explicit frm_Continuity(QWidget* parent = nullptr);
    // Draws the report of the current design.
    void Continuity_Form();
    // Print Data: the direct-print question, the printer dialog, the screen's picture.
    void cmd_Print_Click();
    // The leaving check: true when the user goes on (the screen hides), false after Cancel
    // (Back to the motion program screen).
    bool Done_Click();
    void Back_Click();

    QLabel *lbl_Header, *lbl_Explanation;
    Canvas_Widget* pct_Continuity;
    // The surface the report is drawn on: the picture's own (tests put a recording one here).
    Canvas* Picture = nullptr;
    QPushButton *cmd_Done, *cmd_Back, *cmd_Redraw, *cmd_Print, *cmd_Copy;
    QMenuBar* Menu;
    QAction* mnu_Help;
    bool Continuity_OK = true;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool Leaving = false;
};

// The box text of the leaving check for jumps jS, jV and jA with column peaks peak_S..peak_A:
// empty when the jumps vanish at 3, 2 and 1 decimals (roundoff is then the roundoff note, given
// only when the check itself failed).
std::string Discontinuity_Text(const float jump[3], const float peak[3]);

frm_Continuity& Continuity_Screen();

} // namespace velmora
