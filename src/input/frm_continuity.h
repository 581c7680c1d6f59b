// The continuity report: each segment's S, V, A and J at its first and last points, grouped by
// joint, and Next, which checks the joints and reports the real jumps with their size.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <string>

class frm_Continuity : public QDialog {
    Q_OBJECT
public:
    explicit frm_Continuity(QWidget* parent = nullptr);
    // Writes the report of the current design.
    void Continuity_Form();
    // The leaving check: true when the user goes on (the screen hides), false after Cancel
    // (Back to the motion program screen).
    bool Done_Click();
    void Back_Click();

    QLabel *lbl_Header, *lbl_Explanation, *pct_Continuity;
    QPushButton *cmd_Done, *cmd_Back, *cmd_Redraw;
    bool Continuity_OK = true;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    bool Leaving = false;
};

// The box text of the leaving check for jumps jS, jV and jA with column peaks peak_S..peak_A:
// empty when the jumps vanish at 3, 2 and 1 decimals (roundoff is then the roundoff note, given
// only when the check itself failed).
std::string Discontinuity_Text(const float jump[3], const float peak[3]);

frm_Continuity& Continuity_Screen();
