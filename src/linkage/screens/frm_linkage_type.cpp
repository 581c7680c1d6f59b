// The linkage type picker.
#include "linkage/screens/frm_linkage_type.h"

#include "design/design_edits.h"
#include "linkage/linkage_state.h"
#include "linkage/screens/frm_linkage.h"
#include "platform/help_topics.h"
#include "platform/run_modal.h"
#include "platform/screen_caption.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

namespace velmora {

namespace {
// By the layout's number, the index of its option.
struct Kind {
    Link_Count Links;
    bool Fourbar_Slider, Sixbar_Slider;
    const char* Name; // as the linkage screens name the kind
    const char* Info;
};
const Kind Kinds[4] = {
    {Link_Count::Four, false, false, "Fourbar Linkage",
     "This model is for pure fourbar linkage follower systems"},
    {Link_Count::Six, false, false, "Watt II Sixbar Linkage",
     "This model is for pure Watts II sixbar linkage follower systems"},
    {Link_Count::Four, true, false, "Fourbar Slider Linkage",
     "This model is for fourbar slider follower systems"},
    {Link_Count::Six, false, true, "Sixbar Slider Linkage",
     "This model is for Watts II sixbar slider follower systems"},
};

// A fixed diagram of one kind: the arm-driven first loop, a second loop for the sixbars and a
// slider block for the slider kinds, in unit coordinates of the box.
class Kind_Diagram : public QWidget {
public:
    Kind_Diagram(int kind, QWidget* parent) : QWidget(parent), K(kind) {
        // Two rows of diagrams with their options and the buttons fit the built height.
        setMinimumSize(220, 130);
        setToolTip("Click to select, double click to go on");
    }
    std::function<void(bool)> On_Click;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        const double w = width(), h = height();
        auto at = [&](double x, double y) { return QPointF(x * w, (1 - y) * h); };
        p.setPen(QPen(QColor(0, 0, 255), 2));
        const QPointF o2 = at(0.12, 0.3), a = at(0.22, 0.62), b = at(0.5, 0.7), o4 = at(0.45, 0.3);
        p.drawLine(o2, a);
        p.drawLine(a, b);
        const bool six = K == 1 || K == 3;
        if (K == 2) {
            p.drawLine(QPointF(0.3 * w, b.y()), QPointF(0.9 * w, b.y()));
            p.drawRect(QRectF(b.x() - 15, b.y() - 9, 30, 18));
        } else {
            p.drawLine(b, o4);
        }
        if (six) {
            const QPointF c = at(0.6, 0.55), d = at(0.8, 0.62);
            p.drawLine(b, c);
            p.drawLine(c, o4);
            p.drawLine(c, d);
            if (K == 3) {
                p.drawLine(QPointF(0.6 * w, d.y()), QPointF(0.95 * w, d.y()));
                p.drawRect(QRectF(d.x() - 15, d.y() - 9, 30, 18));
            } else {
                p.drawLine(d, at(0.85, 0.3));
                p.drawEllipse(at(0.85, 0.3), 5, 5);
            }
        }
        for (const QPointF& g : {o2, o4}) p.drawEllipse(g, 5, 5);
        p.setPen(QPen(QColor(0, 0, 0), 1));
        p.drawEllipse(at(0.12, 0.75), 0.1 * w, 0.1 * w); // the cam
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && On_Click) On_Click(false);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && On_Click) On_Click(true);
    }

private:
    int K;
};

// A kind's option, which goes on when double-clicked.
class Pick_Option : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
    std::function<void()> On_Double_Click;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QRadioButton::mouseDoubleClickEvent(e);
        if (On_Double_Click) On_Double_Click();
    }
};
} // namespace

