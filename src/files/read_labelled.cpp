// The readers of the labelled layouts: the current one (header versions 8.0 and above) and the
// 7.2 / 7.5 one, and the results table both end with. The record walks are shared with the
// writers (design_file_records), so a reader consumes exactly what its writer wrote.
#include "files/design_file.h"

#include "files/design_file_internal.h"
#include "files/design_file_records.h"
#include "files/design_file_sync.h"
#include "state/columns.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/initialize.h"
#include "state/ui_port.h"

namespace velmora {

namespace {

constexpr int Current_Fillers = 143;
constexpr int V72_Fillers = 21;

// A failure before the results table: the set-up is incomplete, so no result level may stand.
void Setup_Failed() {
    DS.Read_Partial = true;
    Clear_Result_Levels();
    Skip();
    DS.File_Loaded = false;
    Menu_Update();
    Update_Status();
    Set_Homeform_Buttons();
}

// A table the file does not give whole keeps the cam angle of every row: the motion computed
// later fills the other columns and the sizing reads its angles from this one.
void Fill_Angle_Column() {
    for (int p = 0; p <= DS.Num_Points; ++p) DS.Cam_Data(Col_Cam_Angle, p) = p * DS.Deltatheta;
}

// Blocks B to J, shared by both layouts; only the 7.2 layout derives the model values right
// after J1 whatever Modelflag says, and only the current one the condition counts.
void Setup_Blocks(Record_Channel& ch, Layout layout) {
    const bool current = layout == Layout::Current;
    const Sync_Variant sync = current ? Sync_Variant::Current : Sync_Variant::V72;
    for (int i = 1; i <= DS.Num_Segments; ++i) {
        Block_B(ch, i, DS.File_Max_Bounds, layout);
        DS.File_Loaded = true;
        Sync_Segment(i, sync);
    }
    DS.File_Loaded = true;
    DS.Input_Changed = false;
    Block_C(ch, true);
    Sync_Setup(sync);
    for (int i = 1; i <= DS.File_Max_Segments; ++i) Block_D(ch, i, 8, 9, current);
    for (int i = 1; i <= DS.File_Max_Segments; ++i) Block_E(ch, i);
    Block_FG(ch);
    Block_H(ch);
    Block_I(ch);
    Block_J1(ch);
    if (!current) Model_Override(false);
    Block_J2_J21(ch);
    Block_J22_J27(ch);
    Sync_Stress(sync);
}

} // namespace

void Read_Calculated_Data(Seq_Reader& in) {
    try {
        float surplus = 0;
        for (int v = 0; v <= DS.File_Data_Rows; ++v) {
            // Columns past the program's own table are read and dropped.
            if (v > DS.Max_Cols) {
                for (int p = 0; p <= DS.Num_Points; ++p) in.Input(surplus);
                continue;
            }
            const auto column = DS.Cam_Data.Run(v, 0, DS.Num_Points);
            for (int p = 0; p <= DS.Num_Points; ++p) in.Input(column[p]);
        }
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Data_Row44(p) = DS.Cam_Data(Col_Ext_Force, p);
    } catch (const Run_Time_Error&) {
        // The set-up is whole; the table is not, so neither it nor any result level stands.
        DS.Read_Partial = true;
        Clear_Result_Levels();
        Clear_Results_Table();
        Fill_Angle_Column();
        Skip();
        Menu_Update();
        Set_Homeform_Buttons();
    }
}

void ReadFile_8(Seq_Reader& in) {
    DS.File_Loaded = true;
    DS.Read_Aborted = DS.Read_Partial = DS.Calc_Data_Loaded = false;
    const bool ok = Trap("ReadFile_8", [&] {
        Labelled_Reader ch(in);
        Block_A(ch);
        Setup_Blocks(ch, Layout::Current);
        Block_K(ch, DS.File_Version >= 9 && DS.File_Release >= 5);
        in.Skip_Items(2 * Current_Fillers + 2);
        DS.Setup_Loaded = true;
    });
    if (!ok) {
        Setup_Failed();
        return;
    }
    DS.Calc_Data_Loaded = true;
    Read_Calculated_Data(in);
    Sync_Input_Header();
    Skip();
    Update_Status();
    Menu_Update();
    Set_Homeform_Buttons();
    Ui().Set_Hourglass(false);
}

void ReadFile_72(Seq_Reader& in) {
    DS.Quiet_Input = true;
    DS.File_Loaded = true;
    DS.Read_Partial = DS.Read_Aborted = false;
    const bool ok = Trap("ReadFile_72", [&] {
        Labelled_Reader ch(in);
        Block_A(ch);
        Sync_Input_Header();
        Setup_Blocks(ch, Layout::V72);
        in.Skip_Items(2 * V72_Fillers + 2);
        DS.Setup_Loaded = true;
    });
    if (!ok) {
        Setup_Failed();
        return;
    }
    if (DS.V72_Variant) {
        Read_Calculated_Data(in);
        Skip();
    } else {
        // The set-up alone: the results must be recalculated.
        Fill_Angle_Column();
        Skip();
        Clear_Result_Levels();
        Menu_Update();
        Set_Homeform_Buttons();
    }
}

} // namespace velmora
