#pragma once
// The store as the program holds it after start-up: the designer's default coil (320 turns of
// 0.7 mm wire on an 8 mm support, 3 cm long, 300 V on 1000 uF) with the resistance as the
// forcing dialog's mirror leaves it, the projectile window's defaults, the default B-H curve
// as the curve editor converts it, and the start-up constants and switch-off time.
// The tests and the benchmark both start from it.

#include <array>

#include "core/coil_model.h"
#include "core/store.h"

namespace tarvik::testing {

// The curve editor's default table: H in A/m, B in T.
inline constexpr std::array<double, kCurvePoints> kDefaultCurveH = {
    0,         13.8984,   27.7967,   42.3974,   61.4157,   82.3824,   144.669,   897.76,
    4581.74,   17736.2,   41339.3,   68321.8,   95685.5,   123355,    151083,    178954,
    206825,    234696,    262568,    290439,    318310,    400000,    468321.8,  564007.3,
    687362.3,  838445.3,  1017399.3, 1224224.3, 1458920.3, 1721488.3, 2011927.3, 2330237.3,
    2730237.3, 3198559.1, 3762566.4, 4449928.7, 5288374,   6305773.3, 7529997.6};
inline constexpr std::array<double, kCurvePoints> kDefaultCurveB = {
    0,           0.227065,    0.45413,     0.681195,    0.90826,     1.13533,     1.36239,
    1.58935,     1.81236,     2.01004,     2.13316,     2.19999,     2.25479,     2.29993,
    2.34251,     2.37876,     2.41501,     2.45126,     2.4875,      2.52375,     2.56,
    2.662654682, 2.748510388, 2.868752333, 3.023764798, 3.213621295, 3.438501524, 3.698405484,
    3.993333176, 4.323285856, 4.688262267, 5.08826241,  5.590917235, 6.179427765, 6.888180241,
    7.751945182, 8.80556662,  10.08406829, 11.62247391};

// The start-up value of Pi, from which Mu0 is computed once.
inline constexpr double kStartupPi = 3.14159265;

inline Store default_store() {
  Store s;
  s.NoProjectile = true;
  s.Pi = kStartupPi;
  s.Mu0 = 4 * kStartupPi * 1e-7;

  for (size_t i = 0; i < s.CurveH.size(); ++i) {
    s.CurveH[i] = kDefaultCurveH[i] * 4 * kStartupPi * 1e-7;
    s.CurveJ[i] = kDefaultCurveB[i] - s.CurveH[i];
  }
  s.TimeOff = 10000;

  CoilInputs coil;
  coil.turns = 320;
  coil.wire_diameter_mm = 0.7;
  coil.enamel_um = 25;
  coil.support_diameter_mm = 8;
  coil.winding_length_cm = 3;
  coil.copper_density = 8920;
  coil.conductivity = 5.8;
  coil.voltage = 300;
  coil.capacity_uf = 1000;
  const CoilResult result = compute_coil(coil);
  s.Pi = kCalculationPi;
  s.Turns = result.store.Turns;
  s.WindingLength = result.store.WindingLength;
  s.CapVoltage = result.store.CapVoltage;
  s.Capacity = result.store.Capacity;
  s.TurnsPerLayer = result.store.TurnsPerLayer;
  s.OuterRadius = result.store.OuterRadius;
  s.InnerRadius = result.store.InnerRadius;
  s.Inductance = result.store.Inductance;
  s.OpenCoilInductance = result.store.OpenCoilInductance;
  s.PeakCurrent = result.store.PeakCurrent;
  s.CopperWeight = result.store.CopperWeight;
  // The forcing dialog's mirror holds the resistance to three decimals.
  s.Resistance = result.mirrored_resistance;
  s.ForcedResistance = result.mirrored_resistance;
  s.ForcedInductance = result.mirrored_inductance;

  // The projectile window's defaults, converted as the window reads them.
  s.ProjDiameter = 5.5 / 1000;
  s.ProjLength = 30.0 / 1000;
  s.ProjMass = 6.0 / 1000;
  s.StartPosition = -30.0 / 1000;
  s.CrossPoint = 1000.0 / 1000;
  s.SpeedMax = 30;
  s.SpeedMin = -30;
  s.ForceMax = 100;
  s.ForceMin = -100;
  s.StartSpeed = 0;
  s.SatMagnetization = 2.15;
  s.InitialSusc = 6000;
  s.FziFactor = 0.5;
  s.NormConstant = 1;
  return s;
}

}  // namespace tarvik::testing
