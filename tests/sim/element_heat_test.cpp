// Where the energy went: the heat of the coil, the switches, the diodes, the series
// resistance and the snubber add up to the conduction losses (what the bank gave less what
// the projectile took), apart from the time step's energy error and what the coil still
// holds at the end. The error is the step's: halving the step shrinks it. The conduction
// losses take the bank's end energy from the last step's drive voltage u = Vc - D - I Resr,
// which a fixed switch drop keeps apart from the capacitor's own voltage even after the
// current has stopped: the balance puts that difference, C (Vc^2 - u^2) / 2 with each square
// signed, back.

#include <gtest/gtest.h>

#include <cmath>

#include "circuit_store.h"
#include "core/switch_topology.h"
#include "recording_sink.h"
#include "sim/quantity.h"
#include "sim/run_simulation.h"

namespace tarvik {
namespace {

struct HeatCase {
  const char* name;
  int code;
  double time_off_us;  // the switch turns off here (beyond the run: never)
  // Which elements this arrangement heats, besides the coil.
  bool switch_heats;
  bool diodes_heat;
  bool snubber_heats;
  // The free-running SCR's clamp lifts a capacitor that has swung below -(S + Vd) to that
  // level, discarding the rest of its energy, which no element heats: only a bound holds.
  bool clamp_discards = false;
};

struct Balance {
  double heat;  // J, the elements' sum
  // J: the conduction losses less the heat, the coil's energy at the end, and the capacitor
  // energy between the drive voltage and the capacitor's voltage at the end
  double difference;
  ResultFigures figures;
};

Balance balance(const HeatCase& c, const char* timestep) {
  // 200 V on 1000 uF through 0.3 Ohm and 100 uH.
  Store s = testing::circuit_store(c.code, 200, 1000, 100, 0.3);
  const bool resistance = topology_of(c.code).switch_is_resistance();
  s.SwitchDrop = resistance ? 0.01 : 1.4;
  s.DiodeDrop = 0.8;
  s.Esr = 0.02;
  s.SnubberResistance = topology_of(c.code).snubber ? 2 : 0;
  s.TimeOff = c.time_off_us;
  RunInputs in;
  in.timestep_text = timestep;
  in.timescale_text = "8000";
  testing::RecordingSink sink;
  const RunSummary r = run_simulation(s, in, sink);
  const RunSample& end = sink.samples.back();
  const double coil_energy = s.OpenCoilInductance / 1000000 * end.current * end.current / 2;
  const auto bank_energy = [&s](double V) {
    return std::copysign(s.Capacity / 1000000 * V * V / 2, V);
  };
  const double drive_energy = bank_energy(r.last_drive_voltage) - bank_energy(end.voltage);
  Balance b;
  b.figures = result_figures(r, s);
  using Q = Quantity;
  b.heat = 0;
  for (Q q :
       {Q::coil_losses, Q::switch_losses, Q::diode_losses, Q::esr_losses, Q::snubber_losses}) {
    b.heat += quantity_value(b.figures, q);
  }
  b.difference =
      quantity_value(b.figures, Q::conduction_losses) - b.heat - coil_energy + drive_energy;
  return b;
}

class ElementHeat : public ::testing::TestWithParam<HeatCase> {};

TEST_P(ElementHeat, AddsUpToTheConductionLossesWithinTheStepsError) {
  const HeatCase& c = GetParam();
  const Balance coarse = balance(c, "1");
  const Balance fine = balance(c, "0.5");
  const double losses = quantity_value(coarse.figures, Quantity::conduction_losses);
  ASSERT_GT(losses, 1);
  EXPECT_LT(std::fabs(coarse.difference), 0.02 * losses) << coarse.difference;
  if (!c.clamp_discards) {
    EXPECT_LT(std::fabs(fine.difference), std::fabs(coarse.difference))
        << fine.difference << " against " << coarse.difference;
  }

  using Q = Quantity;
  EXPECT_GT(quantity_value(coarse.figures, Q::coil_losses), 0);
  EXPECT_GT(quantity_value(coarse.figures, Q::esr_losses), 0);
  EXPECT_EQ(quantity_value(coarse.figures, Q::switch_losses) > 0, c.switch_heats);
  EXPECT_EQ(quantity_value(coarse.figures, Q::diode_losses) > 0, c.diodes_heat);
  EXPECT_EQ(quantity_value(coarse.figures, Q::snubber_losses) > 0, c.snubber_heats);
}

INSTANTIATE_TEST_SUITE_P(
    Arrangements, ElementHeat,
    ::testing::Values(HeatCase{"damped", 0, 1e9, false, false, false},
                      HeatCase{"scr", 1, 1e9, true, false, false, true},
                      HeatCase{"mosfet", 2, 1e9, true, true, false},
                      HeatCase{"mosfet_switched_off", 2, 400, true, true, true},
                      HeatCase{"igbt", 3, 1e9, true, true, false},
                      HeatCase{"igbt_switched_off", 3, 400, true, true, true},
                      HeatCase{"mosfet_half_bridge", 4, 400, true, true, false},
                      HeatCase{"igbt_half_bridge", 5, 400, true, true, false}),
    [](const ::testing::TestParamInfo<HeatCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik
