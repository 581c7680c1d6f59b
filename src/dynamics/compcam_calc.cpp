// Torque compensation: the primary torque from the motion, its zero crossings as the compensating
// follower's motion segments, each segment integrated (backwards with an end-point search for a
// rise), then the joined motion resampled onto the cam-angle rows and shifted back.
#include "dynamics/compcam_calc.h"

#include "dynamics/compcam_integrator.h"
#include "state/columns.h"
#include "state/constants.h"
#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/time_base.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

namespace {

// Trials of the rise end-point search before the calculation gives up.
constexpr int Max_Shoot_Trials = 200;
constexpr double Shoot_Tolerance = 1e-5;

const std::string Shoot_Failed_Message =
    "The end of a compensating rise could not be matched to the position before it.\r\r"
    "Try other values for the compensating follower or the solver.";

struct Comp_Inputs {
    float Mass, Spring, Preload;
    double Eps, Start_Step;
};

// One segment's points in time order.
struct Seg_Points {
    std::vector<double> Pos, Vel, Time;
};

// Everything one calculation produces; the design takes it only when the run completes.
struct Comp_Result {
    int Start_Index = 0, Segments = 0;
    std::vector<double> S, V, A, Tp, Tc, Tnet, Force;
    std::optional<std::string> Percent_Caption; // empty for a cycle without primary torque
};

double Interp(const std::vector<double>& table, double t) {
    const Comp_Row_Pos p = Time_to_Angle(t, DS.Omega, DS.Deltatheta);
    if (p.Lo < 0 || p.Hi >= static_cast<int>(table.size())) throw Run_Time_Error(9);
    return (table[p.Hi] - table[p.Lo]) * p.Frac + table[p.Lo];
}

// A table derivative of the given order as a true rate per second.
double Rate_Per_Second(double value, int order) {
    if (DS.Time_Base == Time_Base_Code::Per_Second) return value;
    return Table_To_Per_Second(value, order, DS.Time_Base, DS.Omega);
}

double Length_Scale() {
    return DS.WhichUnit == 4 ? 100.0 : DS.WhichUnit == 5 ? 1000.0 : 1.0;
}

// The compensating follower's acceleration from its equation of motion: force times velocity
// balances -omega times the torque; near rest the limit form with the torque's rate.
double Comp_Accel(const Comp_Inputs& in, double s, double v, double torque, double rate,
                  double eps) {
    const double m = in.Mass, k = in.Spring, p = in.Preload, w = DS.Omega;
    if (std::fabs(v) >= eps) {
        if (m * v == 0) throw Run_Time_Error(11);
        return (torque * -w) / (m * v) - (k * s) / m - static_cast<float>(p / m);
    }
    const double f = k * s + p;
    const double d = f * f - rate * static_cast<float>(m * 4 * w);
    if (d < 0) throw Run_Time_Error(5);
    if (m == 0) throw Run_Time_Error(11);
    return (-f + std::sqrt(d)) / (m + m);
}

enum class Run { Done, Cancelled };

// The kind of compensating segment that starts at a zero crossing of the primary torque.
enum class Comp_Kind { Fall, Dwell, Rise };

// The primary follower's torque per row (lengths in metres for the metric systems, rates per
// second) and the row of the largest displacement, where the compensating cycle starts.
struct Primary_Torque {
    std::vector<float> Torque;
    int Start = 0;
};

Primary_Torque Primary_Torque_Of(int np) {
    Primary_Torque pt;
    float smin = DS.Cam_Data(Col_Displacement, 0), smax = DS.Cam_Data(Col_Displacement, 0);
    for (int p = 1; p <= np; ++p) {
        const float s = DS.Cam_Data(Col_Displacement, p);
        if (s > smax) smax = s, pt.Start = p;
        if (s < smin) smin = s;
    }
    const double arm = DS.Translating ? 1.0 : 0.017453292522222223 * DS.ArmRad;
    const double scale = Length_Scale();
    pt.Torque.resize(np + 1);
    for (int p = 0; p <= np; ++p) {
        const auto s = static_cast<float>((DS.Cam_Data(Col_Displacement, p) - smin) * arm / scale);
        const auto v =
            static_cast<float>(Rate_Per_Second(DS.Cam_Data(Col_Velocity, p) * arm / scale, 1));
        const auto a =
            static_cast<float>(Rate_Per_Second(DS.Cam_Data(Col_Acceleration, p) * arm / scale, 2));
        const float force = DS.Return_Spring_Rate * s + DS.Preload + DS.Mass * a;
        pt.Torque[p] = v * force / DS.Omega;
        if (!std::isfinite(pt.Torque[p])) throw Run_Time_Error(6);
    }
    return pt;
}

// The compensating follower's segments between the zero crossings of the shifted torque tp:
// Zero[k - 1] to Zero[k] is segment k, of kind Kind[k - 1].
struct Comp_Segments {
    std::vector<float> Zero{0};
    std::vector<Comp_Kind> Kind{Comp_Kind::Fall};
    int Count = 1;
};

Comp_Segments Find_Segments(const std::vector<double>& tp, int np, float dt) {
    Comp_Segments sg;
    int& n = sg.Count;
    for (int i = 1; i <= np; ++i) {
        const double ti = tp[i], tn = tp[i + 1];
        bool cross = false;
        float z = 0;
        if (ti == 0 && !(tp[i - 1] == 0 && tn == 0)) {
            z = static_cast<float>(i) * dt, cross = true;
        } else if (ti * tn < 0) {
            z = static_cast<float>(static_cast<float>(i) * dt + dt * ti / (ti - tn)), cross = true;
        }
        if (!cross) continue;
        sg.Zero.resize(n + 1), sg.Kind.resize(n + 1);
        sg.Zero[n] = z;
        sg.Kind[n] = tn < 0 ? Comp_Kind::Fall : tn == 0 ? Comp_Kind::Dwell : Comp_Kind::Rise;
        if (i != np) ++n;
    }
    // A cycle whose torque ends positive has no closing crossing: the last segment ends with
    // the cycle.
    if (static_cast<int>(sg.Zero.size()) == n) sg.Zero.push_back(static_cast<float>(np) * dt);
    sg.Kind.resize(n + 1);
    // Torques at round-off level around a rest point can give two crossings at one instant; the
    // segment between them has no length, and its integration could not move the time.
    for (int k = n; k >= 1; --k)
        if (sg.Zero[k] <= sg.Zero[k - 1] && n > 1) {
            sg.Zero.erase(sg.Zero.begin() + k), sg.Kind.erase(sg.Kind.begin() + k - 1);
            --n;
        }
    return sg;
}

// The backward run of a rise started at rest at a trial end position; moves the trial until it
// reaches the previous segment's end. Steps keep their size while the error keeps its first
// sign and halve at each overshoot, whichever sign came first.
Run Match_Rise_End(Qel_Integrator& ode, const Comp_Inputs& in, double span, double prev_end,
                   Said& said) {
    double err = prev_end - ode.Comp_State[ode.Comp_Kount][0];
    if (std::fabs(err) <= Shoot_Tolerance) return Run::Done;
    const double sign = err > 0 ? 1.0 : -1.0;
    double step = 0.2 * err;
    double trial = ode.Comp_State[0][0] + step;
    for (int tries = 1;; ++tries) {
        if (tries > Max_Shoot_Trials) {
            said.Say(Shoot_Failed_Message, vbOKOnly + vbExclamation);
            DS.Calc_Cancel = true;
            return Run::Cancelled;
        }
        Qel_Vector yt{trial, 0};
        if (!ode.OdeInt(yt, 0, span, in.Eps, in.Start_Step, 0, said)) return Run::Cancelled;
        err = prev_end - ode.Comp_State[ode.Comp_Kount][0];
        if (std::fabs(err) <= Shoot_Tolerance) return Run::Done;
        if (err * sign < 0) {
            trial = (ode.Comp_State[0][0] - step) + step * 0.5;
            step *= 0.5;
        } else {
            trial = ode.Comp_State[0][0] + step;
        }
    }
}

// Integrates every segment over its own time span, in time order (a rise backwards); the points
// of segments 1 to Count (element 0 empty), or nothing when the run was cancelled.
std::optional<std::vector<Seg_Points>> Integrate_Segments(const Comp_Inputs& in,
                                                          const Comp_Segments& sg,
                                                          const std::vector<double>& tp, int np,
                                                          float dt, Said& said) {
    const int n = sg.Count;
    Qel_Integrator ode(DS.Calc_Cancel);
    ode.Max_Steps = DS.Max_Steps;
    std::vector<double> seg_t(np + 2), seg_rate(np + 2);
    ode.Derivs = [&](double x, const Qel_Vector& y, Qel_Vector& dydx) {
        dydx[0] = y[1];
        const bool moving = std::fabs(y[1]) >= in.Eps;
        dydx[1] = Comp_Accel(in, y[0], y[1], moving ? Interp(seg_t, x) : 0,
                             moving ? 0 : Interp(seg_rate, x), in.Eps);
    };

    std::vector<Seg_Points> segs(n + 1);
    for (int k = 1; k <= n; ++k) {
        const Comp_Kind kd = sg.Kind[k - 1];
        const bool rise = kd == Comp_Kind::Rise;
        const float t0 = sg.Zero[k - 1], t1 = sg.Zero[k];
        const double span = t1 - t0;
        const int m = static_cast<int>(std::floor(span * 180 / Pi * DS.Omega / DS.Deltatheta));
        if (m > np + 1) throw Run_Time_Error(9);
        std::fill(seg_t.begin(), seg_t.end(), 0.0);
        std::fill(seg_rate.begin(), seg_rate.end(), 0.0);
        for (int j = 0; j <= m; ++j)
            seg_t[j] = rise ? -Interp(tp, std::max(0.0, t1 - j * static_cast<double>(dt)))
                            : Interp(tp, t0 + j * static_cast<double>(dt));
        for (int j = 1; j <= m; ++j) seg_rate[j] = (seg_t[j] - seg_t[j - 1]) / dt;

        // The rows are read off straight lines between the integration's points, and the torque
        // from them: points a whole segment apart drew the compensating torque as a polygon
        // beside the smooth primary. No step is longer than a row (or, on a segment too long for
        // the step budget at that, half the budget's share), so every row falls within a step.
        ode.Max_Step = std::max(static_cast<double>(dt), span / std::max(1, DS.Max_Steps / 2));
        const double prev_end = k == 1 ? 0.0 : segs[k - 1].Pos.back();
        Qel_Vector y{k == 1 || rise ? 0.0 : prev_end, 0};
        if (kd == Comp_Kind::Dwell) {
            const int count = std::max(ode.Comp_Kount, 1);
            ode.Comp_Kount = count;
            ode.Comp_Time.assign(1, 0.0);
            ode.Comp_State.assign(count + 1, y);
            for (int j = 1; j <= count; ++j)
                ode.Comp_Time.push_back(ode.Comp_Time[j - 1] + span / count);
        } else if (!ode.OdeInt(y, 0, span, in.Eps, in.Start_Step, 0, said)) {
            return std::nullopt;
        }
        if (rise && Match_Rise_End(ode, in, span, prev_end, said) == Run::Cancelled)
            return std::nullopt;

        const int kc = ode.Comp_Kount;
        const double base = k == 1 ? 0.0 : segs[k - 1].Time.back();
        Seg_Points& sp = segs[k];
        for (int j = 0; j <= kc; ++j) {
            const int src = rise ? kc - j : j;
            sp.Pos.push_back(ode.Comp_State[src][0]);
            sp.Vel.push_back(rise ? -ode.Comp_State[src][1] : ode.Comp_State[src][1]);
            sp.Time.push_back(rise ? base + ode.Comp_Time[kc] - ode.Comp_Time[kc - j]
                                   : base + ode.Comp_Time[j]);
        }
    }
    return segs;
}

// The joined compensating motion over time, with its acceleration and torques.
struct Joined_Motion {
    std::vector<double> S, V, T, A, Tp, Tc, Net;
};

// Joins the segments; a segment's first point replaces the last point of the one before.
Joined_Motion Join_Segments(const Comp_Inputs& in, const std::vector<Seg_Points>& segs,
                            const std::vector<double>& tp, const std::vector<double>& tp_rate) {
    Joined_Motion j;
    j.S = {0}, j.V = {0}, j.T = {0};
    for (size_t k = 1; k < segs.size(); ++k) {
        j.S.pop_back(), j.V.pop_back(), j.T.pop_back();
        j.S.insert(j.S.end(), segs[k].Pos.begin(), segs[k].Pos.end());
        j.V.insert(j.V.end(), segs[k].Vel.begin(), segs[k].Vel.end());
        j.T.insert(j.T.end(), segs[k].Time.begin(), segs[k].Time.end());
    }
    const size_t total = j.S.size();
    j.A.resize(total), j.Tp.resize(total), j.Tc.resize(total), j.Net.resize(total);
    for (size_t i = 0; i < total; ++i) {
        j.Tp[i] = Interp(tp, j.T[i]);
        j.A[i] = Comp_Accel(in, j.S[i], j.V[i], j.Tp[i], Interp(tp_rate, j.T[i]), in.Eps);
        j.Tc[i] = (in.Mass * j.A[i] + in.Spring * j.S[i] + in.Preload) * (j.V[i] / DS.Omega);
        j.Net[i] = j.Tc[i] + j.Tp[i];
    }
    return j;
}

// Resamples onto the rows of the shifted cycle; past the last point its values hold.
Comp_Result Resample_Rows(const Comp_Inputs& in, const Joined_Motion& j, int np) {
    Comp_Result res;
    std::vector<std::vector<double>*> outs{&res.S, &res.V, &res.A, &res.Tp, &res.Tc, &res.Tnet};
    const std::vector<const std::vector<double>*> ins{&j.S, &j.V, &j.A, &j.Tp, &j.Tc, &j.Net};
    for (auto* o : outs) o->assign(np + 1, 0.0);
    res.Force.assign(np + 1, 0.0);
    const double osc = DS.Translating ? 1.0 : DS.ArmRad * 0.017453292522222223;
    const double scale = Length_Scale();
    const int total = static_cast<int>(j.S.size()) - 1;
    double theta = 0;
    int lo = 0;
    for (int r = 0; r <= np; ++r, theta += DS.Deltatheta) {
        const double t = theta / ((180 / Pi) * DS.Omega);
        while (lo < total && j.T[lo + 1] <= t) ++lo;
        const int hi = lo < total ? lo + 1 : lo;
        const double th_lo = DS.Omega * j.T[lo] * 180 / Pi, th_hi = DS.Omega * j.T[hi] * 180 / Pi;
        const double frac = th_lo == th_hi ? 0 : (theta - th_lo) / (th_hi - th_lo);
        for (size_t c = 0; c < outs.size(); ++c)
            (*outs[c])[r] = ((*ins[c])[hi] - (*ins[c])[lo]) * frac + (*ins[c])[lo];
        res.Force[r] = in.Spring * res.S[r] + in.Mass * res.A[r] + in.Preload;
        for (auto* o : {&res.S, &res.V, &res.A}) (*o)[r] = (*o)[r] * scale / osc;
    }
    return res;
}

// Back to the table's own rows (undoing the shift to the largest displacement), through single
// precision.
void Shift_Back_To_Rows(int np, int start, Comp_Result& res) {
    std::vector<float> twice(2 * np + 1);
    for (auto* o : {&res.S, &res.V, &res.A, &res.Force, &res.Tp, &res.Tc, &res.Tnet}) {
        for (int r = 0; r <= np; ++r) twice[r] = twice[r + np] = static_cast<float>((*o)[r]);
        for (int r = 0; r <= np; ++r) (*o)[r] = twice[np - start + r];
        for (double x : *o)
            if (!std::isfinite(x)) throw Run_Time_Error(6);
    }
}

// Reduction of the torque's absolute peak, as the percentage caption; empty without primary
// torque.
std::optional<std::string> Peak_Reduction(int np, const Comp_Result& res) {
    float tp_peak = 0, net_peak = 0;
    for (int r = 0; r <= np; ++r) {
        tp_peak = std::max(tp_peak, static_cast<float>(std::fabs(res.Tp[r])));
        net_peak = std::max(net_peak, static_cast<float>(std::fabs(res.Tnet[r])));
    }
    if (!(tp_peak > 0)) return std::nullopt;
    const auto pct = static_cast<float>(100 - (net_peak / tp_peak) * 100);
    return CStr(static_cast<float>(std::nearbyint(pct * 100.0) / 100.0));
}

// The whole calculation; nothing when it was cancelled.
std::optional<Comp_Result> Compute(const Comp_Inputs& in, Said& said) {
    const int np = DS.Num_Points;
    if (DS.Omega == 0) throw Run_Time_Error(11);
    const Primary_Torque primary = Primary_Torque_Of(np);
    const int start = primary.Start;

    // One cycle from the largest displacement, closed by a positive value.
    std::vector<double> tp(np + 2), tp_rate(np + 2);
    for (int i = 0; i <= np; ++i)
        tp[i] = primary.Torque[start + i <= np ? start + i : start + i - np];
    const auto dt = static_cast<float>((Pi / 180 * DS.Deltatheta) * (1 / DS.Omega));
    for (int i = 1; i <= np; ++i) tp_rate[i] = (tp[i] - tp[i - 1]) / dt;
    tp[np + 1] = 1.0;

    const Comp_Segments sg = Find_Segments(tp, np, dt);
    const std::optional<std::vector<Seg_Points>> segs =
        Integrate_Segments(in, sg, tp, np, dt, said);
    if (!segs) return std::nullopt;
    Comp_Result res = Resample_Rows(in, Join_Segments(in, *segs, tp, tp_rate), np);
    res.Start_Index = start;
    res.Segments = sg.Count;
    Shift_Back_To_Rows(np, start, res);
    res.Percent_Caption = Peak_Reduction(np, res);
    return res;
}

// Reads the screen's boxes; empty (with the message shown) for a value outside its range.
std::optional<Comp_Inputs> Read_Inputs(Said& said) {
    const Compcam_Input& b = DS.CompCam;
    Comp_Inputs in{};
    try {
        in.Mass = static_cast<float>(Comp_Box_Number(b.txt_Mass, DS.Comp_Mass, DS.Mass_Decimals));
        in.Spring = static_cast<float>(
            Comp_Box_Number(b.txt_Spring, DS.Comp_Spring_Rate, DS.Spring_Decimals));
        in.Preload =
            static_cast<float>(Comp_Box_Number(b.txt_Preload, DS.Comp_Preload, DS.Force_Decimals));
        in.Eps = Model_Value(b.txt_eps, DS.Number_Format);
        in.Start_Step = Model_Value(b.txt_start_step, DS.Number_Format);
    } catch (const Run_Time_Error&) {
        in.Mass = 0;
    }
    const bool ok = in.Mass > 0 && in.Spring > 0 && in.Preload > 0 && in.Eps > 0 &&
                    in.Start_Step > 0 && std::isfinite(in.Mass) && std::isfinite(in.Spring) &&
                    std::isfinite(in.Preload) && std::isfinite(in.Eps) &&
                    std::isfinite(in.Start_Step) && DS.Max_Steps >= 1;
    if (!ok) {
        said.Notices.push_back(Positive_Notice());
        return std::nullopt;
    }
    return in;
}

} // namespace

