#pragma once
// The irreducible work of a run's projectile steps, for comparing a run against: two
// AxialField and two Magnetization evaluations per step, with the inputs the run's steps
// used, in a loop of the same length and nothing else.

#include <vector>

#include "core/store.h"
#include "sim/axial_field.h"
#include "sim/magnetization.h"
#include "sim/run_simulation.h"

namespace tarvik::bench {

// Keeps the compiler from dropping a value it would otherwise never use.
inline void keep(double value) {
  asm volatile("" : : "r,m"(value) : "memory");
}

struct StepInput {
  double position;  // m, where the field saw the projectile
  double current;   // A
};

// Records the inputs of every projectile step of a run that starts at `start_position`.
class StepInputSink : public RunSink {
 public:
  explicit StepInputSink(double start_position) : previous_position_(start_position) {}
  void on_sample(const RunSample& sample) override {
    // The step moved the projectile after the field was evaluated, so the field saw the
    // position the previous step left.
    inputs_.push_back({previous_position_, sample.current});
    previous_position_ = sample.position;
  }
  const std::vector<StepInput>& inputs() const { return inputs_; }

 private:
  double previous_position_;
  std::vector<StepInput> inputs_;
};

class StepFloor {
 public:
  StepFloor(const Store& store, MagnetizationModel model)
      : field_(CoilGeometry{store.Turns, store.WindingLength, store.InnerRadius, store.OuterRadius,
                            store.Pi}),
        magnetization_(model,
                       MaterialParameters{store.SatMagnetization, store.InitialSusc, store.Mu0},
                       store.CurveH, store.CurveJ),
        half_length_(store.ProjLength / 2) {}

  // `chained`: each step's evaluations wait for the previous step's, as in a run, where the
  // next current and position come out of the previous step's force; the carried term is
  // 0 * (M1 - M2), which the compiler may not drop. Without it the loop overlaps the steps,
  // which no sequential integrator can.
  void operator()(const std::vector<StepInput>& steps, bool chained) const {
    double carry = 0;
    for (const auto& [position, current] : steps) {
      const double x = position + carry;
      const double I = current + carry;
      const double B1 = field_(x + half_length_, I);
      const double M1 = magnetization_(B1);
      const double B2 = field_(x - half_length_, I);
      const double M2 = magnetization_(B2);
      keep(M1);
      keep(M2);
      if (chained) carry = 0 * (M1 - M2);
    }
  }

 private:
  AxialField field_;
  Magnetization magnetization_;
  double half_length_;
};

}  // namespace tarvik::bench
