// The screen walk: with an example loaded (radial translating, oscillating, fourbar linkage) every
// screen of the program is opened in turn on a 1280x1024 and a 1920x1080 monitor, as a user
// would see it: the window lies inside the monitor, no text is cut off, and the pictures that a
// screen draws when it opens are drawn. Also the window title of every screen.
// VELMORA_WALK_SHOTS=<folder> saves a picture of every screen visited there.
#include "print_checks.h"
#include "screen_walk_checks.h"
#include "shell_fixture.h"
#include "support/scoped_env.h"

#include "dynamics/screens/frm_compcam.h"
#include "dynamics/screens/frm_dynamics.h"
#include "dynamics/screens/frm_model.h"
#include "dynamics/screens/frm_modeltype.h"
#include "dynamics/screens/frm_stress.h"
#include "files/screens/frm_fft.h"
#include "files/screens/frm_import_data.h"
#include "input/frm_bounds.h"
#include "input/frm_continuity.h"
#include "input/frm_inputdata.h"
#include "input/frm_knots.h"
#include "input/frm_poly.h"
#include "linkage/screens/frm_linkage.h"
#include "linkage/screens/frm_linkage_type.h"
#include "linkage/screens/frm_linkplots.h"
#include "linkage/screens/frm_massprop.h"
#include "platform/run_modal.h"
#include "platform/screen_instances.h"
#include "platform/screen_placement.h"
#include "plots/screens/chart_plot_window.h"
#include "plots/screens/frm_plottype.h"
#include "plots/screens/frm_printselect.h"
#include "plots/screens/plot_select_screen.h"
#include "shell/form_captions.h"
#include "shell/frm_help.h"
#include "shell/frm_preferences.h"
#include "shell/frm_user.h"
#include "shell/small_screens.h"
#include "sizing/screens/frm_animate.h"
#include "sizing/screens/frm_sizecam.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

using namespace velmora;

namespace {

// Pictures a screen leaves empty on opening (and at its built size, looked at right after) until
// the user asks for them: the vibration and stress plots before their calculation, the knot
// editor's plots before Plot or Show.
bool Drawn_Later(const std::string& screen) {
    if (screen == "frm_Model") return !DS.Modelflag;
    if (screen == "frm_Stress") return !DS.Stressflag;
    return screen == "frm_Knots";
}

// Every screen is looked at again at the size it is built at, as the help pictures show it.
const std::string At_Design_Size = "at its design size";

// The size each window is built at, by name, taken once in the process: the plot windows and
// selection screens live from their first use to the end of the run, so a test that meets one
// after another test fitted it sees it at that other size, not as built.
std::map<std::string, QSize>& Built_Sizes() {
    static std::map<std::string, QSize> sizes;
    return sizes;
}
void Note_Built_Size(const QWidget& window) {
    Built_Sizes().emplace(window.objectName().toStdString(), window.size());
}

// Before any test runs (when the walk is to run): every captioned window and the polar plot
// window built once, in a fresh design state with private folders, and their sizes noted. The
// windows made per test are dropped again; each test makes its own, at the same size.
class Built_Size_Census : public ::testing::Environment {
public:
    void SetUp() override {
        if (!Walk_Selected()) return;
        const auto folder = std::filesystem::temp_directory_path() /
                            ("velmora_walk_census_" + std::to_string(::getpid()));
        {
            Scoped_Env documents("XDG_DOCUMENTS_DIR", folder.string());
            Scoped_Env config("XDG_CONFIG_HOME", (folder / "config").string());
            Scoped_Env data("XDG_DATA_HOME", (folder / "data").string());
            Scoped_Scripted_Ui port;
            Reset_Design_State_For_Test();
            Main_Values();
            Initialize();
            CamUnits(DS.WhichUnit, DS.Unit_Labels, DS.Max_Plot_Vars + 1);
            Set_Unit_Decimals(DS.WhichUnit);
            Set_Colors();
            DS.Program_Title = Build_Program_Title();
            DS.Starting_Up = false;
            for (const auto* table : {&Form_Caption_Table(), &Form_Title_Table()})
                for (const Caption_Entry& e : *table)
                    if (QWidget* window = Captioned_Screen(e.Name)) Note_Built_Size(*window);
            Note_Built_Size(Plot_Window(4));
            for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
            Forget_All_Screens();
            QApplication::processEvents();
            Reset_Design_State_For_Test();
        }
        std::filesystem::remove_all(folder);
    }

private:
    static bool Walk_Selected() {
        const auto& unit = *::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit.total_test_suite_count(); ++i)
            if (const auto* suite = unit.GetTestSuite(i);
                std::string(suite->name()) == "Screen_Walk" && suite->should_run())
                return true;
        return false;
    }
};
::testing::Environment* const Census = ::testing::AddGlobalTestEnvironment(new Built_Size_Census);

