// Flywheel analysis. The mean torque is the trapezoid mean of the cycle, so rows 0 and 360 deg
// (one angle) count once between them and the pulse areas of a cycle sum to zero; the areas are
// taken over every interval from row 0 and are in torque times radians.
#include "dynamics/flywheel.h"

#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace velmora {

namespace {

// The energy unit's length: torques are in newton-metres in the millimetre and centimetre systems.
std::string Torque_Length_Label() {
    return DS.WhichUnit == 4 || DS.WhichUnit == 5 ? "m" : DS.Unit_Labels[Col_Y_vs_key];
}

// torque_sum: the sum of the torque column over rows 0 to n, in row order.
Flywheel_Result Pulse_Areas(double torque_sum) {
    Flywheel_Result fly;
    const auto& t = DS.Cam_Data;
    const int n = DS.Num_Points;
    double sum = torque_sum;
    sum -= (t(Col_Torque, 0) + t(Col_Torque, n)) / 2.0;
    fly.Average_Torque = To_Single(n > 0 ? sum / n : t(Col_Torque, 0));
    // The pulses are read from the torque column where it lies, the interval from row 0 to row 1
    // the first.
    const float* curve = n >= 0 ? &t.Run(Col_Torque, 0, n)[0] : nullptr;
    Energy_Areas areas = Flywheel_Pulses(
        curve, n + 1, static_cast<float>(DS.Deltatheta * Deg_To_Rad), fly.Average_Torque);
    fly.Neg_Area = std::move(areas.Neg_Area);
    fly.Pos_Area = std::move(areas.Pos_Area);
    fly.Slots = areas.Count;
    fly.First_Sign = areas.Start_Sign;
    return fly;
}

} // namespace

namespace {
// What the listing names its units by, as they are when the areas are found.
struct Listing_Units {
    std::string Force, Length, Torque;
};
Listing_Units Listing_Units_Now() {
    return {DS.Unit_Labels[Col_Force_Kin], Torque_Length_Label(), DS.Unit_Labels[Col_Torque]};
}

std::string Listing(const Flywheel_Result& fly, const Listing_Units& units) {
    Seq_Writer out;
    out.Print_Line(" Areas of Camshaft Torque");
    out.Print_Line(" Pulses in Order over 1 cycle ");
    out.Print_Line("");
    out.Print_Line("    in Energy Units of :");
    out.Print_Line("   ", units.Force, " - ", units.Length, " - Radians");
    out.Print_Line("");
    if (fly.First_Sign != 0) {
        const bool neg_first = fly.First_Sign < 0;
        out.Print_Line(neg_first ? " Order   Neg Area   Pos Area" : " Order   Pos Area   Neg Area");
        out.Print_Line(std::string(46, '-'));
        if (neg_first) out.Print_Line("");
        const auto& first = neg_first ? fly.Neg_Area : fly.Pos_Area;
        const auto& second = neg_first ? fly.Pos_Area : fly.Neg_Area;
        const int rows = CInt((fly.Slots + 1) / 2.0);
        for (int k = 1; k <= rows; ++k) {
            auto area = [](const VB_Array1<float>& a, int i) {
                return static_cast<float>(FNRound(i <= a.UBound() ? a(i) : 0.0f, 1));
            };
            out.Print_Line("   ", k, Tab{8}, area(first, k), Tab{18}, area(second, k));
        }
    }
    out.Print_Line("");
    out.Print_Line("    Average Torque:");
    out.Print_Line("   ", static_cast<float>(FNRound(fly.Average_Torque, 2)), "  ", units.Torque);
    return out.Text();
}
} // namespace

std::string Flywheel_Listing() {
    return Listing(DS.Fly_Areas, Listing_Units_Now());
}

namespace {

void Areas_And_Listing(std::optional<double> torque_sum) {
    const int n = DS.Num_Points;
    DS.Dynamics.pct_Pict1.clear();
    if (!torque_sum) {
        double sum = 0;
        for (int i = 0; i <= n; ++i) sum += DS.Cam_Data(Col_Torque, i);
        torque_sum = sum;
    }
    DS.Fly_Areas = Pulse_Areas(*torque_sum);
    // The listing is written when a screen shows it, from the areas and units of now.
    DS.Dynamics.pct_Pict1.Set_Made_By(
        [fly = DS.Fly_Areas, units = Listing_Units_Now()] { return Listing(fly, units); });
}

} // namespace

void Fly_Listing() {
    Trap("Fly", [] { Areas_And_Listing(std::nullopt); });
}

void Fly(std::optional<double> torque_sum) {
    Trap("Fly", [&] {
        const int n = DS.Num_Points;
        Areas_And_Listing(torque_sum);
        const auto torque = DS.Cam_Data.Run(Col_Torque, 0, n);
        const auto flywheel = DS.Cam_Data.Run(Col_Flywhl_Trq, 0, n);
        const float fluctuation = DS.Coeff_of_Fluctuation;
        for (int p = 0; p <= n; ++p) flywheel[p] = To_Single(fluctuation * torque[p]);
    });
}

} // namespace velmora
