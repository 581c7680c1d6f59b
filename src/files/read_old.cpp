// The readers of the unlabelled 6.0, 7.0 and 7.1 design files: bare values in a fixed order,
// the results table in the middle, and tail blocks that grew from release to release. The
// version tests use the header's numbers: Fv and Rv in full (double), File_Release as a Single.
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

// Blocks 1 and 2: identity and sizes, then every stored segment slot.
void Old_Head(Record_Channel& ch, Sync_Variant sync) {
    Block_A(ch);
    Sync_Input_Header();
    DS.File_Loaded = true;
    for (int i = 1; i <= DS.File_Max_Segments; ++i) {
        Block_B(ch, i, DS.File_Max_Bounds, Layout::Current);
        Sync_Segment(i, sync);
    }
}

// Block 3: the stored columns, each over every point; columns past the table are dropped.
void Old_Results(Seq_Reader& in, int first, int last) {
    float surplus = 0;
    for (int v = first; v <= last; ++v)
        for (int p = 0; p <= DS.Num_Points; ++p)
            in.Input(v >= 0 && v <= DS.Max_Cols ? DS.Cam_Data(v, p) : surplus);
}

void Old_Conditions(Record_Channel& ch, bool six) {
    for (int i = 1; i <= DS.File_Max_Segments; ++i) Block_D(ch, i, six ? 3 : 8, six ? 4 : 9, false);
}

void Old_Codes(Record_Channel& ch) {
    for (int i = 1; i <= DS.File_Max_Segments; ++i) Block_E(ch, i);
}

// Spline, constraint (with the spline work table of each constraint) and model blocks.
void Old_Spline_Model(Seq_Reader& in, Record_Channel& ch, bool old_type_1) {
    Block_FG(ch);
    const int rows = Constraint_Rows();
    VB_Array3<float>& work = Spline_Work_Table();
    for (int j = 1; j <= rows; ++j) {
        for (int k = 1; k <= 3; ++k) {
            in.Input(DS.Constraints(j, k));
            for (int p = 0; p <= DS.Num_Points; ++p) in.Input(work(k, j, p));
        }
    }
    Block_I(ch);
    Block_J1(ch);
    Model_Override(old_type_1);
}

} // namespace

Said Read_Old_file(Seq_Reader& in) {
    DS.Read_Partial = false;
    Ui().Set_Hourglass(true);
    const double fv = Val(DS.File_Version_Text), rv = Val(DS.File_Release_Copy);
    bool too_old = false, body = false;
    // The blocks a file's release has; the 6.0 files end before the spline block.
    const auto blocks = [&] {
        if (in.Eof()) return;
        body = true;
        DS.File_Loaded = true;
        Bare_Reader ch(in);
        Old_Head(ch, Sync_Variant::Old);
        const int first = fv == 6 && DS.File_Release < 1.3f ? 1 : 0;
        Old_Results(in, first, DS.File_Max_Variables);
        Block_C(ch, false);
        Sync_Setup(Sync_Variant::Old);
        if (fv == 6 && rv < 2.2) {
            too_old = true;
            return;
        }
        in.Skip_Items(1);
        if (fv == 6 && rv < 2.3) return;
        Old_Conditions(ch, fv == 6);
        if (fv == 6 && rv < 2.5) return;
        Old_Codes(ch);
        if (fv < 7) return;
        Old_Spline_Model(in, ch, true);
    };
    const bool ok = Trap("Read_Old_file", [&] {
        blocks();
        if (body && !too_old) Check_Counts();
    });
    if (too_old) {
        DS.Quiet_Input = false;
        DS.Read_Aborted = true;
        return Refusal("This file is too old to read", vbOKOnly + vbCritical);
    }
    if (!ok) DS.Read_Partial = true;
    DS.Setup_Loaded = ok && body;
    Trap("Read_Old_file", [] { Post_Load_Refresh(); });
    Ui().Set_Hourglass(false);
    Set_Homeform_Buttons();
    DS.Quiet_Input = false;
    return {};
}

void ReadFile71(Seq_Reader& in) {
    DS.Quiet_Input = true;
    const double fv = Val(DS.File_Version_Text), rv = Val(DS.File_Release_Copy);
    const bool ok = Trap("ReadFile71", [&] {
        Bare_Reader ch(in);
        Old_Head(ch, Sync_Variant::Old71);
        const bool early = DS.File_Version == 7.0f && DS.File_Release < 1.7f;
        DS.File_Data_Rows = DS.File_Max_Variables - (early ? 2 : 6);
        Old_Results(in, 0, DS.File_Data_Rows);
        for (int p = 0; p <= DS.Num_Points; ++p) DS.Data_Row44(p) = DS.Cam_Data(Col_Ext_Force, p);
        DS.File_Loaded = true;
        DS.Input_Changed = false;
        Block_C(ch, false);
        Sync_Setup(Sync_Variant::Old71);
        in.Input(DS.Cutter_Radius);
        if (fv > 7 || (fv == 7 && rv >= 1.5)) Sync_Cutter();
        if (fv == 7) Old_Conditions(ch, false);
        Old_Codes(ch);
        Old_Spline_Model(in, ch, false);
        Block_J2_J21(ch);
        Sync_Stress(Sync_Variant::Old71);
        in.Skip_Items(46);
        DS.Setup_Loaded = true;
    });
    if (!ok) DS.Read_Partial = true;
    Skip();
}

} // namespace velmora
