// Whole redraws pinned to the last bit: every sample, every value the run leaves in the store,
// the summary, the result texts and everything drawn on both surfaces go into one fingerprint
// per case. A change to the engine or the drawing that moves any of them by one ulp changes
// the fingerprint. They were recorded again when a capacitor's and a projectile's energies
// stopped carrying the sign of their voltage and motion, when a diverging run came to say so
// instead of showing figures, and when the projectile's data became two lines.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "default_store.h"
#include "graph_run.h"
#include "recording_surface.h"
#include "store_doubles.h"

namespace tarvik {
namespace {

// FNV-1a over 64 bits.
class Fingerprint {
 public:
  // Shifting takes the low byte first, so the result does not depend on the machine's byte order.
  // The xor comes before the multiplication, which makes this the 1a variant, and the unsigned
  // product wraps at 64 bits as the hash requires.
  void add(std::uint64_t word) {
    for (int byte = 0; byte < 8; ++byte) {
      hash_ = (hash_ ^ ((word >> (8 * byte)) & 0xFF)) * 0x100000001B3ULL;
    }
  }
  // Hashes the bits and not the value: 0.0 and -0.0 compare equal but give different fingerprints,
  // and a NaN can be pinned although it equals nothing.
  void add(double x) { add(std::bit_cast<std::uint64_t>(x)); }
  void add(float x) { add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(x))); }
  void add(std::string_view text) {
    // The length goes first so that neighbouring texts cannot trade characters: "ab" then "c"
    // differs from "a" then "bc".
    add(static_cast<std::uint64_t>(text.size()));
    // The step through unsigned char keeps bytes above 127 from being sign-extended where char is
    // signed.
    for (const char c : text) add(static_cast<std::uint64_t>(static_cast<unsigned char>(c)));
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Samples are hashed as the run delivers them, ahead of what add_run() adds, so their number and
// order count too. The class keeps a reference; the Fingerprint has to outlive the run.
class SampleFingerprint final : public RunSink {
 public:
  explicit SampleFingerprint(Fingerprint& print) : print_(print) {}
  void on_sample(const RunSample& x) override {
    for (const double v : {x.time, x.current, x.voltage, x.speed, x.force}) print_.add(v);
  }

 private:
  Fingerprint& print_;
};

// Each list is hashed in drawing order, lines before circles before texts, so how the three kinds
// were interleaved does not show. A text counts by its place, wording and colour, not by its font
// size or measured box. An empty surface adds nothing.
template <class Surface>
void add_surface(Fingerprint& print, const Surface& s) {
  for (const auto& l : s.lines()) {
    for (const float v : {l.x1, l.y1, l.x2, l.y2}) print.add(v);
    print.add(static_cast<std::uint64_t>(l.colour.value));
  }
  for (const auto& c : s.circles()) {
    for (const float v : {c.cx, c.cy, c.radius}) print.add(v);
    print.add(static_cast<std::uint64_t>(c.colour.value));
  }
  for (const auto& t : s.texts()) {
    print.add(t.x);
    print.add(t.y);
    print.add(t.text);
    print.add(static_cast<std::uint64_t>(t.colour.value));
  }
}

void add_run(Fingerprint& print, const RedrawResult& result, const Store& store) {
  // The order of store_doubles() is part of the fingerprint: adding or moving a field there
  // changes the result even if the run stays the same.
  for (double Store::*field : testing::store_doubles()) print.add(store.*field);
  // Without the cast the bool would convert equally well to the integer, double and float
  // overloads, and the call would be ambiguous.
  print.add(static_cast<std::uint64_t>(store.ManualOff));
  const RunSummary& r = result.summary;
  print.add(static_cast<std::uint64_t>(r.steps));
  for (const double v : {r.peak_current, r.peak_switch_voltage, r.last_drive_voltage, r.peak_force,
                         r.peak_speed, r.peak_inductance, r.conduction_loss}) {
    print.add(v);
  }
  print.add(r.stop_reason);
  for (const auto* lines : {&result.texts.circuit, &result.texts.projectile}) {
    for (const SummaryLine& line : *lines) print.add(line.text);
  }
  print.add(result.texts.header_for_centring);
}

// Selects which of the three drawing calls a case goes through, and thereby which graph, if any,
// goes to a page.
enum class Redraw { screen, circuit_page, projectile_page };

struct GoldenCase {
  const char* name;
  Redraw redraw;
  std::function<void(Store&, RunInputs&)> set_up;
  std::uint64_t run_fingerprint;      // samples, store, summary and texts
  std::uint64_t drawing_fingerprint;  // both surfaces
};

struct Fingerprints {
  std::uint64_t run;
  std::uint64_t drawing;
};

Fingerprints redraw(const GoldenCase& c) {
  Store store = testing::default_store();
  // Comes between the defaults and the case's own changes, so that set_up can still take the
  // projectile out again.
  store.NoProjectile = false;
  RunInputs inputs;
  c.set_up(store, inputs);
  Fingerprint run;
  Fingerprint drawing;
  SampleFingerprint samples(run);
  RecordingSurface circuit;
  RecordingSurface projectile(6000, 5000);
  RecordingPage page;
  RedrawResult result;
  // Each call uses two of the three surfaces: the page takes the circuit surface's place in one
  // branch and the projectile surface's in another. The one left out stays empty and has no effect
  // on the drawing fingerprint.
  switch (c.redraw) {
    case Redraw::screen:
      result = draw_graph(store, inputs, circuit, projectile, 7320, &samples);
      break;
    case Redraw::circuit_page:
      result = print_graph(store, inputs, page, projectile, true, 7320, &samples);
      break;
    case Redraw::projectile_page:
      result = print_graph_dina(store, inputs, page, circuit, false, 7320, &samples);
      break;
  }
  add_run(run, result, store);
  add_surface(drawing, circuit);
  add_surface(drawing, projectile);
  add_surface(drawing, page);
  return {run.value(), drawing.value()};
}

void topology(Store& s, int code) {
  s.Topology = code;
  // || binds tighter than ?:, so this reads (2 or 4) ? 0.01 : 1.4. Together with the snubber line
  // below, code 2 gets 0.01 for both, code 3 gets 1.4 and 0.01, code 4 gets 0.01 and 0, and codes
  // 1 and 5 get 1.4 and 0.
  s.SwitchDrop = code == 2 || code == 4 ? 0.01 : 1.4;
  s.DiodeDrop = 0.8;
  s.Esr = 0.01;
  s.SnubberResistance = code == 2 || code == 3 ? 0.01 : 0;
}

using M = MagnetizationModel;

// A row states only what differs from the default store and inputs. Changing topology(), the
// defaults or a row's settings changes the run, and with it the recorded values.
const GoldenCase kCases[] = {
    {"off_damped", Redraw::screen, [](Store& s, RunInputs&) { s.NoProjectile = true; },
     0xb9fe4c8883c7808dULL, 0x986b05ae7bb2779fULL},
    {"polynomial_damped", Redraw::screen, [](Store&, RunInputs&) {}, 0xaa05bae54b9ca2caULL,
     0x2d654055cda0d493ULL},
    {"tanh_mosfet_crossing", Redraw::screen,
     [](Store& s, RunInputs& in) {
       topology(s, 2);
       s.CrossPoint = 0;
       in.model = M::hyperbolic_tangent;
     },
     0x337248dffa813328ULL, 0xfad3a92539b081edULL},
    {"custom_half_bridge_cursor", Redraw::screen,
     [](Store& s, RunInputs& in) {
       topology(s, 4);
       s.TimeOff = 400;
       s.CursorTime = 300;
       in.model = M::custom_curve;
     },
     0xc454c1b1176d96e3ULL, 0xa6057b596e8662adULL},
    {"none_scr", Redraw::screen,
     [](Store& s, RunInputs& in) {
       topology(s, 1);
       in.model = M::none;
     },
     0xcb7e00314ef387a9ULL, 0xb5ac26a8375c96bdULL},
    {"polynomial_igbt_manual_off", Redraw::screen,
     [](Store& s, RunInputs&) {
       topology(s, 3);
       s.TimeOff = 250;
       // The cursor stands exactly on the switch-off time. add_run() hashes ManualOff after the
       // run, so the state it ends in is pinned as well.
       s.CursorTime = 250;
       s.ManualOff = true;
     },
     0xce6dc8b8f5ca3905ULL, 0x392760b77e76efb4ULL},
    {"off_igbt_half_bridge_fine_step", Redraw::screen,
     [](Store& s, RunInputs& in) {
       topology(s, 5);
       s.NoProjectile = true;
       s.TimeOff = 150;
       // Step and timescale are given as text, so this case also depends on how the inputs are
       // parsed.
       in.timestep_text = "0.1";
       in.timescale_text = "700";
     },
     0x293140ef7dd7aaf0ULL, 0x601ccf04d1f774bcULL},
    {"polynomial_igbt_circuit_page", Redraw::circuit_page,
     [](Store& s, RunInputs&) {
       topology(s, 3);
       s.TimeOff = 300;
     },
     0x8e65feb212a3d28fULL, 0xede65fdc4491a1e6ULL},
    {"tanh_half_bridge_projectile_page", Redraw::projectile_page,
     [](Store& s, RunInputs& in) {
       topology(s, 5);
       s.TimeOff = 300;
       in.model = M::hyperbolic_tangent;
     },
     0xc5c54c48a4481ecfULL, 0xa6ebd23b3a9dd5b5ULL},
    {"off_mosfet_circuit_page", Redraw::circuit_page,
     [](Store& s, RunInputs&) {
       topology(s, 2);
       s.NoProjectile = true;
       s.TimeOff = 200;
     },
     0xf4698f98e720bd68ULL, 0x78d7d6f2e0721107ULL},
    {"custom_mosfet_half_bridge_projectile_page", Redraw::projectile_page,
     [](Store& s, RunInputs& in) {
       topology(s, 4);
       s.TimeOff = 350;
       in.model = M::custom_curve;
     },
     0x94d5fabae72c2b23ULL, 0xb66b6d8690de4ea4ULL},
    // Runs that stop: no step at all, and a state that overflows.
    {"zero_timestep", Redraw::screen, [](Store&, RunInputs& in) { in.timestep_text = "0"; },
     0xdf65c322928ad481ULL, 0xe2d3752c53930809ULL},
    {"diverging", Redraw::screen,
     [](Store& s, RunInputs&) {
       topology(s, 2);
       // The square of this, as a capacitor's energy needs it, would be 1e600, far past the
       // largest double of about 1.8e308.
       s.CapVoltage = 1e300;
     },
     0x0acf9e4ba8b62031ULL, 0xc113d4077732d173ULL},
    // A current that grows without bound until it overflows, thousands of steps in.
    {"diverging_mid_run", Redraw::screen,
     [](Store& s, RunInputs&) {
       topology(s, 2);
       // With a negative resistance the voltage across it drives the current on instead of damping
       // it.
       s.Resistance = -100;
     },
     0x0332db395af171d2ULL, 0xdaa2e55e7d8aea9eULL},
    {"off_diverging_mid_run_circuit_page", Redraw::circuit_page,
     [](Store& s, RunInputs&) {
       topology(s, 3);
       s.NoProjectile = true;
       s.Resistance = -100;
     },
     0xbc52f01eeca45fc4ULL, 0x4ee4c6df1db22e6cULL},
    {"tanh_diverging_mid_run_projectile_page", Redraw::projectile_page,
     [](Store& s, RunInputs& in) {
       topology(s, 4);
       s.Resistance = -100;
       // The other diverging cases leave the cursor at its default; this one sets it in a run that
       // may stop early.
       s.CursorTime = 3000;
       in.model = M::hyperbolic_tangent;
     },
     0x6ed1f40214c3c32bULL, 0xaa914a803be67c7bULL},
};

class GoldenRedraw : public ::testing::TestWithParam<GoldenCase> {};

// Two checks narrow down a change: if the run's fingerprint holds and the drawing's does not,
// samples, store, summary and texts are unchanged and only the drawing moved. The failure message
// gives the new value in hex, as the table writes it.
TEST_P(GoldenRedraw, FingerprintsAreUnchanged) {
  const Fingerprints prints = redraw(GetParam());
  EXPECT_EQ(prints.run, GetParam().run_fingerprint) << std::hex << prints.run;
  EXPECT_EQ(prints.drawing, GetParam().drawing_fingerprint) << std::hex << prints.drawing;
}

// The name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits and underscores.
std::string case_name(const ::testing::TestParamInfo<GoldenCase>& c) {
  return c.param.name;
}

INSTANTIATE_TEST_SUITE_P(Runs, GoldenRedraw, ::testing::ValuesIn(kCases), case_name);

}  // namespace
}  // namespace tarvik