std::string Comp_Shown_Text(float value, int decimals) {
    return FNRoundStr(value, decimals);
}

double Comp_Box_Number(const std::string& text, float design, int decimals) {
    if (Shows_Number_Of(text, {Comp_Shown_Text(design, decimals), CStr(design)}, DS.Number_Format))
        return design;
    return Model_Value(text, DS.Number_Format);
}

Comp_Row_Pos Time_to_Angle(double t, double omega, double deltatheta) {
    double angle = (omega * t) * (180 / Pi);
    if (!std::isfinite(angle)) throw Run_Time_Error(6);
    while (angle > 360) angle -= 360;
    const double rows = std::floor(angle / deltatheta);
    if (std::fabs(rows) > 1e9) throw Run_Time_Error(9);
    const int lo = static_cast<int>(rows);
    return {lo, lo + 1, (angle - rows * deltatheta) / deltatheta};
}

Said Calculate_Comp_Cam() {
    if (DS.Deltatheta < 1) return Refusal(Comp_Step_Message, vbOKOnly);
    Said said;
    said.Ok = false;
    const std::optional<Comp_Inputs> read = Read_Inputs(said);
    if (!read) return said;
    const Comp_Inputs& in = *read;
    DS.Comp_Mass = in.Mass, DS.Comp_Spring_Rate = in.Spring, DS.Comp_Preload = in.Preload;
    DS.Comp_Eps = in.Eps, DS.Start_Step = in.Start_Step, DS.Min_Step = 0;

    Ui().Set_Hourglass(true);
    DS.Calc_Cancel = false;
    std::optional<Comp_Result> computed;
    const bool ok = Trap("Calculate Comp Cam", [&] { computed = Compute(in, said); });
    Ui().Set_Hourglass(false);
    if (!ok || !computed) {
        if (DS.Calc_Cancel) DS.CompCam.Help_Shown = true;
        return said;
    }

    const Comp_Result& res = *computed;
    const int np = DS.Num_Points;
    const auto put = [np](VB_Array1<double>& a, const std::vector<double>& v) {
        a.ReDim(0, np);
        for (int r = 0; r <= np; ++r) a(r) = v[r];
    };
    put(DS.Comp_S, res.S), put(DS.Comp_V, res.V), put(DS.Comp_A, res.A);
    put(DS.Comp_Tp, res.Tp), put(DS.Comp_Tc, res.Tc), put(DS.Comp_Tnet, res.Tnet);
    put(DS.Comp_Force, res.Force);
    for (int r = 0; r <= np; ++r) {
        DS.Cam_Data(Col_Comp_Cam_Torque, r) = static_cast<float>(res.Tc[r]);
        DS.Cam_Data(Col_Net_Comp_Torque, r) =
            DS.Cam_Data(Col_Torque, r) + static_cast<float>(res.Tc[r]);
    }
    DS.Comp_Start_Index = res.Start_Index;
    DS.Num_Comp_Segments = res.Segments;
    DS.Comp_Results = true;
    Compcam_Input& b = DS.CompCam;
    if (res.Percent_Caption) b.lbl_percent = *res.Percent_Caption;
    b.Help_Shown = false;
    b.cmd_Done_Enabled = b.cmd_Replot_Enabled = b.cmd_Reset_Enabled = true;
    b.cmd_Outputfile_Enabled = true;
    b.Entry_Changed = false;
    Ui().Results_Changed();
    said.Ok = true;
    return said;
}

} // namespace velmora
