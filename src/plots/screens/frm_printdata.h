// The data grid screen: the printed table on screen, with the design header and the cam data
// frames, Back to the print selection, Next to close, Print Form and Copy.
#pragma once

#include "platform/design_view.h"
#include "plots/print_data.h"
#include "plots/screens/cam_data_frames.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <vector>

namespace velmora {

class Data_Grid;

class frm_PrintData : public QDialog, public Design_View {
    Q_OBJECT
public:
    explicit frm_PrintData(QWidget* parent = nullptr);
    // The table's numbers again from the design, or none once a variable printed was withdrawn;
    // the design frames and the cam size frame as they stand.
    void Show_Design() override;
    // Prepares, fills and (for the screen destination) shows the grid modally.
    void Print_cam_data();
    // Shows the labels of the model after a fill.
    void Show_Model();

    QLabel* lbl_Header;
    QLineEdit* Text1;
    Data_Grid* grd_Data;
    Cam_Data_Frames* Frames;
    QPushButton *cmd_Reprint, *cmd_Return, *cmd_PrintForm, *cmd_Copy;
    Print_Data_Screen Model;
    // Shows the print selection screen again (installed by its owner).
    std::function<void()> On_Back;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    int Filled_Width = 0; // the table's width when its columns were sized, and their widths
    std::vector<int> Filled_Columns;
    QSize Built; // the size the window is built at, before it is fitted to the monitor
};

frm_PrintData& PrintData_Screen();

} // namespace velmora
