// The picture plot windows. Positions are the design's twips at 15 twips a pixel; the numbers
// and titles of each plot are drawn in its own margins by the plot routines.
#include "plots/screens/picture_plot_window.h"
#include "shell/screen_placement.h"

#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/painter_canvas.h"
#include "platform/screen_instances.h"
#include "plots/form_data.h"
#include "plots/picture_plots.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QCloseEvent>

#include <algorithm>

namespace {

constexpr int Twips = 15;
int Px(int twips) {
    return twips / Twips;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, int top) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setGeometry(Px(10170), Px(top), Px(1335), Px(315));
    return b;
}

} // namespace

Picture_Plot_Window::Picture_Plot_Window(int plots, const char* name, QWidget* parent)
    : QDialog(parent), Plots(plots) {
    setObjectName(name);
    setWindowTitle(QString::fromStdString(DS.Program_Title));
    // Load: the window's own layout, red labels and colour plots.
    DS.Plot_Window_Kind = plots;
    Label_Color = 255;
    DS.Color_Plots = true;
    resize(Px(11850), Px(8950));

    Frames = new Cam_Data_Frames(this);
    Frames->setGeometry(Px(90), Px(330), Px(1725), Px(4300));
    // The size frame stands in the right column, above the colour options.
    Frames->Fra_Camsize->setParent(this);
    Frames->Fra_Camsize->setGeometry(Px(10020), Px(330), Px(1750),
                                     std::min(Px(3600), Frames->Fra_Camsize->sizeHint().height()));
    chk_Vertline = new QCheckBox("Vertical Grid", this);
    chk_Segline = new QCheckBox("Segment Lines", this);
    chk_Circles = new QCheckBox("Boundary Circles", this);
    int top = 4700;
    for (auto [box, n] :
         std::initializer_list<std::pair<QCheckBox*, const char*>>{{chk_Vertline, "chk_Vertline"},
                                                                   {chk_Segline, "chk_Segline"},
                                                                   {chk_Circles, "chk_Circles"}}) {
        box->setObjectName(n);
        box->setGeometry(Px(150), Px(top), Px(1665), Px(300));
        top += 360;
    }
    lbl_Header = new QLabel(this);
    lbl_Header->setObjectName("lbl_Header");
    lbl_Header->setGeometry(Px(90), Px(6690), Px(1725), Px(1605));
    lbl_Header->setFrameShape(QFrame::Panel);
    lbl_Header->setAlignment(Qt::AlignCenter);
    lbl_Header->setWordWrap(true);

    opt_Color = {new QRadioButton("Color Plots", this), new QRadioButton("Gray Plots", this)};
    for (int i = 0; i < 2; ++i) {
        opt_Color[i]->setObjectName(Element_Name("opt_Color", i));
        opt_Color[i]->setGeometry(Px(10170), Px(4800 + 360 * i), Px(1500), Px(300));
    }
    opt_Color[0]->setChecked(true);
    cmd_Replot = Button(this, "cmd_Replot", "&Replot", 6660);
    cmd_Copy = Button(this, "cmd_Copy", "&Copy", 6960);
    cmd_PlotPrint = Button(this, "cmd_PlotPrint", "&Print Form", 7260);
    cmd_Back = Button(this, "cmd_Back", "< &Back", 7560);
    cmd_PlotDone = Button(this, "cmd_PlotDone", "&Next >", 7860);

    if (plots == 2) {
        Build_Plot(0, 1980, 480, 6915, 3600);
        Build_Plot(1, 1980, 4170, 6915, 3600);
    } else {
        for (int i = 0; i < plots; ++i) Build_Plot(i, 1950, 360 + 1950 * i, 6850, 1900);
    }
    for (auto* c : pct_Plot) Model.pct_Plot.push_back(&c->Surface());
    Model.Resize_Labels(plots);
    Set_Plot_Colors();

    connect(opt_Color[0], &QRadioButton::toggled, this, [this](bool on) {
        DS.Color_Plots = on;
        Label_Color = on ? 255 : DS.BLACK;
        Color_Changed();
        Set_Plot_Colors();
        Replot();
    });
    auto flag = [this](QCheckBox* box, bool& target) {
        connect(box, &QCheckBox::clicked, this, [this, &target](bool on) {
            target = on;
            Replot();
        });
    };
    flag(chk_Circles, DS.Plot_Circles);
    flag(chk_Segline, DS.Plot_Seglines);
    flag(chk_Vertline, DS.Plot_Vertlines);
    connect(cmd_Replot, &QPushButton::clicked, this, &Picture_Plot_Window::Replot);
    connect(cmd_Copy, &QPushButton::clicked, this, [this] { Copy_Screen(this); });
    connect(cmd_PlotPrint, &QPushButton::clicked, this, [this] { Print_Form(this); });
    connect(cmd_PlotDone, &QPushButton::clicked, this, &QDialog::hide);
    connect(cmd_Back, &QPushButton::clicked, this, [this] {
        hide();
        if (On_Back) On_Back();
    });
}

