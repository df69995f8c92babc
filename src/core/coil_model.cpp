/*
 * Works through one coil from the typed inputs to the shown texts: geometry first, then resistance
 * and mass, inductance, and last the discharge estimates, since each stage uses the ones before
 * it. Inputs that leave a stage undefined return early through invalid(), and the computed and
 * rounded numbers are checked for finiteness once, before any text is made from them. No state is
 * kept between calls.
 */
#include "core/coil_model.h"

#include <cmath>
#include <initializer_list>

#include "core/number_text.h"
#include "core/texts.h"
#include "core/unit_display.h"

namespace tarvik {
namespace {

bool all_finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// The store values, display texts and mirrored values stay at their defaults here, so a caller
// must look at `valid` before copying anything but the notes.
CoilResult invalid(const char* warning) {
  CoilResult result;
  result.valid = false;
  result.notes = CoilNotes{warning, colours::kDarkRed, colours::kRed};
  return result;
}

}  // namespace

CoilNotes forced_values_notes() {
  return {texts::kNotesForced, colours::kBlue, colours::kWindowText};
}

// With forcing on, the geometry, wire length and copper weight still come from the typed inputs.
// Only R and L are replaced, and the peak current, field and energy then follow the measured
// values.
CoilResult compute_coil(const CoilInputs& in) {
  const double Pi = kCalculationPi;
  const double Lw = in.winding_length_cm / 100;
  const double d = in.wire_diameter_mm / 1000;
  const double e = in.enamel_um / 1000000;
  const double Ds = in.support_diameter_mm / 1000;
  const double N = in.turns;
  const double rho = in.copper_density;
  const double sigma = in.conductivity;
  const double V0 = in.voltage;
  // Lengths are now in metres, but C stays in uF to pair with L in uH.
  const double C = in.capacity_uf;

  // The tests are written as negations so that a NaN is refused along with zero and negative
  // values.
  if (!(d > 0)) return invalid(texts::kNotesWireNotPositive);
  if (!(C > 0)) return invalid(texts::kNotesCapacityNegative);
  // Only whole turns fit in a layer: 2 cm of wire that is 0.75 mm thick with its enamel gives
  // 26.67, so 26 turns.
  const double turns_per_layer = std::floor(Lw / (d + 2 * e));
  if (!(turns_per_layer >= 1)) return invalid(texts::kNotesWindingTooShort);

  const double n = N / turns_per_layer;
  // Square stacking: the square root of 4 halved, kept in the form the formula is known by.
  const double Dext = Ds + (d + 2 * e) * (2 * n * std::sqrt(4.0) / 2);
  // A quarter of the summed diameters is the mean of the inner and outer radii; T is the depth of
  // the winding.
  const double Ravg = (Dext + Ds) / 4;
  const double T = (Dext - Ds) / 2;
  // Hexagonal layer pitch, with (n + 1) layers' worth of the pitch term.
  const double W =
      Pi * turns_per_layer * n * (Ds + d + 2 * e + std::sqrt(3.0) * (d + 2 * e) * (n + 1) / 2);
  // The conductivity is typed in units of 10^7 S/m, hence the factor. The cross-section uses the
  // bare diameter, as enamel carries no current.
  const double R = in.forced ? in.forced_resistance : 4 * W / (d * d * Pi * sigma * 10000000);
  const double M = d * d * Pi * W * rho / 4;

  double L;
  if (in.forced) {
    L = in.forced_inductance;
  } else {
    const double a = (100 * Ravg) / 2.54;
    const double b = (100 * Lw) / 2.54;
    const double c = (100 * T) / 2.54;
    L = 0.8 * a * a * N * N / (6 * a + 9 * b + 10 * c);
  }
  // This covers a measured inductance as well as a computed one; Z0 below divides R, so it must
  // not be zero.
  if (!(L > 0)) return invalid(texts::kNotesInductanceNotPositive);

  // The 10^-6 of uH and uF cancels in the ratio, so Z0 is in ohms: 90 uH with 1000 uF gives 0.3.
  const double Z0 = std::sqrt(L / C);
  const double x = R / Z0;
  const double peak_current = V0 / (R + Z0) * (1 + 0.0833 * x - 0.000833 * std::pow(x, 3));
  const double Bpk = 1e-7 * Pi * 4 * N * peak_current / Lw;
  // L is in uH, so the division by a million brings the energy to joules.
  const double Ef = L * peak_current * peak_current / 2 / 1000000;

  CoilResult result;
  // The order must match the members of CoilStoreValues. These values are unrounded, and the radii
  // are in metres.
  result.store = {N, Lw, V0, C, turns_per_layer, Dext / 2, Ds / 2, R, L, L, peak_current, M};
  result.mirrored_inductance = floor_to(L, 1000);
  result.mirrored_resistance = floor_to(R, 1000);

  const UnitValue inductance = inductance_display(L);
  const UnitValue resistance = resistance_display(R);
  const bool short_wire = W < 1000;
  // From 1000 m on the length is cut to hundredths of a kilometre: 1234 m becomes 123 / 100 = 1.23
  // km.
  const double wire_length = short_wire ? floor_to(W, 100) : std::floor(W / 10) / 100;
  const bool light = M < 1;
  const double weight = light ? std::floor(10000 * M) / 10 : floor_to(M, 10);
  // Rounds a started layer up, so 2.3 gives 3, while 2 stays 2 and an excess below 1e-8 adds no
  // layer.
  const double layers = std::floor(n + 0.99999999);
  // Rounded to the nearest tenth of a millimetre, unlike the lengths below, which are cut down to
  // hundredths of a centimetre.
  const double external_diameter = std::floor(10000 * Dext + 0.5) / 10;
  const double average_radius = std::floor(10000 * Ravg) / 100;
  const double thickness = std::floor(10000 * T) / 100;
  const double shown_current = floor_to(peak_current, 10);
  const double shown_field = floor_to(Bpk, 1000);
  const double shown_energy = floor_to(Ef, 100);
  // The filled percentage of the last layer: 2.25 layers give 25, and whole layers give 0.
  const double p = 100 * (n - std::floor(n));

  if (!all_finite({n,
                   Dext,
                   W,
                   R,
                   M,
                   L,
                   Z0,
                   peak_current,
                   Bpk,
                   Ef,
                   inductance.value,
                   resistance.value,
                   wire_length,
                   weight,
                   layers,
                   external_diameter,
                   average_radius,
                   thickness,
                   shown_current,
                   shown_field,
                   shown_energy,
                   p,
                   result.mirrored_inductance,
                   result.mirrored_resistance})) {
    return invalid(texts::kNotesOutOfRange);
  }

  CoilDisplay& shown = result.display;
  shown.turns_per_layer = number_text(std::floor(turns_per_layer));
  shown.layers = number_text(layers);
  shown.external_diameter = number_text(external_diameter);
  shown.wire_length = number_text(wire_length);
  shown.wire_length_unit = short_wire ? "m" : "km";
  shown.average_radius = number_text(average_radius);
  shown.thickness = number_text(thickness);
  shown.resistance = number_text(resistance.value);
  shown.resistance_unit = resistance.unit;
  shown.inductance = number_text(inductance.value);
  shown.inductance_unit = inductance.unit;
  shown.copper_weight = number_text(weight);
  shown.copper_weight_unit = light ? "g" : "kg";
  shown.peak_current = number_text(shown_current);
  shown.peak_field = number_text(shown_field);
  shown.field_energy = number_text(shown_energy);

  // A remainder of zero means that the last layer is full, so the bar shows 100 and not 0.
  if (p == 0) {
    shown.layer_completion = 100;
    result.notes = CoilNotes{texts::kNotesOk, colours::kDarkGreen, colours::kWindowText};
  } else {
    shown.layer_completion = static_cast<float>(p);
    if (!in.forced) {
      result.notes = CoilNotes{texts::kNotesLayerIncomplete, colours::kDarkRed, colours::kRed};
    }
  }
  // A reversed bank gives the mirror of its design's estimates; only an estimate against the
  // bank's voltage (a polynomial past its zero) means nothing. The field follows the current.
  result.meaningless = peak_current * V0 < 0;
  // Comes after the layer notes because it replaces them; the inductance colour still tells
  // whether the last layer is complete.
  if (result.meaningless) {
    const Colour inductance_colour = p == 0 ? colours::kWindowText : colours::kRed;
    result.notes = CoilNotes{texts::kNotesMeaningless, colours::kDarkRed, inductance_colour};
  }
  result.valid = true;
  return result;
}

}  // namespace tarvik
