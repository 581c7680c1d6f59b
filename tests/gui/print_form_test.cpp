// Print Form as a user meets it after an example: the page shows what the screen shows, text as
// text (the names, units and numbers drawn in the plots among it), without the buttons and the
// status strip, scaled to the printable area on white paper; the dialog offers the design's and
// the screen's name each time, and the status strip says where the print went.
#include "print_checks.h"
#include "print_fixture.h"
#include "shell_fixture.h"

#include "design/calculate.h"
#include "dynamics/screens/frm_stress.h"
#include "platform/page_printer.h"
#include "platform/status_strip.h"
#include "plots/screens/chart_plot_window.h"
#include "plots/screens/plot_select_screen.h"
#include "plots/screens/selection_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace velmora;

namespace {

class Print_Form_Test : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        ASSERT_TRUE(Folder.isValid());
        DS.File_Saved = true;
        Home().Run_Example(0); // single dwell, offset translating roller
        ASSERT_TRUE(DS.Sized);
        DS.File_Saved = true;
        Port->Boxes.clear();
    }
    void TearDown() override {
        for (QDialog* d : Shown) d->hide();
        Shell::TearDown();
    }
    // The plot window a selection screen's Next opens, for the layout s and style.
    QDialog* Plot_Window_Of(int s, int style) {
        DS.Plot_Style = s;
        Plot_Select_Screen& select = PlotSelect_Screen(s);
        select.show();
        Settle_Screens();
        if (style >= 0) select.opt_Plotstyle[static_cast<size_t>(style)]->click();
        for (int i = 0; i < select.cmb_Preset->count(); ++i) {
            const QString text = select.cmb_Preset->itemText(i);
            if (text.trimmed().isEmpty() || text.contains("FFT")) continue;
            Pick_Entry(select.cmb_Preset, text);
            break;
        }
        Shown.clear();
        select.cmd_Done->click();
        Settle_Screens();
        select.hide();
        if (Shown.empty()) return nullptr;
        Shown.back()->resize(1247, 974);
        Shown.back()->show();
        Settle_Screens();
        return Shown.back();
    }
    void Expect_Printed(QWidget& screen, const std::vector<std::string>& must_show) {
        SCOPED_TRACE(screen.objectName().toStdString());
        const Printed_Page page =
            Print_And_Read(screen, Folder.filePath(screen.objectName() + ".pdf"), must_show);
        for (const std::string& f : page.Faults) ADD_FAILURE() << f << "\n" << page.Text;
        EXPECT_GE(page.Width_Share, 0.85) << "height share " << page.Height_Share;
    }
    QTemporaryDir Folder;
};

} // namespace

// The texts drawn in the stress plots and the picture plots are on the page as text.
TEST_F(Print_Form_Test, The_Plots_Texts_Are_Printed_As_Text) {
    if (!DS.Dynamicflag) {
        ASSERT_TRUE(Calculate_Design_Dynamics().Done());
    }
    frm_Stress& stress = Stress_Screen();
    stress.resize(1247, 974);
    stress.show();
    Settle_Screens();
    stress.cmd_Calc->click();
    Settle_Screens();
    ASSERT_TRUE(DS.Stressflag);
    Expect_Printed(stress, {"Force-kin", "Rho", "Sig_max", "Tau_max", "Cam Angle (Deg)"});
    stress.hide();

    for (const int s : {2, 3}) {
        QDialog* window = Plot_Window_Of(s, 0);
        ASSERT_NE(window, nullptr) << s;
        Expect_Printed(*window, {"Cam Angle (Deg)", "Max", "Min"});
        window->hide();
    }
    // The one-chart window: on white paper whatever its background on screen.
    QDialog* chart = Plot_Window_Of(1, -1);
    ASSERT_NE(chart, nullptr);
    Expect_Printed(*chart, {});
}

// The dialog is shown for the design and the screen; what was printed where is said on the
// screen's strip.
TEST_F(Print_Form_Test, The_Dialog_Offers_The_Screen_And_The_Strip_Says_Where_It_Went) {
    frm_Stress& stress = Stress_Screen();
    stress.show();
    Settle_Screens();
    const QString pdf = Folder.filePath("stress.pdf");
    Scoped_Print_To_Pdf to_pdf(pdf);
    Port->Answers = {vbYes};
    Port->Printer_Answers = {true};
    Print_Form(&stress);
    EXPECT_EQ(Chosen_Printer().docName().toStdString(), DS.Model_Name + "_Stress");
    EXPECT_EQ(Print_File_Stem("Stress"), DS.Model_Name + "_Stress");
    EXPECT_EQ(Print_File_Stem("Four Plots: a/b"), DS.Model_Name + "_Four_Plots_ab");
    auto* strip = stress.findChild<Status_Strip*>();
    ASSERT_NE(strip, nullptr);
    // The whole note is the tip of the strip's note; the strip shows as much as it has room for.
    EXPECT_EQ(strip->lbl_Note()->toolTip(), "Printed to the file " + pdf);
    EXPECT_TRUE(strip->lbl_Note()->text().endsWith("stress.pdf"))
        << strip->lbl_Note()->text().toStdString();
    stress.hide();
}

TEST_F(Print_Form_Test, Print_Confirmations_Return_The_Button) {
    Port->Answers = {vbNo, vbYes};
    EXPECT_EQ(Confirm_Direct_Print(), vbNo);
    EXPECT_EQ(Confirm_Screen_Print(), vbYes);
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_EQ(Port->Boxes[0].Style, vbYesNo + vbInformation);
    EXPECT_EQ(Port->Boxes[0].Text.substr(0, 58),
              "You can print this form directly to a printer from here.\r\r");
    const std::string tail = "program.\r\n\r\nDo you want to send it to the printer now?";
    EXPECT_EQ(Port->Boxes[1].Text.substr(Port->Boxes[1].Text.size() - tail.size()), tail);
    // Both say how printing and copying work here: the dialog's PDF choice and the Copy button,
    // not a key of another system.
    for (const auto& box : Port->Boxes) {
        EXPECT_NE(box.Text.find("\"Print to File (PDF)\""), std::string::npos) << box.Text;
        EXPECT_NE(box.Text.find("Copy button"), std::string::npos) << box.Text;
        EXPECT_EQ(box.Text.find("PrintScrn"), std::string::npos) << box.Text;
    }
}