struct Monitor {
    int Width, Height;
};
const Monitor Monitors[] = {{1280, 1024}, {1920, 1080}};

class Screen_Walk : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        Shots = qEnvironmentVariable("VELMORA_WALK_SHOTS");
        // Every screen here is shown, not run modally: a modal run would wait for a user.
        QObject::connect(&Modal_Guard, &QTimer::timeout, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(top); d && Modal_Running(*d)) {
                    ADD_FAILURE() << d->objectName().toStdString() << " ran modally in the walk";
                    d->hide();
                }
        });
        Modal_Guard.start(2000);
    }
    void TearDown() override {
        Modal_Guard.stop();
        for (QWidget* w : QApplication::topLevelWidgets()) w->hide();
        Shell::TearDown();
    }

    void Load_Example(int list_index) {
        DS.File_Saved = true;
        Home().Run_Example(list_index);
        ASSERT_TRUE(DS.Sized);
        DS.File_Saved = true;
        Port->Boxes.clear();
    }

    // The deferred action of a screen (and of a window it opened) runs before it is looked at.
    static void Settle() { Settle_Screens(); }

    // Shows the screen as the program shows it and looks at it; hidden again afterwards.
    void Visit(QWidget& screen, const std::function<void()>& inside = {}) {
        const std::string name = screen.objectName().toStdString();
        // The size a screen is built at, before it is first fitted to a monitor: the help
        // pictures show it so, and a user who shrinks the window back sees it so. A window the
        // census did not build (one a screen makes for itself) is noted when first met.
        Note_Built_Size(screen);
        if (auto* dialog = qobject_cast<QDialog*>(&screen)) Centerform(*dialog);
        screen.show();
        Settle();
        Look_At(screen);
        Look_At_Print(screen);
        Look_At_Design_Size(screen);
        Visited.insert(name);
        if (inside) inside();
        screen.hide();
        QApplication::processEvents();
    }

    // The screen shrunk back to the size it is built at, looked at, and placed again: its texts
    // whole and its pictures drawn again at the smaller size.
    void Look_At_Design_Size(QWidget& screen, const std::string& after = "") {
        const std::string name = screen.objectName().toStdString();
        const QSize design = Built_Sizes().at(name);
        if (screen.isMaximized() || design.width() >= screen.width() ||
            design.height() > screen.height())
            return;
        const QSize placed = screen.size();
        screen.resize(design);
        Settle();
        // A window that stops short of its built size cuts off or squeezes what a user who
        // shrinks it back expects to see as built.
        EXPECT_LE(std::abs(screen.width() - design.width()), 1)
            << name << " is " << screen.width() << " wide shrunk back, built " << design.width();
        EXPECT_LE(std::abs(screen.height() - design.height()), 1)
            << name << " is " << screen.height() << " high shrunk back, built " << design.height();
        Look_At(screen, after.empty() ? At_Design_Size : after + " " + At_Design_Size);
        screen.resize(placed);
        Settle();
    }

    // moment: empty when the screen has just opened, else what the user did on it.
    void Look_At(QWidget& screen, const std::string& moment = "") {
        const std::string name = screen.objectName().toStdString();
        const std::string seen = moment.empty() ? name : name + " " + moment;
        SCOPED_TRACE(seen + " on " + std::to_string(Area.width()) + "x" +
                     std::to_string(Area.height()));
        const QRect frame = screen.frameGeometry();
        // A screen shrunk back to its built size stays where it was placed.
        EXPECT_TRUE(moment == At_Design_Size || Area.contains(frame))
            << name << " at " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
            << frame.height();
        for (const Screen_Fault& f : Clipped_Texts(screen))
            ADD_FAILURE() << f.Screen << " " << f.Widget << ": " << f.What;
        for (const std::string& picture : Blank_Pictures(screen)) {
            if ((moment.empty() || moment == At_Design_Size) && Drawn_Later(name)) continue;
            ADD_FAILURE() << seen << ": " << picture << " is blank";
        }
        if (!Shots.isEmpty()) {
            QDir().mkpath(Shots);
            screen.grab().save(QString("%1/%2_%3x%4_%5.png")
                                   .arg(Shots)
                                   .arg(QString::fromStdString(Example))
                                   .arg(Area.width())
                                   .arg(Area.height())
                                   .arg(QString::fromStdString(seen).replace(' ', '_')));
        }
    }

    // The screen's Print Form, once a screen and example, on the first monitor: every text the
    // screen shows is on the page as text, without its buttons and status strip, the picture
    // inside the printable area.
    void Look_At_Print(QWidget& screen) {
        const std::string name = screen.objectName().toStdString();
        if (!Printed.insert(name).second) return;
        SCOPED_TRACE(name + " printed");
        const QString pdf =
            Print_Folder.filePath(QString::fromStdString(Example + "_" + name) + ".pdf");
        const Printed_Page page = Print_And_Read(screen, pdf);
        for (const std::string& f : page.Faults) ADD_FAILURE() << name << ": " << f;
        // Fitted to the page one way or the other.
        EXPECT_GE(std::max(page.Width_Share, page.Height_Share), 0.85)
            << name << " spans " << page.Width_Share << " of the width, " << page.Height_Share
            << " of the height";
        std::printf("%s printed: %.2f wide, %.2f high\n", name.c_str(), page.Width_Share,
                    page.Height_Share);
        if (!Shots.isEmpty()) QFile::copy(pdf, Shots + "/" + QFileInfo(pdf).fileName());
    }

    // Every screen a design reaches from the home screen, and the windows they lead to.
    void Walk_Design_Screens() {
        Home().show();
        Settle();
        Look_At(Home());
        for (const char* name : {"frm_InputData", "frm_SizeCam", "frm_Animate", "frm_Dynamics",
                                 "frm_ModelType", "frm_Stress", "frm_CompCam", "frm_Import_data"}) {
            QWidget* screen = Captioned_Screen(name);
            ASSERT_TRUE(screen) << name;
            if (auto* size = qobject_cast<frm_SizeCam*>(screen))
                Visit(*size, [&] { Look_At_Size_Data(*size); });
            else
                Visit(*screen);
        }
        // The vibration screen, then its plots once calculated.
        frm_Model& model = Model_Screen();
        Visit(model, [&] {
            model.cmd_Calc->click();
            Settle();
            Look_At(model, "after Calc");
            Look_At_Design_Size(model, "after Calc");
        });
        // The Fourier screen, then its numbers and charts once a function is transformed.
        frm_FFT& fft = FFT_Screen();
        Visit(fft, [&] {
            for (int i = 0; i < fft.cmb_Var1->count(); ++i)
                if (!fft.cmb_Var1->itemText(i).trimmed().isEmpty()) {
                    Pick_Entry(fft.cmb_Var1, fft.cmb_Var1->itemText(i));
                    break;
                }
            Settle();
            Look_At(fft, "after a transform");
            Look_At_Design_Size(fft, "after a transform");
            fft.cmd_Cancel->click();
        });
        // The plot road: each selection screen with its first preset, then its window.
        Visit(PlotType_Screen());
        for (int s = 1; s <= 4; ++s) {
            // The layout the plot type screen records when the user picks it.
            DS.Plot_Style = s;
            Plot_Select_Screen& select = PlotSelect_Screen(s);
            // Screens 2 and 3 lead to the picture window (aligned) or the chart window.
            for (int style : (s == 2 || s == 3) ? std::vector<int>{0, 1} : std::vector<int>{-1})
                Visit(select, [&] {
                    if (style >= 0) select.opt_Plotstyle[static_cast<size_t>(style)]->click();
                    // The x-y screen has presets only for a polydyne design: its first pair.
                    if (s == 4) {
                        select.opt_PrintSet[1]->click();
                        Go_On(select.cmb_Var[1], select.cmd_Done);
                    } else {
                        Go_On(select.cmb_Preset, select.cmd_Done);
                    }
                });
        }
        frm_PrintSelect& print = PrintSelect_Screen();
        Visit(print, [&] { Go_On(print.cmb_Preset, print.cmd_Done); });
        // The motion tables last: the polynomial table, made the first time, clears the result
        // levels (its motion has changed), which would hide the cam size on the plots above.
        for (QWidget* screen : std::initializer_list<QWidget*>{
                 &Bounds_Screen(), &Poly_Screen(), &Knots_Screen(), &Continuity_Screen()})
            Visit(*screen);
        Home().hide();
    }

    // The size-cam screen's two data panels in place of its picture, then the picture again.
    void Look_At_Size_Data(frm_SizeCam& size) {
        if (!size.cmd_ShowData->isEnabled()) size.cmd_Calc->click();
        Settle();
        ASSERT_TRUE(size.cmd_ShowData->isEnabled());
        size.cmd_ShowData->click();
        Settle();
        Look_At(size, "showing its data");
        Look_At_Design_Size(size, "showing its data");
        size.cmd_ShowCam->click();
        Settle();
    }

    // A selection screen's first preset of the motion's own functions, then Next.
    static void Go_On(QComboBox* presets, QPushButton* next) {
        for (int i = 0; i < presets->count(); ++i) {
            const QString text = presets->itemText(i);
            if (text.trimmed().isEmpty() || text.contains("FFT")) continue;
            Pick_Entry(presets, text);
            break;
        }
        if (next->isEnabled()) next->click();
        Settle();
    }

    // Each kind of linkage as the user reaches it, through the type screen, then calculated.
    void Walk_Linkage_Screens() {
        frm_LinkageType& type = Linkage_Type_Screen();
        for (int k = 0; k < 4; ++k) {
            Visit(type, [&] {
                type.opt_PickPlot[static_cast<size_t>(k)]->click();
                type.cmd_Done->click();
            });
            auto& kind = *static_cast<frm_Linkage*>(Linkage_Kind_Screen(*Linkage_Layout_Of(k)));
            Visit(kind, [&] {
                kind.cmd_Calc->click();
                Settle();
                Look_At(kind, "kind " + std::to_string(k) + " calculated");
            });
        }
        // The linkage plots with two charts, then with four and their four sets of selectors.
        frm_Linkplots& plots = Linkplots_Screen();
        Visit(plots, [&] {
            plots.opt_Plots[1]->click();
            Settle();
            Look_At(plots, "with four plots");
            Look_At_Design_Size(plots, "with four plots");
            plots.opt_Plots[0]->click();
        });
        for (QWidget* screen :
             std::initializer_list<QWidget*>{&MassProp4_Screen(), &MassProp6_Screen()})
            Visit(*screen);
    }

    void Walk_Shell_Screens() {
        for (QWidget* screen : std::initializer_list<QWidget*>{
                 &Title_Screen(), &Disclaimer_Screen(), &About_Screen(), &User_Screen(),
                 &Quit_Screen(), &Help_Screen(), &Home().Preferences_Screen()})
            Visit(*screen);
    }

    void On_Each_Monitor(const std::function<void()>& walk) {
        for (const Monitor& m : Monitors) {
            Area = QRect(0, 0, m.Width, m.Height);
            Scoped_Monitor_Area area(Area);
            Placement = Placement_State{};
            Home_Load_Placement(Home());
            walk();
        }
    }

    // A screen that leads on to another shows it here, to be looked at in turn.
    Scoped_Hook<std::function<void(QDialog&)>> Visit_Hook{Show_Screen_Modal,
                                                          [this](QDialog& d) { Visit(d); }};
    QTimer Modal_Guard;
    QRect Area;
    QString Shots;
    std::string Example;
    std::set<std::string> Visited, Printed;
    QTemporaryDir Print_Folder;
};

} // namespace

