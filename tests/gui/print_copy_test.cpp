// Printing and copying as a user meets them: every kind of print (a screen's Print Form, a chart
// window, the data grid, the paged table) lands in the PDF chosen in the print dialog with its
// titles and numbers; a printer that cannot start says why and prints nothing; the real print
// dialog's "Print to File (PDF)" choice is the printer used; Copy puts the picture and the table
// text on the clipboard.
#include "plot_gui_fixture.h"
#include "print_fixture.h"

#include "platform/clipboard.h"
#include "platform/data_grid.h"
#include "platform/qt_ui_port.h"
#include "plots/screens/chart_plot_window.h"
#include "plots/screens/frm_printdata.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <optional>

using namespace velmora;

namespace {

class Print_Copy_Test : public Plot_Gui_Fixture {
protected:
    void SetUp() override {
        Plot_Gui_Fixture::SetUp();
        ASSERT_TRUE(Folder.isValid());
        Fill_Sine(1.0f);
        DS.User = "Ada Tester";
        DS.Design_No = 4711;
        DS.PrintSelect.lbl_Function = {"Displcmnt", "Velocity", "Accel", "Jerk *E3"};
        DS.Num_Print_Vars = 4;
        DS.Print_Decimals = {2, 2, 2, 2, 0};
        Print_Date = [] { return "12-17-2026"; };
        Print_Time = [] { return "06:30:00"; };
    }
    void TearDown() override {
        Print_Date = Saved_Date;
        Print_Time = Saved_Time;
        Plot_Gui_Fixture::TearDown();
    }
    QString Pdf(const QString& name) const { return Folder.filePath(name); }
    static bool Has(const std::string& text, const std::string& part) {
        return text.find(part) != std::string::npos;
    }
    QTemporaryDir Folder;
    std::function<std::string()> Saved_Date = Print_Date.Value(), Saved_Time = Print_Time.Value();
};

} // namespace

