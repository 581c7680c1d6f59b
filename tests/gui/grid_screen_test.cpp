// The data grid screen offscreen, the printed table paginated into a PDF, and the grid's fill
// time for a 2881-row table.
#include "plot_gui_fixture.h"

#include "platform/data_grid.h"
#include "platform/page_printer.h"
#include "plots/printed_table.h"
#include "plots/screens/frm_printdata.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>

#include <cstdio>

using namespace velmora;

// Prepares four named print columns with their decimals for each test. The values go into the
// shared DS, so no TearDown is needed: the runner's listener makes the design state fresh after
// every test.
class Grid_Screen_Test : public Plot_Gui_Fixture {
protected:
    void SetUp() override {
        Plot_Gui_Fixture::SetUp();
        DS.PrintSelect.lbl_Function = {"Displcmnt", "Velocity", "Accel", "Jerk *E3"};
        DS.Num_Print_Vars = 4;
        DS.Print_Decimals = {2, 2, 2, 2, 0};
    }
};

TEST_F(Grid_Screen_Test, Grid_Screen_Shows_The_Table) {
    Fill_Sine(1.0f);
    frm_PrintData screen;
    DS.OutputDest = 1; // fill without the modal show
    screen.Print_cam_data();
    screen.show();
    QApplication::processEvents();
    // One row per degree from 0 to 360, both ends included, makes 361; four heading rows above
    // them make 365.
    EXPECT_EQ(screen.grd_Data->rowCount(), 365);
    EXPECT_EQ(screen.grd_Data->Text(0, 1), "Displcmnt");
    // Data begins at row 4, so at one-degree steps row 94 is the 90-degree row.
    EXPECT_EQ(screen.grd_Data->Text(4 + 90, 1), "10.00");
    // The mask drops the vertical flags, so only the horizontal alignment is compared: row 10 is
    // data, row 0 a heading.
    EXPECT_EQ(screen.grd_Data->item(10, 1)->textAlignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(screen.grd_Data->item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);
    EXPECT_TRUE(screen.cmd_Reprint->isEnabled());
    EXPECT_FALSE(screen.Frames->Fra_Camsize->isVisible());
    screen.grab().save(Picture_Path("frm_PrintData.png"));
    screen.cmd_Return->click();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(Port->Boxes.empty());
}

TEST_F(Grid_Screen_Test, Printed_Table_Paginates_Into_A_Pdf) {
    Fill_Sine(1.0f);
    DS.Plot_Start_Angle = 0, DS.Plot_End_Angle = 119; // 120 rows: pages of 50, 50 and 20
    const QString path = Picture_Path("printed_table.pdf");
    {
        QPdfWriter pdf(path);
        Page_Printer printer(&pdf);
        Print_to_Printer(printer);
        EXPECT_EQ(printer.Page(), 3);
        // The last page carries nine lines besides its 20 table rows.
        EXPECT_EQ(printer.Lines_On_Page(), 9 + 20);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    // The character after "/Page" is matched too, so that the "/Type /Pages" tree node is not
    // counted as a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page>>") +
                  pdf.count("/Type /Page "),
              3);
}

// Not an assertion: the time to fill the grid with 2881 rows of five columns.
TEST_F(Grid_Screen_Test, Measure_Grid_Fill_Of_2881_Rows) {
    Fill_Sine(0.125f);
    frm_PrintData screen;
    DS.OutputDest = 1;
    QElapsedTimer clock;
    clock.start();
    screen.Print_cam_data();
    const double first = clock.nsecsElapsed() / 1e6;
    clock.start();
    // The same grid is filled again; the count below stays 2881 + 4 = 2885 only if the refill
    // replaces the rows.
    screen.Print_cam_data();
    const double again = clock.nsecsElapsed() / 1e6;
    std::printf("[ measure ] grid fill 2885 x 5: first %.2f ms, refill %.2f ms\n", first, again);
    EXPECT_EQ(screen.grd_Data->rowCount(), 2885);
    EXPECT_EQ(screen.grd_Data->Text(2884, 0), "360.000");
}
