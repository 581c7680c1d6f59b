// The pictures of the help pages, made by the program itself: the S, V, A and J of each named cam
// law over one rise, drawn by the chart renderer of the plot windows, and the main screens after
// an example, grabbed as the program shows them. Run by hand when a law or a screen changes:
//     build/velmora_help_figures [folder]      (default: help/figures of the source tree)
// The pictures are written with a palette of at most 256 colours, so the help stays small.
#include "design/initialize.h"
#include "dynamics/screens/frm_model.h"
#include "engine/program_codes.h"
#include "engine/segment_driver.h"
#include "files/screens/frm_fft.h"
#include "input/frm_continuity.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"
#include "linkage/screens/frm_linkplots.h"
#include "linkage/screens/frm_massprop.h"
#include "platform/painter_canvas.h"
#include "platform/qt_ui_port.h"
#include "platform/run_modal.h"
#include "platform/screen_instances.h"
#include "plots/graph.h"
#include "plots/graph_renderer.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/plot_select_screen.h"
#include "plots/screens/selection_dialog.h"
#include "shell/form_captions.h"
#include "shell/frm_home_screen.h"
#include "shell/shell_start.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <cstdlib>

using namespace velmora;

namespace {

constexpr double Pi = 3.14159265358979323846;
QDir Out;

// Messages are printed, not shown: there is no one to press a button. A question is answered
// No, so nothing is saved or thrown away.
class Quiet_Port : public Qt_Ui_Port {
public:
    int Message_Box(const std::string& text, int style, const std::string&) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        const int buttons = style & 7;
        return buttons == 3 || buttons == 4 ? 7 : 1; // vbNo, vbOK
    }
    bool Printer_Dialog() override { return false; }
};

// The help viewer opens about 800 pixels wide: a wider picture is scaled to fit in it.
constexpr int Widest = 760;

void Save(const QImage& image, const QString& name) {
    const QImage fitted =
        image.width() <= Widest ? image : image.scaledToWidth(Widest, Qt::SmoothTransformation);
    const QImage small =
        fitted.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    const QString file = Out.filePath(name + ".png");
    if (!small.save(file, "PNG", 9)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        std::exit(1);
    }
    std::printf("%s %dx%d\n", qPrintable(file), small.width(), small.height());
}

// One rise of unit lift over 360 degrees at 1-degree steps, per radian, so that column c of row
// r times (2 pi)^(c-1) is the law's dimensionless derivative at u = r / 360.
bool Compute_Rise(const char* code) {
    DS.Deltatheta = 1;
    DS.Num_Points = 360;
    Dimension_Arrays(DS.Max_Cols, DS.Num_Points);
    DS.Time_Base = 3;
    DS.Omega = 1;
    Omega_Powers();
    DS.Num_Segments = 1;
    DS.Rise_Fall_Dwell[1] = Motion_Kind::Rise;
    Apply_Program(DS, 1, Program_Entry_Of(code));
    DS.Beta_Deg[1] = 360;
    DS.Beta_Rad[1] = static_cast<float>(2 * Pi);
    DS.Total_Displacement[1] = 1;
    DS.Base_Shift[1] = 0;
    Segment_Start_Angles();
    DS.Seg = 1;
    DS.Lift = 1;
    return Calc_Segment(1).Ok;
}

// Four charts, S and V above A and J, against x = theta / beta, each titled with its peak, which
// is the law's coefficient (h = 1, beta = 1).
QImage Law_Picture(const std::string& name) {
    const int width = Widest / 2, height = 260;
    QImage image(2 * width, 2 * height + 28, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter title(&image);
        QFont font = title.font();
        font.setPointSize(12);
        font.setBold(true);
        title.setFont(font);
        title.drawText(QRect(0, 0, image.width(), 28), Qt::AlignCenter,
                       QString::fromStdString(name) + "   (h = 1, beta = 1)");
    }
    std::printf("%-28s", name.c_str()); // the peaks, to check against the help's table
    const char* const names[] = {"S / h", "V beta / h", "A beta^2 / h", "J beta^3 / h"};
    const int colors[] = {1, 2, 4, 5}; // blue, green, red, magenta
    for (int k = 0; k < 4; ++k) {
        Graph g;
        g.Set_NumSets(1);
        g.Set_NumPoints(361);
        double peak = 0;
        for (int r = 0; r <= 360; ++r) {
            const double value = DS.Cam_Data(k + 1, r) * std::pow(2 * Pi, k);
            peak = std::max(peak, std::fabs(value));
            g.ThisPoint = r + 1;
            g.Set_GraphData(static_cast<float>(value));
            g.Set_XPosData(static_cast<float>(r / 360.0));
            g.Set_LabelText(r % 90 == 0 ? QString::number(r / 360.0).toStdString() : "");
        }
        if (k > 0) std::printf(" %10.4f", peak);
        if (k == 3) std::printf("\n");
        g.Set_ColorData(colors[k]);
        g.TickEvery = 45;
        g.LabelEvery = 90;
        g.GridStyle = 3;
        g.Background = 15;
        g.Title = k == 0 ? names[k]
                         : std::string(names[k]) + ",  peak " +
                               QString::number(peak, 'f', peak < 10 ? 4 : 2).toStdString();
        g.BottomTitle = "x = theta / beta";
        QImage part(width, height, QImage::Format_RGB32);
        part.fill(Qt::white);
        {
            Painter_Canvas canvas(&part);
            Render_Graph(g, canvas);
            canvas.End();
        }
        QPainter(&image).drawImage((k % 2) * width, 28 + (k / 2) * height, part);
    }
    return image;
}

