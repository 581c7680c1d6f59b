// The error reporter's exact texts and icons, the identity header and the print confirmations.
#include "support/fresh_state.h"

#include "state/error_reporter.h"

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

using namespace velmora;

using Error_Reporter_Test = Fresh_State;

// Sends failures through Error, Trap and Trap_Rethrow and reads what reaches the user interface
// port. Error_Message builds the text and Error reports it; Trap reports whatever its body throws
// and returns false, while Trap_Rethrow reports and then raises a Run_Time_Error for the caller.
// Nested traps therefore report one failure more than once, innermost first.
TEST_F(Error_Reporter_Test, Plain_Failure_Has_No_Advice_And_The_Information_Icon) {
    Error(11, "SimQ");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Error 11   (Division by zero)  has occurred in SimQ\r\n\r\n");
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly + vbInformation);
    EXPECT_EQ(Port->Boxes[0].Title, Default_Box_Title);
}

// The description fills the parentheses while the number picks the advice: 64 with "Bad file name"
// gets the same advice as 53.
TEST_F(Error_Reporter_Test, Advice_By_Failure_Number) {
    const std::string head = "Error 53   (File not found)  has occurred in Open\r\n\r\n";
    EXPECT_EQ(Error_Message(53, "Open", ""),
              head + "There are no files with your chosen name in the selected directory");
    EXPECT_EQ(Error_Message(64, "X", "Bad file name"),
              "Error 64   (Bad file name)  has occurred in X\r\n\r\n"
              "There are no files with your chosen name in the selected directory");
    EXPECT_EQ(Error_Message(61, "P", "Disk full"),
              "Error 61   (Disk full)  has occurred in P\r\n\r\n The floppy disk in the drive is "
              "full - please substitute another");
    EXPECT_EQ(Error_Message(28, "P", "Out of stack space"),
              "Error 28   (Out of stack space)  has occurred in P\r\n\r\nYou should try to save "
              "your model from the Home Screen's 'File' pulldown menu, \r\nthen Quit this program "
              "and restart it to clear the stacks.\r\nIt may help to close other programs that "
              "are running at the same time.\r\nGood luck! ");
}

TEST_F(Error_Reporter_Test, Out_Of_Memory_Has_No_Icon_And_Shows_The_Home_Screen) {
    // Set beforehand so the test can see that the report takes the hourglass down.
    Port->Hourglass = true;
    Error(7, "Calc");
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Style, vbOKOnly);
    EXPECT_NE(Port->Boxes[0].Text.find("clear the memory."), std::string::npos);
    EXPECT_EQ(Port->Home_Shown_Count, 1);
    EXPECT_FALSE(Port->Hourglass);
}

TEST_F(Error_Reporter_Test, Trap_Reports_Under_The_Procedure_Name_And_Ends_It) {
    // Counts runs of the body: Trap must call it once and not try again after the failure.
    int reached = 0;
    EXPECT_FALSE(Trap("frm_HomeScreen.mnu_Open_Click", [&] {
        ++reached;
        throw Run_Time_Error(Err_Subscript);
    }));
    EXPECT_EQ(reached, 1);
    ASSERT_EQ(Port->Boxes.size(), 1u);
    EXPECT_EQ(Port->Boxes[0].Text, "Error 9   (Subscript out of range)  has occurred in "
                                   "frm_HomeScreen.mnu_Open_Click\r\n\r\n");
}

TEST_F(Error_Reporter_Test, Shared_Routines_Report_Then_Raise_Again) {
    // One failure, two boxes: Average reports it and raises it on, then Caller's trap reports it
    // again and stops it there.
    Trap("Caller", [] { Trap_Rethrow("Average", [] { throw Run_Time_Error(6); }); });
    ASSERT_EQ(Port->Boxes.size(), 2u);
    EXPECT_NE(Port->Boxes[0].Text.find("has occurred in Average"), std::string::npos);
    EXPECT_NE(Port->Boxes[1].Text.find("has occurred in Caller"), std::string::npos);
}