frm_LinkageType::frm_LinkageType(QWidget* parent) : QDialog(parent) {
    setObjectName("frm_LinkageType");
    setWindowTitle(Screen_Caption("frm_LinkageType"));
    auto* outer = new QVBoxLayout(this);
    auto* menu = new QMenuBar(this);
    mnu_Help = menu->addAction("Help");
    mnu_Help->setObjectName("mnu_Help");
    outer->setMenuBar(menu);
    auto* panel = new QGroupBox(this);
    panel->setObjectName("SSPanel1");
    auto* grid = new QGridLayout(panel);
    // Frame index by grid place: 2 top left, 3 top right, 1 bottom left, 0 bottom right.
    const int frame_of_kind[4] = {2, 3, 1, 0};
    // Each option stands in its own frame: the group keeps exactly one of the four chosen.
    auto* picks = new QButtonGroup(this);
    for (int k = 0; k < 4; ++k) {
        auto* frame = new QGroupBox(panel);
        frame->setObjectName(QString("fra_Plotstyle(%1)").arg(frame_of_kind[k]));
        auto* box = new QGridLayout(frame);
        auto* diagram = new Kind_Diagram(k, frame);
        diagram->setObjectName(QString("Picture%1").arg(k + 1));
        diagram->setAccessibleName(Kinds[k].Info);
        diagram->On_Click = [this, k](bool next) { Picture_Click(k, next); };
        Picture[k] = diagram;
        // Each kind is named under its picture, on the option that picks it.
        auto* option = new Pick_Option(Kinds[k].Name, frame);
        option->setObjectName(QString("opt_PickPlot(%1)").arg(k));
        option->setAccessibleName(Kinds[k].Name);
        option->On_Double_Click = [this] { cmd_Done_Click(); };
        opt_PickPlot[k] = option;
        picks->addButton(option);
        Help[k] = new QPushButton("Info", frame);
        Help[k]->setObjectName(QString("Help(%1)").arg(k));
        box->addWidget(diagram, 0, 0, 1, 2);
        box->addWidget(option, 1, 0);
        box->addWidget(Help[k], 1, 1);
        grid->addWidget(frame, k / 2, k % 2);
        connect(option, &QRadioButton::clicked, this, [this] { cmd_Done->setEnabled(true); });
        connect(Help[k], &QPushButton::clicked, this,
                [k] { MsgBox(std::string(Kinds[k].Info) + "\r", vbOKOnly + vbInformation); });
    }
    outer->addWidget(panel);
    auto* buttons = new QHBoxLayout;
    cmd_Cancel = new QPushButton("< Back", this);
    cmd_Cancel->setObjectName("cmd_Cancel");
    cmd_Done = new QPushButton("Next >", this);
    cmd_Done->setObjectName("cmd_Done");
    buttons->addStretch();
    buttons->addWidget(cmd_Cancel);
    buttons->addWidget(cmd_Done);
    outer->addLayout(buttons);
    connect(cmd_Done, &QPushButton::clicked, this, [this] { cmd_Done_Click(); });
    connect(cmd_Cancel, &QPushButton::clicked, this, [this] { hide(); });
    connect(mnu_Help, &QAction::triggered, this, [this] {
        Open_Help_Topic("frm_LinkageType.mnu_Help_Click", "/helpfiles/velmora/Linkage_Help.pdf",
                        this);
    });
    Select_Current();
}

void frm_LinkageType::Select_Current() {
    opt_PickPlot[Kind_Number(DS.Linkage_Type)]->setChecked(true);
}

void frm_LinkageType::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Fit_Screen(*this, 8950, 11850);
    Select_Current();
}

void frm_LinkageType::Picture_Click(int k, bool next) {
    opt_PickPlot[k]->setChecked(true);
    // A picture takes its kind at once; only the slider pictures touch a slider flag, and Next
    // sets every flag of the kind.
    Edit_Linkage([k] {
        DS.Links = Kinds[k].Links;
        if (Kinds[k].Fourbar_Slider) DS.Fourbar_Slider = true;
        if (Kinds[k].Sixbar_Slider) DS.Sixbar_Slider = true;
        DS.Linkage_Type = *Linkage_Layout_Of(k);
    });
    cmd_Done->setEnabled(true);
    if (next) cmd_Done_Click();
}

void frm_LinkageType::cmd_Done_Click() {
    Linkage_Layout layout = DS.Linkage_Type;
    for (int k = 0; k < 4; ++k)
        if (opt_PickPlot[k]->isChecked()) layout = *Linkage_Layout_Of(k);
    hide();
    // The kind the design holds, picked again, changes nothing; another kind is an edit of the
    // linkage, and its solution falls.
    Edit_Linkage([layout] { Set_Linkage_Layout(DS, layout); });
    QDialog* next = Linkage_Kind_Screen(DS.Linkage_Type);
    Centerform(*next);
    Show_Screen_Modal(*next);
}

frm_LinkageType& Linkage_Type_Screen() {
    return Screen_Instance<frm_LinkageType>();
}

QDialog* Linkage_Kind_Screen(Linkage_Layout layout) {
    switch (layout) {
    case Linkage_Layout::Fourbar:
    case Linkage_Layout::Sixbar:
        return &Linkage_Screen();
    case Linkage_Layout::Fourbar_Slider:
        return &CamSlider4_Screen();
    case Linkage_Layout::Sixbar_Slider:
        return &CamSlider6_Screen();
    }
    return nullptr;
}

} // namespace velmora