TEST_F(Print_Copy_Test, Every_Kind_Of_Print_Lands_In_The_Chosen_Pdf) {
    frm_PrintData grid;
    DS.OutputDest = 1; // fill without the modal show
    grid.Print_cam_data();
    grid.show();
    DS.Num_Sets = 1;
    DS.Plot_Window_Kind = 1;
    Chart_Plot_Window chart(1);
    CamPlotsubs_PlotSetup(chart.Model, 1, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    chart.show();
    QApplication::processEvents();

    struct Case {
        const char* Name;
        std::function<void()> Print;
        std::vector<std::string> Texts;
        int Pages;
    };
    const Case cases[] = {
        // A screen's Print Form: the direct-print question, the dialog, the screen's picture.
        {"grid form",
         [&] {
             Port->Answers = {vbYes};
             Port->Printer_Answers = {true};
             grid.cmd_PrintForm->click();
         },
         {"Displcmnt", "Velocity", "10.00", "-10.00"},
         1},
        {"chart window",
         [&] {
             Port->Answers = {vbYes};
             Port->Printer_Answers = {true};
             chart.cmd_PlotPrint->click();
         },
         {"Ada Tester", "4711", "Cam Basic Data"},
         1},
        // The paged table: 361 rows at 50 a page.
        {"printed table",
         [] { Print_Pages([](Text_Printer& p) { Print_to_Printer(p); }); },
         {"Design #", "4711", "Ada Tester", "Angle", "Displcmnt", "90.00", "10.00", "-10.00"},
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString pdf = Pdf(QString(c.Name).replace(' ', '_') + ".pdf");
        Scoped_Print_To_Pdf to_pdf(pdf);
        Port->Boxes.clear();
        c.Print();
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(Pdf_Pages(pdf), c.Pages);
        const std::string text = Pdf_Text(pdf);
        for (const std::string& t : c.Texts) EXPECT_TRUE(Has(text, t)) << t << "\n" << text;
        EXPECT_GT(Pdf_Ink(pdf), 0.005);
        // Only the question before a screen print; nothing claims success or failure.
        for (const auto& box : Port->Boxes)
            EXPECT_EQ(box.Text.rfind("You can print this form directly", 0), 0u) << box.Text;
    }
}

TEST_F(Print_Copy_Test, A_Printer_That_Cannot_Start_Says_Why_And_Prints_Nothing) {
    QWidget screen;
    screen.resize(300, 200);
    struct Case {
        const char* Name;
        QString File; // the PDF chosen; empty is no printer at all
        std::string Message_Start;
    };
    const Case cases[] = {
        {"folder missing", Pdf("no/such/folder/out.pdf"), "Nothing was printed: the file\r"},
        {"no printer", "", "Nothing was printed: no printer is set up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Scoped_Print_To_Pdf to_pdf(c.File);
        Chosen_Printer().setOutputFormat(QPrinter::PdfFormat);
        Port->Boxes.clear();
        EXPECT_FALSE(Print_Picture(&screen));
        bool body_ran = false;
        EXPECT_FALSE(Print_Pages([&](Text_Printer&) { body_ran = true; }));
        EXPECT_FALSE(body_ran);
        ASSERT_EQ(Port->Boxes.size(), 2u);
        for (const auto& box : Port->Boxes) {
            EXPECT_EQ(box.Text.rfind(c.Message_Start, 0), 0u) << box.Text;
            EXPECT_EQ(box.Style, vbOKOnly + vbExclamation);
        }
        if (!c.File.isEmpty()) {
            EXPECT_FALSE(QFile::exists(c.File));
        }
    }
}

// The dialog the user sees edits the printer that prints: choosing "Print to File (PDF)" and a
// file name there is what makes the PDF. The next dialog offers a file named for the design and
// what is printed, in the folder of the last one, rather than the last file's name.
TEST_F(Print_Copy_Test, The_Print_Dialogs_Pdf_Choice_Is_Where_The_Print_Goes) {
    const QString pdf = Pdf("from_dialog.pdf");
    Scoped_Print_To_Pdf keep(""); // puts the printer back afterwards
    Chosen_Printer().setOutputFileName("");
    DS.Model_Name = "Lifter";
    Qt_Ui_Port port;
    // The real dialogs answer for this test; the scripted port again afterwards.
    struct Scoped_Port {
        Ui_Port* Before = &Ui();
        explicit Scoped_Port(Ui_Port* port) { Set_Ui(port); }
        ~Scoped_Port() { Set_Ui(Before); }
    } real(&port);
    bool driven = false;
    QString offered;
    QString choose = pdf; // the file the user types; empty keeps the one offered
    // The dialog runs its own loop: a timer finds it there and plays the user.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QPrintDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible()) dialog = d;
        if (!dialog) return;
        user.stop();
        auto* printers = dialog->findChild<QComboBox*>("printers");
        auto* file = dialog->findChild<QLineEdit*>("filename");
        if (!printers || !file) return dialog->reject();
        // The file entry is the list's last; a machine with printers lists them first.
        printers->setCurrentIndex(printers->count() - 1);
        offered = file->text();
        if (!choose.isEmpty()) file->setText(choose);
        driven = true;
        dialog->accept();
    });
    user.start(10);
    ASSERT_TRUE(Printer_Dialog_For("Stress"));
    ASSERT_TRUE(driven);
    QWidget screen;
    screen.resize(320, 200);
    screen.setStyleSheet("background: #3050a0");
    auto* label = new QLabel("Printed", &screen);
    label->setAutoFillBackground(true);
    label->setGeometry(10, 10, 300, 180);
    ASSERT_TRUE(Print_Picture(&screen));
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(Pdf_Pages(pdf), 1);
    EXPECT_GT(Pdf_Ink(pdf), 0.05);

    driven = false;
    choose.clear();
    user.start(10);
    ASSERT_TRUE(Printer_Dialog_For("Four Plots"));
    ASSERT_TRUE(driven);
    EXPECT_EQ(offered, Pdf("Lifter_Four_Plots.pdf"));
    EXPECT_EQ(Chosen_Printer().outputFileName(), Pdf("Lifter_Four_Plots.pdf"));
}

TEST_F(Print_Copy_Test, Copy_Puts_The_Picture_And_The_Table_On_The_Clipboard) {
    frm_PrintData grid;
    DS.OutputDest = 1;
    grid.Print_cam_data();
    grid.show();
    QApplication::clipboard()->clear();
    grid.cmd_Copy->click();
    const QMimeData* data = QApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(QApplication::clipboard()->image().size(), grid.size());
    const QStringList lines = data->text().split('\n');
    // Headings, then units, then one line a row: angle and the four values, tab-separated.
    ASSERT_GT(lines.size(), 4 + 360);
    EXPECT_EQ(lines[0].split('\t').mid(1, 4),
              (QStringList{"Displcmnt", "Velocity", "Accel", "Jerk *E3"}));
    const QStringList at_90 = lines[4 + 90].split('\t');
    EXPECT_EQ(at_90.mid(1, 4), (QStringList{"10.00", "0.00", "-10.00", "0.00"}))
        << lines[4 + 90].toStdString();
    EXPECT_TRUE(Port->Boxes.empty());

    // A chart window has no table: the picture only.
    DS.Num_Sets = 1;
    DS.Plot_Window_Kind = 1;
    Chart_Plot_Window chart(1);
    CamPlotsubs_PlotSetup(chart.Model, 1, DS.Plot_Start_Angle, DS.Plot_End_Angle);
    chart.show();
    QApplication::clipboard()->clear();
    chart.cmd_Copy->click();
    EXPECT_EQ(QApplication::clipboard()->image().size(), chart.size());
    EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasText());
}