// The order of matching matters: std::overflow_error is also a std::runtime_error, so it must be
// recognised first to give 6 and not 51. The oversized reserve throws std::length_error, which
// counts as out of memory, and a thrown int, being no std::exception, still ends as 51. A
// Run_Time_Error keeps its own number and description.
TEST_F(Error_Reporter_Test, Any_Failure_Is_Trapped_And_The_Program_Goes_On) {
    // Whatever a defect throws, the trap reports it by the nearest old failure number and the
    // caller goes on; the shared routines raise it on as a failure of the same number.
    const struct {
        std::function<void()> body;
        std::string head;
    } cases[] = {
        {[] { std::vector<int>(3).at(7); }, "Error 9   (Subscript out of range)"},
        {[] { throw std::bad_alloc(); }, "Error 7   (Out of memory)"},
        {[] { std::string().reserve(std::string().max_size() + 1); }, "Error 7   (Out of memory)"},
        {[] { throw std::overflow_error("x"); }, "Error 6   (Overflow)"},
        {[] { throw std::runtime_error("unforeseen"); }, "Error 51   (Internal error)"},
        {[] { throw 42; }, "Error 51   (Internal error)"},
        {[] { throw Run_Time_Error(13, "Bad data"); }, "Error 13   (Bad data)"},
    };
    for (const auto& c : cases) {
        Port->Boxes.clear();
        EXPECT_FALSE(Trap("Export_SVA_to_File", c.body));
        ASSERT_EQ(Port->Boxes.size(), 1u) << c.head;
        // rfind from position 0 tests for a prefix, so advice after the procedure name, as number
        // 7 has, does not matter here.
        EXPECT_EQ(Port->Boxes[0].Text.rfind(c.head + "  has occurred in Export_SVA_to_File", 0), 0u)
            << Port->Boxes[0].Text;
        // Emptied so that the count at the end of the loop covers Trap_Rethrow's box alone.
        Port->Boxes.clear();
        // Skips the six characters of "Error " and stoi stops at the first non-digit: "Error 51
        // (Internal error)" gives 51.
        const int number = std::stoi(c.head.substr(6));
        try {
            Trap_Rethrow("SimQ", c.body);
            // Reached only if Trap_Rethrow returns normally, which would hide the failure from its
            // caller.
            ADD_FAILURE() << c.head;
        } catch (const Run_Time_Error& e) {
            EXPECT_EQ(e.Number, number);
        }
        EXPECT_EQ(Port->Boxes.size(), 1u);
    }
}

TEST_F(Error_Reporter_Test, A_Trapped_Failure_Goes_To_The_Port_As_One_Report) {
    // A port that reports failures its own way gets each as a report, not as a message box of
    // the core's: the text, style and memory flag of the box it would have been, in order.
    struct Reporting_Port : Scripted_Ui {
        std::vector<Trapped_Failure> Reports;
        // Overriding this replaces the whole default handling, the home screen included, hence the
        // zero Home_Shown_Count below.
        void Report_Failure(const Trapped_Failure& failure) override { Reports.push_back(failure); }
    } port;
    Set_Ui(&port);
    Trap("Caller", [] { Trap_Rethrow("Average", [] { throw std::bad_alloc(); }); });
    Error(7, "ReadFile", "File too large: over 2 MB");
    // Put back before the checks: port is a local, and a failing ASSERT_EQ leaves the function at
    // once, which would leave the core pointing at a dead object.
    Set_Ui(&*Port);
    EXPECT_TRUE(port.Boxes.empty());
    EXPECT_EQ(port.Home_Shown_Count, 0);
    ASSERT_EQ(port.Reports.size(), 3u);
    EXPECT_EQ(port.Reports[0].Text, Error_Message(7, "Average", ""));
    EXPECT_EQ(port.Reports[1].Text, Error_Message(7, "Caller", ""));
    for (int i : {0, 1}) {
        EXPECT_EQ(port.Reports[i].Style, vbOKOnly);
        EXPECT_TRUE(port.Reports[i].Out_Of_Memory);
    }
    EXPECT_EQ(port.Reports[2].Text, Error_Message(7, "ReadFile", "File too large: over 2 MB"));
    EXPECT_EQ(port.Reports[2].Style, vbOKOnly + vbInformation);
    // Number 7 with its own description is an ordinary failure: information icon and no memory
    // flag, unlike the two bad_alloc reports.
    EXPECT_FALSE(port.Reports[2].Out_Of_Memory);
}

TEST_F(Error_Reporter_Test, Titlebox_With_And_Without_A_File) {
    DS.User = "Ann";
    DS.Design_No = 4;
    DS.Design_Date = "12-17-2026";
    DS.Design_Time = "10:00:00";
    DS.Data_Path = "";
    EXPECT_EQ(Titlebox_Text(), "Ann\r Design No. 4\r\n12-17-2026\r at 10:00:00");
    // With a path set, a file part follows the time after a lone \r, showing "lift" without folder
    // or extension.
    DS.Data_Path = "/home/ann/cams/lift.cam";
    DS.Model_Name = "lift";
    EXPECT_EQ(Titlebox_Text(), "Ann\r Design No. 4\r\n12-17-2026\r at 10:00:00\r File: lift");
}
