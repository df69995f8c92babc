#pragma once
// The figures of a whole gun: what the projectile shows after the last stage, and what every
// stage's bank and circuit gave and lost together.

#include "core/store.h"
#include "sim/gun.h"
#include "sim/quantity.h"

namespace tarvik {

// `first_store` holds stage 1's outcome, which carries the projectile's end values. The
// energies used and the heats are the stages' sums; the peak current and the peak switch
// voltage are the largest in magnitude of any stage.
ResultFigures gun_figures(const GunResult& gun, const Store& first_store);

}  // namespace tarvik
