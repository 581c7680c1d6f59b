// The data grid screen.
#include "plots/screens/frm_printdata.h"

#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "plots/form_data.h"
#include "plots/screens/plot_window_shape.h"
#include "plots/screens/plotted_results.h"

#include "platform/clipboard.h"
#include "platform/data_grid.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/screen_instances.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QEvent>

namespace velmora {

frm_PrintData::frm_PrintData(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_PrintData");
    setWindowTitle(Screen_Caption("frm_PrintData"));
    // The left: the cam data frames in the window's own font, the title box at the foot.
    QBoxLayout* left = Column();
    Frames = new Cam_Data_Frames(this);
    Frames->setFont(font());
    left->addWidget(Frames, 1);
    lbl_Header = Title_Box(this);
    left->addWidget(lbl_Header);
    // The right: the table's title line, the table, the buttons in a row under it.
    QBoxLayout* right = Column();
    Text1 = new QLineEdit("Table ", this);
    Text1->setObjectName("Text1");
    Text1->setAccessibleName("Table");
    Make_Text_Box(Text1);
    right->addWidget(Text1);
    grd_Data = new Data_Grid(this);
    grd_Data->setObjectName("grd_Data");
    grd_Data->setAccessibleName("grd_Data");
    grd_Data->installEventFilter(this);
    right->addWidget(grd_Data, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(24);
    buttons->addStretch(1);
    cmd_Reprint = Add_Button(buttons, this, "cmd_Reprint", "< &Back");
    cmd_Return = Add_Button(buttons, this, "cmd_Return", "&Next >");
    cmd_PrintForm = Add_Button(buttons, this, "cmd_PrintForm", "&Print Form");
    cmd_Copy = Add_Button(buttons, this, "cmd_Copy", "&Copy");
    buttons->addStretch(1);
    right->addLayout(buttons);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 8, 8, 8);
    row->setSpacing(12);
    row->addLayout(left, 0);
    row->addLayout(right, 1);
    Built = Build_At_Design_Size(*this, {790, 632});
    Model.grd_Data = grd_Data;
    Model.Show_Modal = [this] {
        Show_Model();
        Show_Screen_Modal(*this);
    };

    connect(cmd_Return, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmd_Reprint, &QPushButton::clicked, this, [this] {
        hide();
        if (On_Back) On_Back();
    });
    connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    connect(cmd_PrintForm, &QPushButton::clicked, this, [this] { Print_Form(this); });
}

void frm_PrintData::Print_cam_data() {
    velmora::Print_cam_data(Model);
    Show_Model();
}

void frm_PrintData::Show_Design() {
    if (Dialog_Under_Way()) return;
    Trap("frm_PrintData.Show_Design", [this] {
        Frames->Fra_Camsize->setVisible(DS.Sized);
        Update_Form_Data(Model.Data);
        Frames->Show(Model.Data);
        if (Plotted_Results_Stand(DS.Num_Print_Vars)) {
            Print_to_Form(Model);
            return;
        }
        // The headings stay; the extremes and the rows under them go.
        for (int r = 2; r < grd_Data->Rows(); ++r)
            for (int c = 1; c < grd_Data->Cols(); ++c) grd_Data->Set_Text(r, c, "");
    });
}

void frm_PrintData::Show_Model() {
    lbl_Header->setText(
        QString::fromStdString(Model.lbl_Header).replace("\r\n", "\n").replace('\r', '\n'));
    Frames->Show(Model.Data);
    // The columns were sized for the table's width at the fill: they keep their share of it.
    Filled_Width = grd_Data->width();
    Filled_Columns.clear();
    for (int c = 0; c < grd_Data->columnCount(); ++c)
        Filled_Columns.push_back(grd_Data->columnWidth(c));
}

// A table that changes width with the window (fitted to the monitor, or resized by the user)
// spreads its columns over the new width in the shares they were filled with.
bool frm_PrintData::eventFilter(QObject* watched, QEvent* e) {
    if (watched == grd_Data && e->type() == QEvent::Resize && Filled_Width > 0 &&
        static_cast<int>(Filled_Columns.size()) == grd_Data->columnCount()) {
        const double share = static_cast<double>(grd_Data->width()) / Filled_Width;
        for (int c = 0; c < grd_Data->columnCount(); ++c)
            grd_Data->setColumnWidth(
                c, static_cast<int>(Filled_Columns[static_cast<size_t>(c)] * share));
    }
    return QDialog::eventFilter(watched, e);
}

void frm_PrintData::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Fit_Built_Screen(*this, Built);
    Frames->Fra_Camsize->setVisible(DS.Sized);
    cmd_Reprint->setEnabled(DS.Plot_Source != 1);
    cmd_PrintForm->setEnabled(true);
    cmd_Copy->setEnabled(true);
    Ui().Set_Hourglass(false);
}

void frm_PrintData::closeEvent(QCloseEvent* e) {
    cmd_Return->click();
    e->accept();
}

frm_PrintData& PrintData_Screen() {
    return Screen_Instance<frm_PrintData>();
}

} // namespace velmora
