// The frame the result screens of the dynamics share (force and torque, vibration model, contact
// stress, torque compensation): name, caption and Help menu, the header panel, the row of command
// buttons over the status strip, the design size, what every showing does first, and the numeric
// boxes' focus and Enter handling. Each screen builds its own boxes and plots between.
#pragma once

#include <QDialog>
#include <QSize>

#include <array>
#include <initializer_list>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace velmora {

class Graph_Widget;
class Status_Strip;

class Result_Screen : public QDialog {
    Q_OBJECT
public:
    // Fills the screen from the design state; every showing runs it.
    virtual void Activate() = 0;
    // The check of a number box, as leaving it or pressing Enter in it runs it.
    virtual void Box_LostFocus(QLineEdit* box) = 0;

    QLabel* lbl_Header = nullptr;
    QPushButton *cmd_Cancel = nullptr, *cmd_Calc = nullptr, *cmd_Done = nullptr,
                *cmd_Print = nullptr, *cmd_Copy = nullptr;
    Status_Strip* Pnl_Status = nullptr;

protected:
    // The screen's menu: the one item "Help" opening the screen's topic, or a menu of its own.
    enum class Menu { Help, Own };
    Result_Screen(const char* name, QWidget* parent, Menu menu = Menu::Help);

    // A button of the command row: where it is kept, its object name and its caption.
    struct Command {
        QPushButton** Slot;
        const char* Name;
        const char* Caption;
    };
    Command Back_Button() { return {&cmd_Cancel, "cmd_Cancel", "< &Back"}; }
    Command Calculate_Button() { return {&cmd_Calc, "cmd_Calc", "&Calculate"}; }
    Command Next_Button() { return {&cmd_Done, "cmd_Done", "&Next >"}; }
    Command Print_Button() { return {&cmd_Print, "cmd_Print", "&Print Form"}; }
    Command Copy_Button() { return {&cmd_Copy, "cmd_Copy", "&Copy"}; }
    static Command Replot_Button(QPushButton*& slot) { return {&slot, "cmd_Replot", "Replot"}; }

    // Closes the frame below what the screen built: the command row in the order given (made
    // last, so the focus passes the boxes before the buttons), the status strip, the design size.
    // Print prints the form and Copy puts its picture on the clipboard.
    void Finish_Frame(std::initializer_list<Command> row);
    // What every Activate does first: the screen placed and fitted, Print and Copy on, the
    // design's title in the header panel.
    void Show_Frame();

    // The screen's top-to-bottom column: the menu above, the command row and status strip below.
    QVBoxLayout* Outer = nullptr;

    // What a showing does before Activate (the boxes' number rules, applied after the screen's
    // own watch on them so that the rule judges a text before the screen reads it).
    virtual void Prepare_Show() {}

    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

// Labels named array0, array1, ... with no text yet (the units an Activate fills in).
void Make_Unit_Labels(QLabel** labels, int count, QWidget* parent, const char* array);
template <std::size_t N>
void Make_Unit_Labels(std::array<QLabel*, N>& labels, QWidget* parent, const char* array) {
    Make_Unit_Labels(labels.data(), static_cast<int>(N), parent, array);
}

// Two line charts grf_Plot0 and grf_Plot1 over the same angles, one above the other in column,
// each at least minimum in size.
void Add_Chart_Pair(std::array<Graph_Widget*, 2>& charts, QWidget* parent, QBoxLayout* column,
                    QSize minimum);

} // namespace velmora
