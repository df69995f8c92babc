/*
 * Checks one time step of the projectile's motion: the magnetic force, static friction, the EMF
 * fed back to the circuit and the coil inductance. The fixture builds the field and the
 * magnetization from the default store, and its helpers supply the friction, print-run and
 * starting values that a test varies. Each test runs a single step from such a state and compares
 * the result with the starting state, with a second step or with an energy worked out from the
 * speeds. No state carries over between steps.
 */
#include "sim/projectile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "default_store.h"

namespace tarvik {
namespace {

constexpr double kDt = 1e-6;

// The default coil and projectile, the polynomial model, 100 A in the coil.
class ProjectileStepTest : public ::testing::Test {
 protected:
  ProjectileStepTest()
      : store_(testing::default_store()),
        field_(CoilGeometry{store_.Turns, store_.WindingLength, store_.InnerRadius,
                            store_.OuterRadius, store_.Pi}),
        magnetization_(MagnetizationModel::polynomial,
                       MaterialParameters{store_.SatMagnetization, store_.InitialSusc, store_.Mu0},
                       store_.CurveH, store_.CurveJ) {}

  // Friction is given per kilogram: the step multiplies it by the mass, so the tests divide a
  // wanted force by ProjMass. The values are positional and must keep the order
  // ProjectileParameters expects.
  ProjectileParameters parameters(double friction = 0, bool print_run = false,
                                  double fzi = 0.5) const {
    const double d = store_.ProjDiameter;
    return {store_.ProjLength,
            store_.Pi * (d * d) / 4,
            store_.ProjMass,
            friction,
            store_.NormConstant,
            store_.OpenCoilInductance,
            fzi,
            print_run};
  }

  RunState state(double position, double speed = 0, double current = 100) const {
    RunState s;
    s.I = current;
    s.position = position;
    s.speed = speed;
    s.inductance = store_.OpenCoilInductance;
    s.peak_inductance = store_.OpenCoilInductance;
    // Starts far below any real speed, so the first step sets the peak even when the speed is
    // negative.
    s.peak_speed = -1e14;
    return s;
  }

  // Works on a copy, since the step changes its state in place; callers can still compare against
  // the state they passed in.
  RunState step(RunState s, const ProjectileParameters& p) const {
    ProjectileStep(field_, magnetization_, p)(s, kDt);
    return s;
  }

