// The *.out results file of the compensation screen, in print form (a blank for the sign of a
// value that is not negative and one blank after each number), items separated by tabs.
#include "dynamics/compcam_output.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

namespace velmora {

namespace {
// Items separated by tabs, with or without a tab after the last.
template <class... T> void Tab_Line(Seq_Writer& out, bool trailing, const T&... items) {
    bool first = true;
    ((out.Print(first ? "" : "\t", items), first = false), ...);
    if (trailing) out.Print("\t");
    out.End_Line();
}
} // namespace

void Write_Comp_Out(Seq_Writer& out) {
    if (!DS.Comp_Results || DS.Comp_S.UBound() < DS.Num_Points) throw Run_Time_Error(9);
    Tab_Line(out, false, "start step", "min step", "shaftomega", "Comp_Mass", "c",
             "Comp_Spring_Rate", "Comp_Preload", "accuracy", "Delta Theta");
    Tab_Line(out, false, DS.Start_Step, DS.Min_Step, DS.Omega, DS.Comp_Mass, 0.0f,
             DS.Comp_Spring_Rate, DS.Comp_Preload, DS.Comp_Eps, DS.Deltatheta);
    out.Print_Line("\r\r");
    Tab_Line(out, true, "Theta", "Position", "Velocity", "Acceleration", "Tcomp", "Tprimary",
             "T-net", "Force comp");
    // The rows hold single-precision values (they passed through the phase shift), so each is
    // written with the digits of a Single and reads back exact.
    const auto f = [](const VB_Array1<double>& a, int i) { return static_cast<float>(a(i)); };
    for (int i = 0; i <= DS.Num_Points; ++i)
        Tab_Line(out, false, static_cast<double>(DS.Deltatheta) * i, f(DS.Comp_S, i),
                 f(DS.Comp_V, i), f(DS.Comp_A, i), f(DS.Comp_Tc, i), f(DS.Comp_Tp, i),
                 f(DS.Comp_Tnet, i), f(DS.Comp_Force, i));
}

Said Comp_Output_File() {
    File_Dialog_Request request;
    request.Title = "Output the Data";
    request.Filter = "(*.out)|*.out";
    request.Filter_Index = 1;
    request.Initial_Name = DS.Model_Name + ".out";
    request.Overwrite_Prompt = true;
    const auto path = Ui().Save_File_Dialog(request);
    if (!path) return {false, {}};
    const bool ok = Trap("frm_CompCam.Outputfile", [&] {
        Seq_Writer out(*path);
        Write_Comp_Out(out);
        out.Close();
    });
    Ui().Set_Hourglass(false);
    if (!ok) return {false, {}};
    return Said{}.Say("The selected data for this cam has been written to " + *path + "\r" +
                          "This tab-delimited file can be opened in any spreadsheet program",
                      vbOKOnly + vbInformation);
}

} // namespace velmora
