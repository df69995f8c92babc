#pragma once
// A small switched circuit for the tests of the conduction phases: 100 V on 100 uF through
// 1 mH, the switch on unless a test turns it off, and a run that keeps every sample.

#include <vector>

#include "circuit_store.h"
#include "recording_sink.h"
#include "sim/run_simulation.h"

namespace tarvik::testing {

inline constexpr double kL = 1e-3;  // H

inline Store small_circuit(int code, double R, double S, double Vd) {
  Store s = circuit_store(code, 100, 100, 1000, R);
  s.SwitchDrop = S;
  s.DiodeDrop = Vd;
  s.TimeOff = 1e9;  // the switch stays on unless a test turns it off
  return s;
}

struct RunRecord {
  RunSummary summary;
  std::vector<RunSample> samples;
};

inline RunRecord run(Store& s, const char* timescale = "3000",
                     RunVariant variant = RunVariant::screen) {
  RunInputs in;
  in.timescale_text = timescale;
  in.variant = variant;
  RecordingSink sink;
  RunRecord r;
  r.summary = run_simulation(s, in, sink);
  r.samples = sink.samples;
  return r;
}

// The index of the first sample after `t_us`.
inline size_t first_after(const std::vector<RunSample>& x, double t_us) {
  size_t k = 0;
  while (k < x.size() && x[k].time <= t_us * 1e-6) ++k;
  return k;
}

}  // namespace tarvik::testing
