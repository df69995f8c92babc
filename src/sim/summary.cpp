#include "sim/summary.h"

#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "core/number_text.h"
#include "core/switch_topology.h"
#include "core/unit_display.h"
#include "sim/numeric.h"
#include "sim/quantity.h"
#include "sim/run_energies.h"

namespace tarvik {
namespace {

constexpr const char* kRunStopped = "Run stopped: ";
constexpr const char* kFieldTableMissing = "Field solver: no table, analytic model shown";

// Where the energy went, element by element: a label and its heat, floored to 0.1 J.
constexpr const char* kElementLosses = "Heat:";
constexpr const char* kElementLossesUnit = " J";
struct ElementLoss {
  const char* label;
  Quantity quantity;
};
constexpr ElementLoss kElementLossItems[] = {
    {" coil", Quantity::coil_losses},        {", switch", Quantity::switch_losses},
    {", diodes", Quantity::diode_losses},    {", ESR", Quantity::esr_losses},
    {", snubber", Quantity::snubber_losses},
};

using NumberForm = std::string (*)(double);

constexpr double kCopperSpecificHeat = 385;  // J/(kg K)

// Rn(x) = Int(x * 10^n) / 10^n, Int the floor: a negative value moves away from zero.
double R1(double x) {
  return floor_to(x, 10);
}
double R2(double x) {
  return floor_to(x, 100);
}

struct ShownValue {
  bool shown = false;
  double value = 0;
  const char* unit = "";
};

// R in Ohm; a megaohm coil has no unit of its own and shows nothing.
ShownValue header_resistance(double R) {
  if (R >= 1000000) return {};
  const UnitValue shown = resistance_display(R);
  return {true, shown.value, shown.unit};
}

// "V=", V0, "V   C=", C, "uF   R=", R, unit, "   L=", L, unit, "   Ip=", R1(Ipk), "A".
std::string header(const ResultFigures& figures, const Store& s, double inductance,
                   NumberForm number) {
  const ShownValue R = header_resistance(s.Resistance);
  const UnitValue L = inductance_display(inductance);
  std::string line = "V=" + number(s.CapVoltage) + "V   C=" + number(s.Capacity) + "uF   R=";
  if (R.shown) line += number(R.value) + R.unit;
  line += "   L=";
  line += number(L.value) + L.unit;
  line += "   Ip=" + number(R1(figures[Quantity::peak_current])) + "A";
  return line;
}

std::string labelled(const char* label, double figure, const char* unit) {
  return label + number_item_or_na(figure) + unit;
}

void add_switch_off_group(std::vector<SummaryLine>& lines, const ResultFigures& figures,
                          const Store& s, const RunEnergies& e, bool print_run) {
  using K = SummaryLineKind;
  lines.push_back({K::time_off, labelled("Time off=", R1(s.TimeOff), "us")});
  lines.push_back({K::current_off, labelled("Current @ off=", R2(s.CurrentOff), "A")});
  lines.push_back({K::voltage_off, labelled("Voltage @ off=", R2(s.VoltageOff), "V")});
  if (!print_run) {
    lines.push_back(
        {K::peak_switch_voltage,
         labelled("Peak Switch voltage=", R2(figures[Quantity::peak_switch_voltage]), "V")});
  }
  // Recovery figures only for a switch-off at a real current and a plausible share (strictly
  // between 0 and 1); the share itself divides by Emag, which that test keeps above zero.
  const double ratio = e.Erec / (e.Emag + 1e-6);
  if (topology_of(s.Topology).half_bridge() && s.CurrentOff > 0.1 && 0 < ratio && ratio < 1) {
    lines.push_back({K::energy_recovery, "Energy recovery=" + number_item_or_na(R2(e.Erec)) + "J/" +
                                             number_item_or_na(R2(e.Emag)) + "J"});
    lines.push_back({K::energy_percent,
                     labelled("Energy percent=", std::floor(e.Erec * 1000 / e.Emag) / 10, "%")});
  }
}

// "Heat: coil 41.2, switch 1.3, diodes .8, ESR 2.1, snubber 0 J"
std::string element_losses_line(const ResultFigures& figures) {
  std::string line = kElementLosses;
  for (const ElementLoss& item : kElementLossItems) {
    line += item.label + number_text_or_na(R1(figures[item.quantity]));
  }
  return line + kElementLossesUnit;
}

std::string efficiency_line(const ResultFigures& figures) {
  // The share in percent; with nothing consumed, or a consumption beyond the range of
  // numbers, there is no share to show.
  const double consumed = figures[Quantity::energy_consumption];
  const double percent = std::floor(10000 * figures[Quantity::efficiency]) / 100;
  if (!all_finite({consumed, percent})) {
    return std::string("Efficiency=") + kNumberNotAvailable;
  }
  return "Efficiency=" + number_item(percent) + "%";
}

// Two lines by a fixed split, so that each fits a graph of the design size in the graph font
// whatever font measures it: what the projectile is, then where and how it starts.
std::array<SummaryLine, 2> projectile_data(const Store& s) {
  return {{{SummaryLineKind::projectile_data,
            "Projectile lenght=" + number_text_or_na(s.ProjLength * 1000) +
                "mm   Projectile diameter=" + number_text_or_na(s.ProjDiameter * 1000) +
                "mm    Projectile weight=" + number_text_or_na(s.ProjMass * 1000) + "g"},
           {SummaryLineKind::projectile_start,
            "Starting position=" + number_text_or_na(s.StartPosition * 1000) +
                "mm      Starting speed=" + number_text_or_na(s.StartSpeed) + "m/s"}}};
}

// A diverged run's figures mean nothing: its lines show none, only what was typed.
RunSummary without_figures(RunSummary summary) {
  const double none = std::nan("");
  for (double* figure :
       {&summary.peak_current, &summary.peak_switch_voltage, &summary.last_drive_voltage,
        &summary.peak_force, &summary.peak_speed, &summary.peak_inductance,
        &summary.conduction_loss, &summary.coil_heat, &summary.switch_heat, &summary.diode_heat,
        &summary.esr_heat, &summary.snubber_heat, &summary.peak_bank_voltage}) {
    *figure = none;
  }
  return summary;
}

Store without_run_figures(Store store) {
  const double none = std::nan("");
  for (double* figure : {&store.TimeOff, &store.CurrentOff, &store.VoltageOff, &store.ProjSpeed}) {
    *figure = none;
  }
  return store;
}

}  // namespace

double shown_inductance(const RunSummary& summary, const Store& store) {
  return summary.field_inductance.value_or(store.Inductance);
}

std::optional<std::string> run_accuracy_text(const RunAccuracy& accuracy) {
  const std::string step = "try" + number_item_or_na(accuracy.suggested_timestep_us) + "us or less";
  if (accuracy.diverged)
    return "Run diverged: the time step is too coarse for this circuit; " + step;
  if (accuracy.energy_error < kCoarseEnergyError) return std::nullopt;
  return "Coarse time step: energy error" + number_item_or_na(R1(accuracy.energy_error)) + "%; " +
         step;
}

namespace {

// The run's heat in the coil over the heat capacity of its copper, in K; not a number for a
// coil without copper, which the line then shows as not available.
double coil_temperature_rise(double heat, double copper_mass) {
  return heat / (copper_mass * kCopperSpecificHeat);
}

}  // namespace

TextGroup group_of(SummaryLineKind kind) {
  using K = SummaryLineKind;
  switch (kind) {
    case K::header:
      return TextGroup::header;
    case K::time_off:
    case K::current_off:
    case K::voltage_off:
    case K::peak_switch_voltage:
    case K::energy_recovery:
    case K::energy_percent:
    case K::switch_off_hint:
      return TextGroup::switch_off;
    case K::conduction_losses:
    case K::element_losses:
    case K::rating_warning:
    case K::run_stopped:
    case K::run_accuracy:
      return TextGroup::losses;
    case K::peak_force:
    case K::peak_speed:
    case K::peak_inductance:
    case K::exit_kinetic_energy:
    case K::exit_speed:
    case K::energy_consumption:
    case K::efficiency:
    case K::coil_temperature_rise:
    case K::field_table_missing:
    case K::projectile_run_accuracy:
      return TextGroup::projectile;
    case K::projectile_data:
    case K::projectile_start:
      return TextGroup::projectile_data;
  }
  return TextGroup::header;
}

const char* group_name(TextGroup group) {
  switch (group) {
    case TextGroup::header:
      return "header";
    case TextGroup::switch_off:
      return "switch_off";
    case TextGroup::losses:
      return "losses";
    case TextGroup::projectile:
      return "projectile";
    case TextGroup::projectile_data:
      return "projectile_data";
  }
  return "";
}

SummaryTexts summary_texts(const RunSummary& run, const Store& run_store, bool print_run,
                           bool field_table_missing, bool switch_off_hint) {
  using K = SummaryLineKind;
  const bool diverged = run.accuracy.diverged;
  const RunSummary summary = diverged ? without_figures(run) : run;
  const Store store = diverged ? without_run_figures(run_store) : run_store;
  const std::optional<std::string> accuracy = run_accuracy_text(run.accuracy);
  const RunEnergies e = run_energies(summary, store);
  const ResultFigures figures = result_figures(summary, store);
  SummaryTexts texts;

  auto& circuit = texts.circuit;
  const double inductance = shown_inductance(summary, store);
  circuit.push_back({K::header, header(figures, store, inductance, number_item_or_na)});
  texts.header_for_centring = header(figures, store, inductance, number_text_or_na);
  const bool can_switch_off = topology_of(store.Topology).can_switch_off();
  if (can_switch_off) add_switch_off_group(circuit, figures, store, e, print_run);
  // The conduction losses floored to 0.01 J and printed floored to 0.1 J; the print run shows
  // the loss it accumulated instead.
  const double loss =
      print_run ? summary.conduction_loss : R2(figures[Quantity::conduction_losses]);
  circuit.push_back({K::conduction_losses, labelled("Conduction Losses=", R1(loss), "J")});
  circuit.push_back({K::element_losses, element_losses_line(figures)});
  if (accuracy) circuit.push_back({K::run_accuracy, *accuracy});
  if (!summary.stop_reason.empty()) {
    circuit.push_back({K::run_stopped, kRunStopped + summary.stop_reason});
  }
  if (switch_off_hint && can_switch_off) {
    circuit.push_back({K::switch_off_hint, std::string(kSwitchOffHint)});
  }

  auto& projectile = texts.projectile;
  projectile.push_back(
      {K::peak_force, labelled("Peak force=", R1(figures[Quantity::peak_force]), "N")});
  projectile.push_back(
      {K::peak_speed, labelled("Peak speed=", R2(figures[Quantity::peak_speed]), "m/s")});
  projectile.push_back(
      {K::peak_inductance, labelled("Peak inductance=", R2(summary.peak_inductance), "uH")});
  projectile.push_back(
      {K::exit_kinetic_energy,
       labelled("Exit kinetic energy=", R2(figures[Quantity::exit_energy]), "Joules")});
  projectile.push_back(
      {K::exit_speed, labelled("Exit speed=", R2(figures[Quantity::exit_speed]), "m/s")});
  projectile.push_back(
      {K::energy_consumption,
       labelled("Energy consumption=", R2(figures[Quantity::energy_consumption]), "Joules")});
  projectile.push_back({K::efficiency, efficiency_line(figures)});
  projectile.push_back(
      {K::coil_temperature_rise,
       labelled("Coil temperature rise=",
                R2(coil_temperature_rise(summary.coil_heat, store.CopperWeight)), "K")});
  if (field_table_missing) projectile.push_back({K::field_table_missing, kFieldTableMissing});
  if (accuracy) projectile.push_back({K::projectile_run_accuracy, *accuracy});
  for (SummaryLine& line : projectile_data(store)) projectile.push_back(std::move(line));
  return texts;
}

}  // namespace tarvik