TEST_F(Screen_Walk, Radial_Translating_Example) {
    Example = "radial";
    On_Each_Monitor([&] {
        Load_Example(0); // single dwell, offset translating roller
        Walk_Design_Screens();
        Walk_Shell_Screens();
    });
    for (const char* name : {"frm_Plot1", "frm_Plot2", "frm_Plot3", "frm_Plot4", "frm_MyPlot3",
                             "frm_Myplot2", "frm_PrintData"})
        EXPECT_TRUE(Visited.count(name)) << name << " was not reached";
}

TEST_F(Screen_Walk, Oscillating_Example) {
    Example = "oscillating";
    On_Each_Monitor([&] {
        Load_Example(4); // double dwell, oscillating roller
        Walk_Design_Screens();
    });
}

TEST_F(Screen_Walk, Linkage_Examples) {
    Example = "linkage";
    On_Each_Monitor([&] {
        Load_Example(5); // fourbar
        Walk_Linkage_Screens();
    });
}

// The caption each screen shows the user: the title line, then the screen's name.
TEST_F(Screen_Walk, Every_Window_Title_Is_The_Title_Line_And_The_Screen_Name) {
    Plus_or_Minus();
    const std::string title = "VELMORA Release 9  Rev 9.0   11/30/08          ";
    ASSERT_EQ(DS.Program_Title, title);
    const struct {
        const char* Screen;
        std::string Caption;
    } cases[] = {
        {"frm_Title", title},
        {"frm_About", title},
        {"frm_User", title},
        {"frm_Disclaimer", title},
        {"frm_Quit", title},
        {"frm_HomeScreen", title + "Home Screen"},
        {"frm_Help", "Help for " + title + "Help Screen"},
        {"frm_Plot1", title},
        {"frm_Plot2", title},
        {"frm_Plot3", title},
        {"frm_Myplot2", title},
        {"frm_MyPlot3", title},
        {"frm_PlotSelect1", title + "Select Plot Data"},
        {"frm_PlotSelect2", title + "Select Plot Data"},
        {"frm_PlotSelect3", title + "Select Plot Data"},
        {"frm_PlotSelect4", title + "Select Plot Data"},
        {"frm_PlotType", title + "Select Plot Type"},
        {"frm_PrintSelect", title + "Print Select"},
        {"frm_PrintData", title + "Output Screen"},
        {"frm_InputData", title + "Input Screen"},
        {"frm_Animate", title + "Draw Cam"},
        {"frm_Bounds", title + "Input Boundary Conditions"},
        {"frm_Continuity", title + "Segment Continuity Check"},
        {"frm_FFT", title + "Fourier Transform"},
        {"frm_Import_data", title + "Import Profile Data"},
        {"frm_SizeCam", title + "Size Cam"},
        {"frm_Dynamics", title + "Cam Dynamics"},
        {"frm_Poly", title + "Polynomial Data"},
        {"frm_Knots", title + "Spline Functions"},
        {"frm_Stress", title + "Stress"},
        {"frm_CompCam", title + "Torque Compensation"},
        {"frm_Model", title + "Dynamic Modeling"},
        {"frm_ModelType", title + "Select Dynamic Model"},
        {"frm_Linkage", title + "Cam Linkage"},
        {"frm_Linkplots", title + "Linkage Plots"},
        {"frm_LinkageType", title + "Select Linkage Type"},
        {"frm_MassProp4", title + "Mass Properties"},
        {"frm_MassProp6", title + "Mass Properties"},
        {"frm_CamSlider4", title + "Fourbar Slider Linkage"},
        {"frm_CamSlider6", title + "Sixbar Slider Linkage"},
    };
    for (const auto& c : cases) {
        QWidget* screen = Captioned_Screen(c.Screen);
        ASSERT_TRUE(screen) << c.Screen;
        EXPECT_EQ(screen->objectName().toStdString(), c.Screen);
        EXPECT_EQ(screen->windowTitle().toStdString(), c.Caption) << c.Screen;
    }
}
