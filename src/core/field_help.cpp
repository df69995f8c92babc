/*
 * Holds the help for the values and graphs in the windows and builds a tooltip's text from it. One
 * table gives each name its meaning, an optional unit, a typical range and its part in the model;
 * a second one says which window and control shows a result. The name ties the two together, and
 * also ties a help row to the design table, where the unit is looked up when the help row has
 * none. A caller finds a row by name and passes it to tooltip_text. Both tables are constant, so
 * what is handed out stays valid while the program runs.
 */
#include "core/field_help.h"

#include <algorithm>

namespace tarvik {
namespace {

using W = DesignWindow;

// clang-format off
constexpr FieldHelp kFieldHelp[] = {
    // The designer's inputs.
    {"turns", "Number of turns of the winding", "turns", "100 to 600; the field keeps it between 1 and 5000",
     "sets the layer count, wire length, resistance and inductance (N^2) and the field N I / length"},
    {"wire-diameter-mm", "Bare copper diameter of the wire, without the enamel", "", "0.5 to 1.5",
     "with the enamel gives the pitch d + 2e of turns and layers; resistance and mass use the bare copper"},
    {"enamel-um", "Thickness of the wire's enamel, one side", "", "20 to 50",
     "adds 2e to the wire pitch: fewer turns per layer, a larger coil, a longer wire"},
    {"support-diameter-mm", "Outer diameter of the tube the coil is wound on (the inner winding diameter)", "", "6 to 14",
     "inner radius of the winding for the inductance and for the field on the axis"},
    {"winding-length-cm", "Length of the winding along the tube", "", "1.5 to 6",
     "fixes the turns per layer (length / wire pitch) and the coil length in the field formulas"},
    {"copper-density", "Density of the wire's copper", "", "8920 for copper",
     "only the coil's copper weight uses it"},
    {"conductivity", "Electrical conductivity of the copper", "", "5.8 for annealed copper (5.96 pure, lower when hot)",
     "coil resistance = 4 x wire length / (pi d^2 sigma)"},
    {"voltage", "Voltage of the charged capacitor bank at the start", "", "50 to 450 (electrolytic banks)",
     "the discharge starts from this capacitor voltage; bank energy = C V^2 / 2"},
    {"capacity-uf", "Capacity of the capacitor bank", "", "470 to 10000",
     "the capacitor of the series circuit; with the inductance it sets the pulse length"},
    {"bank-rating-v", "Voltage the capacitor bank is rated for; empty for none", "", "the capacitors' rated voltage, e.g. 350 or 450",
     "a run whose capacitor voltage passes it, in magnitude, warns on the graph and in the summary"},
    {"measured-values", "Use the inductance and resistance measured on the real coil instead of the computed ones", "",
     "on once the coil is wound and measured with an LCR meter",
     "the run takes the two measured values in place of the coil model's"},
    {"measured-inductance-uh", "Inductance measured on the empty coil", "", "50 to 2000; at least 0.001",
     "replaces the computed open-coil inductance while the measured values are in use"},
    {"measured-resistance-ohm", "Resistance measured on the coil, leads included", "", "0.1 to 5; at least 0.001",
     "replaces the computed coil resistance while the measured values are in use"},
    {"graph", "Show or hide the simulation window", "", "shown while tuning the circuit",
     "shown or hidden, the simulation reruns after every change"},
    // The simulation window.
    {"timestep-us", "Time step of the simulation", "", "0.1 to 2; 0 becomes 0.1",
     "the fixed Euler step of the current, the trapezoid step of the capacitor charge and the projectile step"},
    {"timescale-us", "Simulated time span, the width of the graphs", "", "1000 to 20000",
     "the run takes timescale / timestep steps from time zero"},
    {"topology", "Damped RCL (a plain series circuit) or Controlled RCL (one of five switch arrangements)", "",
     "Controlled RCL with a switch that can turn off, to stop the pull-back",
     "0 rings as a series RLC; 1 to 5 add the switch and diode drops and what the current does after switch-off"},
    // The topology dialog.
    {"switch", "Voltage drop of the switch, or its on-resistance for a MOSFET", "mV or mOhm", "1000 to 2000 mV (SCR, IGBT); 5 to 100 mOhm (MOSFET)",
     "subtracted from the capacitor voltage in the drive voltage, twice in a half bridge; a MOSFET's as I x R"},
    {"diode-mv", "Forward voltage drop of the free-wheeling diode", "", "600 to 1200",
     "drives the free-wheeling current down, and sets the level the capacitor voltage is clamped at"},
    {"esr-mohm", "Series resistance outside the coil: capacitor ESR, wiring, contacts", "", "5 to 100",
     "adds to the coil resistance while the capacitor is in the circuit"},
    {"snubber-mohm", "Resistor across the coil that takes the current after the switch turns off", "", "100 to 10000; used by arrangements 2 and 3",
     "after switch-off the free-wheeling current flows through the diode and this resistor"},
    {"switch-rating-a", "Peak current the switch is rated for; empty for none", "", "the datasheet's pulse current, e.g. 500 to 5000",
     "a run whose peak current passes it, in magnitude, warns on the graph and in the summary"},
    {"projectile", "Simulate the projectile with the discharge", "", "on to see force, speed and efficiency",
     "each step moves the projectile and feeds its mechanical power back into the circuit"},
    // The projectile window.
    {"proj-diameter-mm", "Diameter of the cylindrical projectile", "", "4 to 10, below the tube's bore",
     "its cross-section times the magnetization at each end face gives the force"},
    {"proj-length-mm", "Length of the projectile", "", "10 to 50",
     "the field is taken at the two end faces, half this length before and behind the centre"},
    {"proj-mass-g", "Mass of the projectile", "", "2 to 20",
     "acceleration = force / mass; the friction threshold is mass times the friction coefficient"},
    {"start-position-mm", "Position of the projectile's centre at time zero, from the winding's centre", "",
     "-50 to -10 (negative: before the coil)", "the motion starts here; the force pulls towards the winding's centre"},
    {"start-speed", "Speed of the projectile at time zero", "", "0, or the exit speed of a previous stage",
     "the starting speed of the motion and the starting kinetic energy"},
    {"sat-magnetization", "Saturation polarisation of the projectile's steel", "", "1.5 to 2.15 (2.15 for pure iron)",
     "the upper limit of the polarisation in the polynomial and hyperbolic tangent models"},
    {"initial-susc", "Initial magnetic susceptibility of the projectile's steel", "", "100 to 10000",
     "the slope of the polarisation at weak fields in the polynomial and hyperbolic tangent models"},
    {"fzi-factor", "FZI factor of the printed graphs' inductance update", "", "0 to 1",
     "only the printed graphs use it; the run on screen does not"},
    {"cross-point-mm", "Projectile position at which the switch turns off by itself", "",
     "-10 to 0 to stop the pull-back; 1000 for never",
     "with a switch that can turn off, the run switches off once the projectile's centre passes it"},
    {"max-force", "Top of the projectile graph's force axis; the bottom is minus this", "", "10 to 500",
     "scales the force trace only"},
    {"max-speed", "Top of the projectile graph's speed axis; the bottom is minus this", "", "10 to 100",
     "scales the speed trace only"},
    {"auto-force", "Fit the force axis to the run's peak force", "", "on while exploring, off to compare designs on one scale",
     "after a run whose peak leaves the axis's band, writes a round Max Force (1, 2 or 5 times a power of ten) and redraws once"},
    {"auto-speed", "Fit the speed axis to the run's peak speed", "", "on while exploring, off to compare designs on one scale",
     "after a run whose peak leaves the axis's band, writes a round Max speed (1, 2 or 5 times a power of ten) and redraws once"},
    {"friction", "Static friction as an acceleration threshold", "", "0 to 10",
     "the projectile stays put until the magnetic force exceeds m times this; above it, the force is reduced by that much"},
    {"norm-constant", "Factor on the computed magnetic force", "", "0.3 to 1",
     "multiplies the force of the pole model, to match a measured or field-solver force"},
    {"model", "Magnetization model of the projectile: polynomial, hyperbolic tangent or a custom B-H curve", "",
     "polynomial for soft iron, custom with the steel's measured curve",
     "turns the coil's field at each end face into the projectile's magnetization"},
    {"bh-curve", "The projectile steel's B-H curve, 39 points", "", "H from 0 to a few 1e6 A/m; B near 2 T plus mu0 H once the steel saturates",
     "the custom model interpolates the polarisation B - mu0 H between the points"},
    {"time-off-us", "Switch-off time placed by hand on a graph", "", "100 to 5000, near the current's peak",
     "a switch that can turn off stops the capacitor phase at this time"},
    // The designer's results.
    {"turns-per-layer", "Turns that fit in one layer", "turns", "20 to 80",
     "winding length / (d + 2e), rounded down"},
    {"layers", "Layers of the winding, rounded up", "layers", "4 to 12",
     "turns / turns per layer; a fraction means an incomplete last layer"},
    {"external-diameter", "Outer diameter of the winding", "mm", "15 to 40",
     "support diameter plus two wire pitches per layer; the outer radius of the field formulas"},
    {"wire-length", "Length of wire the winding takes", "m or km", "5 to 50 m",
     "gives the resistance and the copper weight"},
    {"average-radius", "Mean radius of the winding", "cm", ".5 to 1.5",
     "the radius of the multilayer inductance formula"},
    {"coil-thickness", "Radial thickness of the winding", "cm", ".2 to 1.2",
     "the thickness of the multilayer inductance formula"},
    {"copper-weight", "Weight of the bare copper", "g or kg", "20 to 300 g",
     "wire cross-section x wire length x copper density"},
    {"inductance", "Open-coil inductance, without the projectile", "nH to H", "100 to 1000 uH",
     "Wheeler's multilayer formula; red while the last layer is incomplete"},
    {"resistance", "Resistance of the winding", "mOhm to KOhm", "200 to 2000 mOhm",
     "the series resistance of the discharge circuit"},
    {"peak-current-estimate", "First estimate of the peak current", "A", "100 to 1000",
     "from V, R and sqrt(L / C); the simulation then gives the real peak"},
    {"peak-field-estimate", "Estimated peak field inside the coil", "Tesla", "1 to 6",
     "mu0 N I / length with the estimated peak current"},
    {"field-energy", "Estimated peak energy of the coil's field", "Joules", "5 to 100",
     "L I^2 / 2 with the estimated peak current"},
    {"bank-energy", "Energy stored in the charged capacitor bank", "J", "10 to 500",
     "C V^2 / 2, the energy the discharge starts from"},
    {"layer-completion", "How full the last layer is", "%", "100 for whole layers",
     "below 100 the inductance formula is less reliable"},
    {"notes", "Notes on the calculation", "", "\"Notes: Ok\"",
     "warns of an incomplete last layer or of measured values in use"},
    // The graphs.
    {"circuit-graph", "Coil current (red) and capacitor voltage (blue) against time, with the run's results", "A, V, us",
     "a pulse of 0.5 to 5 ms", "left click reads the values at a time; another button places the switch-off"},
    {"projectile-graph", "Force and speed of the projectile against time, with exit speed and efficiency", "N, m/s, us",
     "exit speeds of 5 to 50 m/s", "left click reads the values at a time; another button places the switch-off"},
    {"min-force", "Bottom of the force axis, minus the top", "N", "-10 to -500", "follows the max force"},
    {"min-speed", "Bottom of the speed axis, minus the top", "m/s", "-10 to -100", "follows the max speed"},
    {"curve-graph", "The B-H curve as typed, B against H", "A/m, T", "up to 2.2 T",
     "the points the custom magnetization model interpolates"},
};

// Where the values that the program works out, and its graphs, are shown. Inputs are not listed,
// because their rows in the design table carry window and control themselves. Each name has a row
// of the same name in kFieldHelp, and a new entry needs one as well, or find_field_help returns
// null for it. The last column is the N of a control TextN and 0 for labels and pictures. A
// control's name is unique only within its window: Text11 is wire-length in the designer and
// min-force in the projectile window, so the two have to be used together.
constexpr ResultField kResultFields[] = {
    {"turns-per-layer", W::designer, "Text8", 8},
    {"layers", W::designer, "Text9", 9},
    {"external-diameter", W::designer, "Text10", 10},
    {"wire-length", W::designer, "Text11", 11},
    {"average-radius", W::designer, "Text12", 12},
    {"coil-thickness", W::designer, "Text13", 13},
    {"peak-current-estimate", W::designer, "Text16", 16},
    {"copper-weight", W::designer, "Text17", 17},
    {"inductance", W::designer, "Text18", 18},
    {"resistance", W::designer, "Text19", 19},
    {"peak-field-estimate", W::designer, "Text20", 20},
    {"field-energy", W::designer, "Text21", 21},
    {"bank-energy", W::designer, "Text22", 22},
    {"layer-completion", W::designer, "Label25", 0},  // the bar keeps its own tip
    {"notes", W::designer, "Label29", 0},
    {"circuit-graph", W::simulation, "Picture1", 0},
    {"projectile-graph", W::projectile, "Picture1", 0},
    {"min-force", W::projectile, "Text11", 11},
    {"min-speed", W::projectile, "Text13", 13},
    {"curve-graph", W::curve_editor, "Picture1", 0},
};
// clang-format on

}  // namespace

// The span covers the whole constant array, so no row is copied and its length follows the number
// of rows. Rows come out in the order written above: inputs first, then the designer's results,
// then the graphs.
std::span<const FieldHelp> field_help_table() {
  return kFieldHelp;
}

// A view of the constant array, like field_help_table. To get the help of an entry, pass its name
// to find_field_help: for layers that leads from Text9 of the designer to the row about the
// winding's layers.
std::span<const ResultField> result_fields() {
  return kResultFields;
}

// Searches the rows from the top and returns the first whose name is the same, letter for letter.
// A second row of the same name would therefore never be found, so names have to stay unique in
// the table. The key of an input and the name of a result can both be asked for, as they share the
// one table.
const FieldHelp* find_field_help(std::string_view name) {
  const auto found = std::find_if(std::begin(kFieldHelp), std::end(kFieldHelp),
                                  [name](const FieldHelp& row) { return row.name == name; });
  // The end test has to come first, because the end of the array is no row and must not be
  // dereferenced. An unknown name gives null, which callers have to check before they use the row.
  return found == std::end(kFieldHelp) ? nullptr : &*found;
}

// The unit to show after the meaning. The help row's own unit comes first, then the unit in the
// design table's row of the same name, and an empty text when neither has one. The row for
// voltage, for example, leaves its unit empty, so the one in the design table is used and a change
// there reaches the tooltip too.
std::string_view unit_of(const FieldHelp& help) {
  // The row's own unit wins over the design table's: the switch row says "mV or mOhm", as its
  // value is a voltage drop or a resistance depending on the switch.
  if (!help.unit.empty()) return help.unit;
  // Works only because inputs carry the design table's key as their name. A row renamed here alone
  // would lose its unit without an error.
  const DesignField* input = find_design_field(help.name);
  // Null means the name is no key of the design table; the empty view then tells tooltip_text to
  // leave the unit out.
  return input ? input->unit : std::string_view();
}

// Builds three lines: the meaning with its unit, the typical range and the use in the model. For
// layer-completion that gives "How full the last layer is, %.", then "Typical: 100 for whole
// layers." and "Model: below 100 the inductance formula is less reliable." The full stops are
// added here, so the table's texts must not end with one.
std::string tooltip_text(const FieldHelp& help) {
  std::string text(help.meaning);
  // The comma belongs to the unit and is added only with it, so a meaning without a unit reads
  // "Notes on the calculation." and not "Notes on the calculation, .".
  if (const std::string_view unit = unit_of(help); !unit.empty()) text.append(", ").append(unit);
  // The full stop closes the line before, which may end in the meaning or in the unit, so it can
  // only be added once the unit is settled. An empty typical text is not skipped: it would leave a
  // line of "Typical: ." in the tooltip.
  text.append(".\nTypical: ").append(help.typical);
  // Ends with a full stop and no line break, so the tooltip has no empty line at its end.
  text.append(".\nModel: ").append(help.use).append(".");
  return text;
}

}  // namespace tarvik
