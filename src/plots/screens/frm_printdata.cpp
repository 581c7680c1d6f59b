// The data grid screen.
#include "plots/screens/frm_printdata.h"
#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "shell/screen_placement.h"

#include "platform/clipboard.h"
#include "platform/data_grid.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/screen_instances.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QCloseEvent>

namespace {
int Px(int twips) {
    return twips / 15;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int left) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(Px(left), Px(8880), Px(1335), Px(375));
    return b;
}
} // namespace

frm_PrintData::frm_PrintData(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_PrintData");
    setWindowTitle(Screen_Caption("frm_PrintData"));
    resize(Px(11850), Px(9480));
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName("lbl_Header");
    lbl_Header->setFrameShape(QFrame::Panel);
    lbl_Header->setAlignment(Qt::AlignCenter);
    lbl_Header->setWordWrap(true);
    lbl_Header->setGeometry(Px(120), Px(6900), Px(2400), Px(1605));
    Text1 = new QLineEdit("Table ", this);
    Text1->setObjectName("Text1");
    Text1->setAccessibleName("Table");
    Make_Text_Box(Text1);
    Text1->setGeometry(Px(2700), Px(120), Px(9000), Px(315));
    grd_Data = new Data_Grid(this);
    grd_Data->setObjectName("grd_Data");
    grd_Data->setAccessibleName("grd_Data");
    grd_Data->setGeometry(Px(2700), Px(480), Px(9000), Px(8280));
    Frames = new Cam_Data_Frames(this);
    Frames->setGeometry(Px(120), Px(120), Px(2400), Px(6600));
    Frames->setFont(font());
    cmd_Reprint = Button(this, "cmd_Reprint", "< &Back", 3000);
    cmd_Return = Button(this, "cmd_Return", "&Next >", 4500);
    cmd_PrintForm = Button(this, "cmd_PrintForm", "&Print Form", 6000);
    cmd_Copy = Button(this, "cmd_Copy", "&Copy", 7500);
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
    ::Print_cam_data(Model);
    Show_Model();
}

void frm_PrintData::Show_Model() {
    lbl_Header->setText(
        QString::fromStdString(Model.lbl_Header).replace("\r\n", "\n").replace('\r', '\n'));
    Frames->Show(Model.Data);
}

void frm_PrintData::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Fit_Scaled_Screen(*this, 9480, 11850);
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