  // Must stay declared before the field and the magnetization, whose initialisers read it: members
  // are initialised in declaration order.
  Store store_;
  AxialField field_;
  Magnetization magnetization_;
};

// Both steps start from rest, so the position can only move if the update already uses what this
// step gained.
TEST_F(ProjectileStepTest, IsPulledTowardsTheWindingsCentreFromEitherSide) {
  const RunState before = step(state(-0.01), parameters());
  const RunState after = step(state(0.01), parameters());
  EXPECT_GT(before.force, 0);
  EXPECT_LT(after.force, 0);
  // The field is even in z, so the force is odd in the position.
  EXPECT_NEAR(after.force, -before.force, 1e-12 * before.force);
  EXPECT_GT(before.speed, 0);
  EXPECT_GT(before.position, -0.01);
}

TEST_F(ProjectileStepTest, StaticFrictionHoldsBelowItsThresholdAndReducesTheForceAbove) {
  const double free_force = step(state(-0.01), parameters()).force;
  const double m = store_.ProjMass;

  const RunState reduced = step(state(-0.01), parameters(free_force / 2 / m));
  EXPECT_NEAR(reduced.force, free_force / 2, 1e-12 * free_force);

  // Friction of twice the pull must cancel it to exactly 0, not turn it round into a backward
  // force.
  const RunState held = step(state(-0.01), parameters(2 * free_force / m));
  EXPECT_EQ(held.force, 0);
  EXPECT_EQ(held.speed, 0);
  EXPECT_EQ(held.position, -0.01);
}

TEST_F(ProjectileStepTest, FrictionDoesNotBrakeAProjectileWithoutMagneticForce) {
  RunState s = state(-0.01, 3, 0);
  // Arbitrary nonzero EMF and an inductance off the empty-coil value, so that a reset would show
  // up as a change.
  s.emf = 7;
  s.inductance = store_.OpenCoilInductance + 5;
  const RunState next = step(s, parameters(1000));
  EXPECT_EQ(next.force, 0);
  EXPECT_EQ(next.speed, 3);
  EXPECT_DOUBLE_EQ(next.position, -0.01 + 3 * kDt);
  // No current: nothing to feed the power back through.
  EXPECT_EQ(next.emf, 7);
  EXPECT_EQ(next.inductance, store_.OpenCoilInductance + 5);
}

TEST_F(ProjectileStepTest, FeedsTheGainedKineticEnergyBackIntoTheCircuit) {
  const RunState before = state(-0.01, 2);
  const RunState after = step(before, parameters());
  const double m = store_.ProjMass;
  const double gained = m / 2 * (after.speed * after.speed - before.speed * before.speed);
  ASSERT_GT(gained, 0);
  // The EMF takes that energy out of the circuit within the step...
  EXPECT_NEAR(-after.emf * before.I * kDt, gained, 1e-9 * gained);
  // ...and the inductance grows by dt * P / I^2 (in uH).
  const double dL = (after.inductance - before.inductance) / 1000000;
  // The tolerance is wider than for the EMF because dL is a small difference of two nearly equal
  // inductances and loses digits.
  EXPECT_NEAR(dL * before.I * before.I, gained, 1e-6 * gained);
  EXPECT_EQ(after.peak_inductance, after.inductance);
  EXPECT_EQ(after.peak_force, after.force);
  EXPECT_EQ(after.peak_speed, after.speed);
}

TEST_F(ProjectileStepTest, ABrakedProjectileLowersTheInductanceButNotBelowTheEmptyCoil) {
  const double Lopen = store_.OpenCoilInductance;
  // Past the centre and moving away, so the pull opposes the motion and the power is negative.
  RunState s = state(0.01, 10);
  s.inductance = Lopen + 100;
  const RunState lowered = step(s, parameters());
  EXPECT_LT(lowered.speed, 10);
  EXPECT_GT(lowered.emf, 0);
  EXPECT_LT(lowered.inductance, Lopen + 100);
  EXPECT_GT(lowered.inductance, Lopen);

  // Only 1e-9 uH above the empty coil, less than one step takes off, so the lower limit must give
  // exactly Lopen.
  s.inductance = Lopen + 1e-9;
  EXPECT_EQ(step(s, parameters()).inductance, Lopen);
}

TEST_F(ProjectileStepTest, PrintRunTakesTheInductanceFromTheFieldAtTheCentre) {
  const double Lopen = store_.OpenCoilInductance;
  const RunState half = step(state(-0.01, 2), parameters(0, true, 0.5));
  const RunState quarter = step(state(-0.01, 2), parameters(0, true, 0.25));
  ASSERT_GT(half.inductance, Lopen);
  // Inversely proportional to the FZI factor.
  EXPECT_NEAR(quarter.inductance - Lopen, 2 * (half.inductance - Lopen),
              1e-12 * (half.inductance - Lopen));
  // The EMF is the same rule as on screen.
  EXPECT_EQ(half.emf, step(state(-0.01, 2), parameters()).emf);
}

TEST_F(ProjectileStepTest, PrintRunHasNoLowerInductanceLimit) {
  // A negative factor turns the added inductance negative; the screen rule would stop at the
  // empty-coil value.
  const RunState s = step(state(-0.01, 2), parameters(0, true, -0.5));
  EXPECT_LT(s.inductance, store_.OpenCoilInductance);
}

TEST_F(ProjectileStepTest, PrintRunKeepsTheInductanceForAZeroFziFactor) {
  RunState s = state(-0.01, 2);
  // The offset of 3 tells keeping the previous inductance apart from falling back to the empty
  // coil's.
  s.inductance = store_.OpenCoilInductance + 3;
  const RunState next = step(s, parameters(0, true, 0));
  EXPECT_EQ(next.inductance, store_.OpenCoilInductance + 3);
  EXPECT_TRUE(std::isfinite(next.emf));
}

}  // namespace
}  // namespace tarvik
