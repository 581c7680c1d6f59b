// Default follower-train values of the current unit system and the matching screen texts.
#include "dynamics/mass_prop.h"

#include "state/design_state.h"
#include "state/error_reporter.h"
#include "state/text_codec.h"

#include <algorithm>

namespace velmora {

namespace {
struct Unit_Defaults {
    float Mass, Return_Spring_Rate, Preload, Eff_Stiffness, Mass_1, Mass_2, Kspring_1, Kspring_2;
};

// Per unit system 1 to 5. The foot system's spring rates are the inch system's in lb/ft (x 12),
// consistent with its mass of 0.48 slug and return spring of 900 lb/ft.
constexpr Unit_Defaults Defaults[] = {
    {0.04f, 75, 25, 6000, 0.01f, 0.03f, 6000, 6000},
    {0.48f, 900, 300, 72000, 0.24f, 0.36f, 72000, 72000},
    {4, 1000, 100, 600000, 2, 3, 400000, 400000},
    {4, 1000, 100, 600000, 2, 3, 400000, 400000},
    {4, 1000, 100, 600000, 2, 3, 400000, 400000},
};

// A screen text under the number format: a decimal comma under "Europe".
std::string Regional(std::string text) {
    if (DS.Number_Format == Number_Format_Kind::Europe)
        std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string Regional(float value) {
    return Regional(CStr(value));
}
} // namespace

void MassProp() {
    Trap("MassProp", [] {
        if (DS.WhichUnit >= 1 && DS.WhichUnit <= 5) {
            const Unit_Defaults& d = Defaults[DS.WhichUnit - 1];
            DS.Mass = d.Mass;
            DS.Return_Spring_Rate = d.Return_Spring_Rate;
            DS.Preload = d.Preload;
            DS.Eff_Stiffness = d.Eff_Stiffness;
            DS.Mass_m[1] = d.Mass_1;
            DS.Mass_m[2] = d.Mass_2;
            DS.Kspring[1] = d.Kspring_1;
            DS.Kspring[2] = d.Kspring_2;
        }
        // The link mass properties have defaults in the inch system only.
        if (DS.WhichUnit == 1) {
            for (int i = 2; i <= 6; ++i) {
                DS.Mass_of_link[i] = 0.001f;
                DS.Inertia_of_link[i] = 0.004f;
                DS.CG_of_link(i, 0) = 1;
                DS.CG_of_link(i, 1) = 0;
            }
        }
        DS.Comp_Mass = DS.Mass / 2;
        DS.Comp_Spring_Rate = 2 * DS.Return_Spring_Rate;
        DS.Comp_Preload = DS.Preload;

        Dynamics_Input& dyn = DS.Dynamics;
        dyn.txt_Spring = Regional(DS.Return_Spring_Rate);
        dyn.txt_Preload = Regional(DS.Preload);
        DS.Zeta_Initial = 0.05f;
        dyn.txt_Zeta = Regional("0.05");
        DS.Bearing_Radius = 1;
        dyn.txt_Journal = Regional(2 * DS.Bearing_Radius);
        DS.Mu_of_Shaft = 0.01f;
        dyn.txt_Jnlfrict = Regional("0.01");
        DS.Mu_of_Follower = 0.01f;
        dyn.txt_Folfrict = Regional("0.01");
        DS.Coeff_of_Fluctuation = 0.05f;
        dyn.txt_Fluct = Regional("0.05");

        Model_Input& model = DS.Model;
        model.txt_Mass = {Regional("0.02"), Regional("0.03")};
        model.txt_Spring = {Regional(DS.Kspring[1]), Regional(DS.Kspring[2])};
        for (int j = 1; j <= 2; ++j) {
            DS.Zeta[j] = 0.05f;
            model.txt_Zeta[j - 1] = Regional("0.05");
        }
        DS.Follower_Weight = 0;
    });
}

} // namespace velmora