// Every law of the program table that has a figure, each over one rise of unit lift; the half
// laws are drawn as the rise they make alone.
void Law_Figures() {
    for (const Program_Entry& law : Program_Table) {
        if (!law.Help_Figure) continue;
        if (!Compute_Rise(law.Prog_Code)) {
            std::fprintf(stderr, "law %s not computed\n", law.Prog_Code);
            std::exit(1);
        }
        Save(Law_Picture(law.Seg_Description), law.Help_Figure);
    }
}

// Lets a screen's deferred drawing run before it is grabbed.
void Settle() {
    Settle_Screens();
}

void Shoot(QWidget& screen, const QString& name) {
    screen.show();
    Settle();
    Save(screen.grab().toImage(), name);
}

QWidget& Screen_Named(const char* name) {
    QWidget* screen = Captioned_Screen(name);
    if (!screen) {
        std::fprintf(stderr, "no screen %s\n", name);
        std::exit(1);
    }
    return *screen;
}

void Load_Example(int index) {
    DS.File_Saved = true;
    Home_Screen().Run_Example(index);
    DS.File_Saved = true;
    Settle();
}

void Hide_All() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
    QApplication::processEvents();
}

void Screen_Figures() {
    // A screen that leads to another shows it here without waiting for a user.
    QDialog* last_shown = nullptr;
    Show_Screen_Modal = [&last_shown](QDialog& d) {
        d.show();
        last_shown = &d;
        Settle();
    };
    Load_Example(1); // "Double Dwell"
    Shoot(Home_Screen(), "screen_home");
    const struct {
        const char* Screen;
        const char* File;
    } screens[] = {{"frm_InputData", "screen_motion_program"},
                   {"frm_SizeCam", "screen_size_cam"},
                   {"frm_Animate", "screen_draw_cam"},
                   {"frm_Dynamics", "screen_dynamics"},
                   {"frm_Stress", "screen_stress"},
                   {"frm_CompCam", "screen_compensation"},
                   {"frm_Import_data", "screen_import"}};
    for (const auto& s : screens) {
        Hide_All();
        Shoot(Screen_Named(s.Screen), s.File);
    }
    // The continuity report of the joints.
    Hide_All();
    Shoot(Continuity_Screen(), "screen_continuity");
    Hide_All();
    frm_Model& model = Model_Screen();
    model.show();
    Settle();
    model.cmd_Calc->click();
    Shoot(model, "screen_vibration");

    Hide_All();
    frm_FFT& fft = FFT_Screen();
    fft.show();
    Settle();
    for (int i = 0; i < fft.cmb_Var1->count(); ++i)
        if (fft.cmb_Var1->itemText(i).contains("Accel")) {
            Pick_Entry(fft.cmb_Var1, fft.cmb_Var1->itemText(i));
            break;
        }
    Shoot(fft, "screen_fourier");

    // The plot road: the S-V-A-J chart, four functions stacked.
    Hide_All();
    DS.Plot_Style = 1;
    Plot_Select_Screen& select = PlotSelect_Screen(1);
    select.show();
    Settle();
    for (int i = 0; i < select.cmb_Preset->count(); ++i) {
        const QString text = select.cmb_Preset->itemText(i);
        if (text.trimmed().isEmpty() || text.contains("FFT")) continue;
        Pick_Entry(select.cmb_Preset, text);
        break;
    }
    Shoot(select, "screen_plot_select");
    last_shown = nullptr;
    select.cmd_Done->click();
    Settle();
    if (last_shown) Shoot(*last_shown, "screen_plot_window");

    Hide_All();
    Load_Example(5); // "4-bar Linkage"
    frm_LinkageType& type = Linkage_Type_Screen();
    type.show();
    type.opt_PickPlot[0]->click();
    last_shown = nullptr;
    type.cmd_Done->click();
    Settle();
    Hide_All();
    frm_Linkage& linkage = Linkage_Screen();
    Shoot(linkage, "screen_linkage");
    linkage.cmd_Calc->click();
    Settle();
    Hide_All();
    linkage.show();
    linkage.cmd_Plot->click();
    Settle();
    Shoot(Linkplots_Screen(), "screen_link_plots");
    Hide_All();
    linkage.show();
    linkage.cmd_MassProp->click();
    Settle();
    MassProp4_Screen().cmd_Calc->click();
    Shoot(MassProp4_Screen(), "screen_mass_properties");
    Hide_All();
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The figures show the program's defaults, never the preferences of whoever runs this.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_DOCUMENTS_DIR", home.filePath("docs").toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    Out = QDir(argc > 1 ? QString(argv[1]) : QString(VELMORA_SOURCE_DIR "/help/figures"));
    if (!Out.mkpath(".")) return 1;
    Quiet_Port port;
    Set_Ui(&port);
    if (!Start_Program(&port, 1, argv)) return 1;
    DS.Starting_Up = false;
    DS.User = "A. Designer"; // not the name of whoever runs this
    Law_Figures();
    // The screens start from a fresh design, as a user's first session does.
    Main_Values();
    Initialize();
    CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
    Set_Unit_Decimals(DS.WhichUnit);
    DS.User = "A. Designer";
    Screen_Figures();
    Forget_All_Screens();
    return 0;
}
