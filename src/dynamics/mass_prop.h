// Default follower-train values of the current unit system: the follower mass, return spring,
// damping and friction inputs of the force analysis, the compensation-cam follower, the
// vibration-model masses and springs, the link mass properties (in-lb-s only), and the texts the
// dynamics and vibration-model screens show for them.
#pragma once

namespace velmora {

void MassProp();

} // namespace velmora