void Picture_Plot_Window::Build_Plot(int i, int left, int top, int width, int height) {
    auto* c = new Canvas_Widget(this);
    c->setObjectName(Element_Name("pct_Plot", i));
    c->setAccessibleName(Element_Name("pct_Plot", i));
    c->setToolTip("If blank, click here to replot");
    c->setGeometry(Px(left), Px(top), Px(width), Px(height));
    c->On_Click = [this] { Replot(); };
    pct_Plot.push_back(c);
    const int panel_h = std::max(10, Px(195));
    // Max, Min and P to P to the right of the plot.
    const char* caps[] = {"Max", "Min", "P to P"};
    std::vector<QLabel*>* vals[] = {&lbl_Max, &lbl_Min, &lbl_Peak};
    const char* vnames[] = {"lbl_Max", "lbl_Min", "lbl_Peak"};
    for (int k = 0; k < 3; ++k) {
        auto* cap = new QLabel(caps[k], this);
        cap->setGeometry(Px(9000), Px(top) + 6 + k * 2 * panel_h, Px(900), panel_h);
        auto* v = new QLabel(this);
        v->setObjectName(Element_Name(vnames[k], i));
        v->setGeometry(Px(9000), Px(top) + 6 + (2 * k + 1) * panel_h, Px(900), panel_h);
        vals[k]->push_back(v);
    }
}

// The +peak, 0 and -peak numbers are drawn on the pictures in the model's label colour.
void Picture_Plot_Window::Set_Plot_Colors() {
    Model.Label_Color = Label_Color;
}

void Picture_Plot_Window::Replot() {
    DS.Plot_Window_Kind = Plots;
    Myplots_PlotSetup(Model, Plots, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    if (DS.Time_Mode)
        Plot_Dynamics(Model, Plots, 0, DS.Time_Array(DS.Kount), DS.Kount, DS.Time_Array,
                      DS.Y_Array);
    else
        Myplots_Plot(Model, Plots, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    Show_Model();
}

void Picture_Plot_Window::Show_Model() {
    Show_Labels(Model);
    lbl_Header->setText(
        QString::fromStdString(Model.lbl_Header).replace("\r\n", "\n").replace('\r', '\n'));
    Frames->Show(Model.Data);
    for (auto* c : pct_Plot) c->update();
}

void Picture_Plot_Window::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Fit_Scaled_Screen(*this, 8950, 11850);
    cmd_PlotPrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
    Activate();
    Replot();
    Frames->Fra_Camsize->setVisible(DS.Sized);
    Ui().Set_Hourglass(false);
}

void Picture_Plot_Window::closeEvent(QCloseEvent* e) {
    cmd_PlotDone->click();
    e->accept();
}

frm_Myplot2::frm_Myplot2(QWidget* parent) : Picture_Plot_Window(2, "frm_Myplot2", parent) {
    Text1 = new QLineEdit(this);
    Text1->setObjectName("Text1");
    Text1->setAccessibleName("Text1");
    Make_Text_Box(Text1);
    Text1->setGeometry(Px(1980), Px(7860), Px(6915), Px(315));
    Color_Changed();
}

void frm_Myplot2::Color_Changed() {
    QPalette p = Text1->palette();
    p.setColor(QPalette::Base, DS.Color_Plots ? QColor(255, 255, 0) : QColor(Qt::white));
    Text1->setPalette(p);
}

frm_MyPlot3::frm_MyPlot3(QWidget* parent) : Picture_Plot_Window(4, "frm_MyPlot3", parent) {
    chk_Vertline->setToolTip("Turn on a vertical grid");
    chk_Segline->setToolTip("Adds vertical lines between segments");
    chk_Circles->setToolTip("Puts circles on all boundary conditions to check for continuity");
}

void frm_MyPlot3::Activate() {
    Check_Color_Switch(opt_Color[0]->isChecked());
    cmd_Back->setEnabled(DS.Plot_Source != 1);
}

frm_Myplot2& Myplot2_Screen() {
    return Screen_Instance<frm_Myplot2>();
}

frm_MyPlot3& MyPlot3_Screen() {
    return Screen_Instance<frm_MyPlot3>();
}
