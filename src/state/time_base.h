// The time base of the results table in one place: the factors that turn a derivative per radian
// of cam rotation into the value the table holds (per second, per degree or per radian), and back.
// Every writer of columns 2, 3, 4 and 17 and every reader that needs true rates uses these.
#pragma once

#include "state/constants.h"

namespace velmora {

// Time_Base codes: 1 derivatives per second, 2 per degree, 3 per radian.
enum Time_Base_Code : int { Per_Second = 1, Per_Degree = 2, Per_Radian = 3 };

// Per-degree tables carry each derivative times pi/180 exactly ONCE, whatever its order: a
// convention of the table (not d^n/dtheta^n in degrees) that every reader undoes with one 180/pi.
constexpr double Per_Degree_Factor = Pi / 180.0;

// omega^order, by repeated products.
inline double Omega_Power(double omega, int order) {
    double f = 1.0;
    for (int k = 1; k <= order; ++k) f *= omega;
    return f;
}

// The factor from a derivative of the given order (1 velocity .. 4 ping), per radian, to the table.
// Per second: omega^order, jerk and ping in thousands. Omega is the shaft speed in rad/s.
// A time base other than 1 or 2 is taken as per radian.
inline double Table_Factor(int order, int time_base, double omega) {
    if (order <= 0) return 1.0;
    switch (time_base) {
    case Per_Second:
        return Omega_Power(omega, order) / (order >= 3 ? 1000.0 : 1.0);
    case Per_Degree:
        return Per_Degree_Factor;
    default:
        return 1.0;
    }
}

// The four factors of velocity, acceleration, jerk and ping, taken once per segment.
struct Table_Factors {
    double V, A, J, P;
};
inline Table_Factors Table_Factors_For(int time_base, double omega) {
    return {Table_Factor(1, time_base, omega), Table_Factor(2, time_base, omega),
            Table_Factor(3, time_base, omega), Table_Factor(4, time_base, omega)};
}

// A table value of a derivative of the given order back to its value per radian.
inline double Table_To_Per_Radian(double value, int order, int time_base, double omega) {
    return value / Table_Factor(order, time_base, omega);
}

// A table value back to its true rate per second (jerk and ping in whole units, not thousands).
// A per-second table already holds rates: only the thousands are undone, so a shaft speed of 0
// gives the stored value instead of 0/0.
inline double Table_To_Per_Second(double value, int order, int time_base, double omega) {
    if (order <= 0) return value;
    if (time_base == Per_Second) return order >= 3 ? value * 1000.0 : value;
    return Table_To_Per_Radian(value, order, time_base, omega) * Omega_Power(omega, order);
}

// A derivative typed by the user (a boundary condition) to its value per radian. Per second the
// typed value is the true rate (v / omega^order); per degree it is in the table's convention, so
// it takes the same single 180/pi; per radian it is taken as it is.
inline double Typed_To_Per_Radian(double value, int order, int time_base, double omega) {
    if (order <= 0) return value;
    if (time_base == Per_Second) return value / Omega_Power(omega, order);
    return time_base == Per_Degree ? value / Per_Degree_Factor : value;
}

} // namespace velmora
