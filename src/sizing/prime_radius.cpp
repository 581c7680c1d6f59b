// Prime radius and eccentricity checks.
#include "sizing/prime_radius.h"

#include "state/constants.h"
#include "state/design_state.h"
#include "state/numeric.h"
#include "state/text_codec.h"
#include "state/typed_number.h"
#include "state/ui_port.h"

#include <cmath>

namespace velmora {

const char* const Prime_Radius_Refused =
    "Prime radius cannot be zero or negative or less than the offset";
const char* const Eccentricity_Refused =
    "Cannot compute - Eccentricity is >= Prime Radius.  Try a smaller absolute value of "
    "eccentricity";

// Equality is refused: with an offset of -3, a radius of 3 fails and 3.5 passes. The margin keeps
// the root of Prime_Rad squared minus offset squared, used for radial cams, above zero.
bool Prime_Radius_Fits(float p) {
    return p > 0 && p > std::fabs(DS.Offset);
}

bool Eccentricity_Fits(float e) {
    return std::fabs(e) < DS.Prime_Rad;
}

std::string Prime_Box_Text() {
    // The length is one circumference, so a radius of 1 shows as 6.283.
    if (DS.Camtype == Cam_Kind::Linear) return CStr(FNRound(DS.Prime_Rad * Two_Pi, 3));
    return CStr(DS.Prime_Rad);
}

Said Read_Prime_Radius() {
    Said said;
    std::string& box = DS.SizeCam.txt_Prime;
    const double typed = Model_Value(box, DS.Number_Format);
    // Compared as numbers, so another spelling of the same value also counts as unchanged. Reading
    // 6.283 back would turn a radius of 1 into about 0.99997.
    if (typed == Model_Value(Prime_Box_Text(), DS.Number_Format)) {
        // The box shows the design's prime radius: it stays as it is, refused only as a typed
        // one would be.
        if (DS.Camtype != Cam_Kind::Radial || Prime_Radius_Fits(DS.Prime_Rad)) return said;
        box = Str(DS.Prime_Rad);
        return Refusal(Prime_Radius_Refused, vbOKOnly + vbExclamation);
    }
    const float p = static_cast<float>(typed);
    if (DS.Camtype == Cam_Kind::Radial) {
        if (Prime_Radius_Fits(p)) {
            DS.Prime_Rad = p;
        } else {
            said = Refusal(Prime_Radius_Refused, vbOKOnly + vbExclamation);
            // Prime_Rad has not been changed at this point, so the box returns to the radius still
            // in force.
            box = Str(DS.Prime_Rad);
        }
    } else if (DS.Camtype == Cam_Kind::Barrel) {
        DS.Prime_Rad = p;
    } else if (DS.Camtype == Cam_Kind::Linear) {
        // The box holds a length for this cam type: 10 typed gives a radius of about 1.592.
        DS.Prime_Rad = static_cast<float>(p / Two_Pi);
    }
    return said;
}

} // namespace velmora
