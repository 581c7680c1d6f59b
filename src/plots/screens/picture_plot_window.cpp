// The picture plot windows, laid out by their content; the numbers and titles of each plot are
// drawn in its own margins by the plot routines, again whenever the plots change size.
#include "plots/screens/picture_plot_window.h"
#include "platform/screen_placement.h"
#include "plots/screens/plot_window_shape.h"
#include "plots/screens/plotted_results.h"

#include "platform/canvas_widget.h"
#include "platform/clipboard.h"
#include "platform/number_box.h"
#include "platform/page_printer.h"
#include "platform/painter_canvas.h"
#include "platform/redraw_timer.h"
#include "platform/screen_instances.h"
#include "plots/form_data.h"
#include "plots/picture_plots.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/ui_port.h"

#include <QBoxLayout>
#include <QCloseEvent>

#include <algorithm>

namespace velmora {

Picture_Plot_Window::Picture_Plot_Window(int plots, const char* name, QWidget* parent)
    : QDialog(parent), Plots(plots) {
    setObjectName(name);
    setWindowTitle(QString::fromStdString(DS.Program_Title));
    // Load: the window's own layout, red labels and colour plots.
    DS.Plot_Window_Kind = plots;
    Label_Color = 255;
    DS.Color_Plots = true;

    // The left: the basic data frame, the three decoration check boxes, the title box at the
    // foot.
    QBoxLayout* left = Column();
    Frames = new Cam_Data_Frames(this);
    left->addWidget(Frames);
    chk_Vertline = new QCheckBox("Vertical Grid", this);
    chk_Segline = new QCheckBox("Segment Lines", this);
    chk_Circles = new QCheckBox("Boundary Circles", this);
    for (auto [box, n] :
         std::initializer_list<std::pair<QCheckBox*, const char*>>{{chk_Vertline, "chk_Vertline"},
                                                                   {chk_Segline, "chk_Segline"},
                                                                   {chk_Circles, "chk_Circles"}}) {
        box->setObjectName(n);
        left->addWidget(box);
    }
    left->addStretch(1);
    lbl_Header = Title_Box(this);
    left->addWidget(lbl_Header);

    // The middle: the plots stacked, each with its Max, Min and P to P beside it; the note strip
    // under the two-plot window's plots.
    QBoxLayout* middle = Column();
    for (int i = 0; i < plots; ++i) middle->addLayout(Build_Plot(i), 1);

    // The right: the size frame above the colour options, the buttons at the foot.
    QBoxLayout* right = Column();
    Frames->Fra_Camsize->setParent(this);
    // It keeps the small font of the frames it came from.
    Frames->Fra_Camsize->setFont(Frames->font());
    right->addWidget(Frames->Fra_Camsize);
    opt_Color = {new QRadioButton("Color Plots", this), new QRadioButton("Gray Plots", this)};
    for (int i = 0; i < 2; ++i) {
        opt_Color[i]->setObjectName(Element_Name("opt_Color", i));
        right->addWidget(opt_Color[i]);
    }
    opt_Color[0]->setChecked(true);
    right->addStretch(1);
    cmd_Replot = Add_Button(right, this, "cmd_Replot", "&Replot");
    cmd_Copy = Add_Button(right, this, "cmd_Copy", "&Copy");
    cmd_PlotPrint = Add_Button(right, this, "cmd_PlotPrint", "&Print Form");
    cmd_Back = Add_Button(right, this, "cmd_Back", "< &Back");
    cmd_PlotDone = Add_Button(right, this, "cmd_PlotDone", "&Next >");
    Columns = {left, middle, right};
    for (auto* c : pct_Plot) Model.pct_Plot.push_back(&c->Surface());
    Model.Resize_Labels(plots);
    Set_Plot_Colors();

    connect(opt_Color[0], &QRadioButton::toggled, this, [this](bool on) {
        DS.Color_Plots = on;
        Label_Color = on ? 255 : DS.BLACK;
        Color_Changed();
        Set_Plot_Colors();
        Replot_Standing();
    });
    auto flag = [this](QCheckBox* box, bool& target) {
        connect(box, &QCheckBox::clicked, this, [this, &target](bool on) {
            target = on;
            Replot_Standing();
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

void Picture_Plot_Window::Lay_Out() {
    Three_Columns(*this, Columns[0], Columns[1], Columns[2]);
    Built = Build_At_Design_Size(*this, {790, 596});
}

QLayout* Picture_Plot_Window::Build_Plot(int i) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto* c = new Canvas_Widget(this);
    c->setObjectName(Element_Name("pct_Plot", i));
    c->setAccessibleName(Element_Name("pct_Plot", i));
    c->setToolTip("If blank, click here to replot");
    c->setMinimumSize(200, 80);
    c->On_Click = [this] { Replot_Standing(); };
    pct_Plot.push_back(c);
    row->addWidget(c, 1);
    // Max, Min and P to P to the right of the plot, each caption over its number.
    auto* panel = new QVBoxLayout;
    panel->setSpacing(0);
    const char* caps[] = {"Max", "Min", "P to P"};
    std::vector<QLabel*>* vals[] = {&lbl_Max, &lbl_Min, &lbl_Peak};
    const char* vnames[] = {"lbl_Max", "lbl_Min", "lbl_Peak"};
    for (int k = 0; k < 3; ++k) {
        panel->addWidget(new QLabel(caps[k], this));
        auto* v = new QLabel(this);
        v->setObjectName(Element_Name(vnames[k], i));
        // Room for a signed number of the plots' own format ("-123,456.7").
        v->setMinimumWidth(v->fontMetrics().horizontalAdvance("-123,456.7"));
        panel->addWidget(v);
        vals[k]->push_back(v);
    }
    panel->addStretch(1);
    row->addLayout(panel);
    return row;
}

// The +peak, 0 and -peak numbers are drawn on the pictures in the model's label colour.
void Picture_Plot_Window::Set_Plot_Colors() {
    Model.Label_Color = Label_Color;
}

void Picture_Plot_Window::Replot() {
    DS.Plot_Window_Kind = Plots;
    Drawn_Size = pct_Plot.front()->size();
    Myplots_PlotSetup(Model, Plots, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    if (DS.Time_Mode)
        Show(Plot_Dynamics(Model, Plots, 0, DS.Time_Array(DS.Kount), DS.Kount, DS.Time_Array,
                           DS.Y_Array));
    else
        Show(Myplots_Plot(Model, Plots, DS.Plot_Start_Angle, DS.Plot_End_Angle));
    Show_Model();
}

void Picture_Plot_Window::Replot_Standing() {
    if (cmd_Replot->isEnabled()) Replot();
}

void Picture_Plot_Window::Show_Model() {
    Show_Labels(Model);
    lbl_Header->setText(
        QString::fromStdString(Model.lbl_Header).replace("\r\n", "\n").replace('\r', '\n'));
    Frames->Show(Model.Data);
    for (auto* c : pct_Plot) c->update();
}

void Picture_Plot_Window::Show_Design() {
    if (Dialog_Under_Way()) return;
    Trap(objectName().toStdString() + ".Show_Design", [this] {
        Frames->Fra_Camsize->setVisible(DS.Sized);
        const bool stand = Plotted_Results_Stand(Plots);
        // Replot (the button or a click on a picture) would draw the withdrawn numbers again.
        cmd_Replot->setEnabled(stand);
        if (stand) {
            Replot();
            return;
        }
        for (Canvas* c : Model.pct_Plot) c->Cls();
        for (Canvas_Widget* c : pct_Plot) c->update();
        for (auto* values : {&lbl_Max, &lbl_Min, &lbl_Peak})
            for (QLabel* l : *values) l->clear();
    });
}

void Picture_Plot_Window::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Fit_Built_Screen(*this, Built);
    cmd_PlotPrint->setEnabled(true);
    cmd_Copy->setEnabled(true);
    cmd_Replot->setEnabled(true);
    Activate();
    Replot();
    Frames->Fra_Camsize->setVisible(DS.Sized);
    Ui().Set_Hourglass(false);
}

// The numbers and titles are laid out for the pictures' size in pixels: a picture that changes
// size is drawn again once the user stops resizing, not stretched.
void Picture_Plot_Window::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (!isVisible()) return;
    Start_Redraw_Timer(this, 0, [this] {
        if (pct_Plot.front()->size() != Drawn_Size) Replot();
    });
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
    Columns[1]->addWidget(Text1);
    Lay_Out();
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
    Lay_Out();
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

} // namespace velmora
