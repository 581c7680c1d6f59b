// Frame screens: each refreshes its header and status strip whenever it is shown.
#include "shell/frames/screen_frame.h"

#include "platform/status_strip.h"
#include "state/error_reporter.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora {

// The constructor lays out an empty header, a stretch, the status strip and a Back button from top
// to bottom. showEvent fills in the header and strip before the base class handles the event, so a
// frame shown again displays the current state. Back calls accept, which closes the dialog.
Screen_Frame::Screen_Frame(const QString& name, const QString& caption, QWidget* parent)
    : QDialog(parent) {
    setObjectName(name);
    setWindowTitle(caption);
    auto* column = new QVBoxLayout(this);
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName("lbl_Header");
    column->addWidget(lbl_Header);
    column->addStretch();
    Pnl_Status = new Status_Strip(this);
    column->addWidget(Pnl_Status);
    auto* back = new QPushButton("&Back", this);
    back->setObjectName("cmd_Back");
    connect(back, &QPushButton::clicked, this, &QDialog::accept);
    column->addWidget(back);
    resize(790, 632);
}

void Screen_Frame::showEvent(QShowEvent* event) {
    lbl_Header->setText(QString::fromStdString(Titlebox_Text()));
    Pnl_Status->Refresh();
    QDialog::showEvent(event);
}

} // namespace velmora
