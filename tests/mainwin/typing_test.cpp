// A user typing a valid number into a field whose rule replaces invalid texts: the number
// typed is the one that arrives, whatever the rule made of the keystrokes on the way.
#include <gtest/gtest.h>

#include <QTest>
#include <string>

#include "core/texts.h"
#include "program.h"
#include "settings/grafici.h"
#include "settings/simulation_windows.h"

namespace tarvik::testing {
namespace {

using FieldOf = toolkit::TextField& (*)(Program&);
using StoredOf = double (*)(Program&);

toolkit::TextField& force_resistance(Program& p) {
  return p.force().Text2;
}
toolkit::TextField& force_inductance(Program& p) {
  return p.force().Text1;
}
toolkit::TextField& turns(Program& p) {
  return p.main().Text1;
}
toolkit::TextField& capacity(Program& p) {
  return p.main().Text15;
}
toolkit::TextField& winding_length(Program& p) {
  return p.main().Text5;
}
toolkit::TextField& wire_diameter(Program& p) {
  return p.main().Text2;
}
toolkit::TextField& timestep(Program& p) {
  return p.app.simulation().grafici().Text1;
}

// Selects the whole text and types `keys` over it; no keys clear the field.
void type_over(toolkit::TextField& field, const char* keys) {
  // Selecting the old text first makes the next key replace it; without this the keys would be
  // added to what the field already shows.
  QTest::keyClick(field.widget(), Qt::Key_A, Qt::ControlModifier);
  // An empty string sends no key event at all and would leave the old text selected but in place,
  // so clearing needs a key of its own.
  if (*keys == '\0') {
    QTest::keyClick(field.widget(), Qt::Key_Backspace);
  } else {
    QTest::keyClicks(field.widget(), keys);
  }
}
// Return marks the end of the edit. Until then the widget keeps what was typed, even if invalid;
// EndingAnInvalidEdit sees the rule's text appear in it only after this key.
void end_edit(toolkit::TextField& field) {
  QTest::keyClick(field.widget(), Qt::Key_Return);
}
// Reads the widget and not the field object, because the two differ during an invalid edit: with
// "0" typed as a resistance the widget holds "0" while field.text() gives "0.001".
std::string shown(const toolkit::TextField& field) {
  return field.widget()->text().toStdString();
}
std::string tip(const toolkit::TextField& field) {
  return field.widget()->toolTip().toStdString();
}

// A row needs a first_key that is invalid by itself and a rest that makes the joined text valid,
// as "0" and ".45" give "0.45".
struct TypedCase {
  const char* name;
  FieldOf field;
  StoredOf stored;
  const char* first_key;  // "" clears the field
  const char* rule_text;  // what the rule makes of the first key
  double stored_meanwhile;
  const char* rest;
  double stored_at_end;
};

class TypingAValue : public ::testing::TestWithParam<TypedCase> {};

// Looks at three moments: after the invalid first key, when the store already holds the rule's
// value; after the rest, when the typed value has replaced it; and after Return.
TEST_P(TypingAValue, ReachesTheStoreAsTyped) {
  const TypedCase& c = GetParam();
  Program p;
  p.start();
  toolkit::TextField& field = c.field(p);
  type_over(field, c.first_key);
  EXPECT_EQ(shown(field), c.first_key);
  EXPECT_EQ(field.text(), c.rule_text);
  EXPECT_EQ(tip(field), std::string("Using ") + c.rule_text + " until a valid value is typed");
  EXPECT_DOUBLE_EQ(c.stored(p), c.stored_meanwhile);

  // These keys go in behind first_key with no new selection. Had the rule written its text into
  // the widget, ".45" would have landed behind "0.001" and the text shown would not be "0.45".
  QTest::keyClicks(field.widget(), c.rest);
  const std::string typed = std::string(c.first_key) + c.rest;
  EXPECT_EQ(shown(field), typed);
  EXPECT_EQ(field.text(), typed);
  EXPECT_EQ(tip(field), "");
  EXPECT_DOUBLE_EQ(c.stored(p), c.stored_at_end);
  // The value was already stored with the last key, so ending a valid edit must change neither the
  // text nor the store.
  end_edit(field);
  EXPECT_EQ(field.text(), typed);
  EXPECT_DOUBLE_EQ(c.stored(p), c.stored_at_end);
}

// The first two rows type into the same field but read two different members of the store, since
// both have to follow it. Row names become part of the test names, so they must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    RuledFields, TypingAValue,
    ::testing::Values(TypedCase{"ForcedResistance", force_resistance,
                                [](Program& p) { return p.store().ForcedResistance; }, "0", "0.001",
                                0.001, ".45", 0.45},
                      TypedCase{"Resistance", force_resistance,
                                [](Program& p) { return p.store().Resistance; }, "0", "0.001",
                                0.001, ".45", 0.45},
                      TypedCase{"ForcedInductance", force_inductance,
                                [](Program& p) { return p.store().ForcedInductance; }, "0", "0.001",
                                0.001, ".5", 0.5},
                      TypedCase{"TurnsAfterClearing", turns,
                                [](Program& p) { return p.store().Turns; }, "", "1", 1, "250", 250},
                      TypedCase{"Capacity", capacity, [](Program& p) { return p.store().Capacity; },
                                "0", "1", 1, ".5", 0.5}),
    [](const ::testing::TestParamInfo<TypedCase>& row) { return row.param.name; });

// 0.05 cm is shorter than one insulated wire: the designer says so and keeps its last coil.
class TypingAShortWinding : public ::testing::TestWithParam<const char*> {};

// The length passes the field's own rule, so the text stays and the tip is empty; the complaint
// arrives through Label29 instead.
TEST_P(TypingAShortWinding, IsTakenAsTypedAndWarnedAbout) {
  Program p;
  frmMain& w = p.start();
  type_over(w.Text5, GetParam());
  end_edit(w.Text5);
  EXPECT_EQ(shown(w.Text5), GetParam());
  EXPECT_EQ(w.Text5.text(), GetParam());
  EXPECT_EQ(w.Label29.caption(), texts::kNotesWindingTooShort);
  EXPECT_EQ(tip(w.Text5), "");
}

// The second spelling checks that ".05" is not rewritten to "0.05" at the end of the edit.
INSTANTIATE_TEST_SUITE_P(Designer, TypingAShortWinding, ::testing::Values("0.05", ".05"));

// Records the time step of the last run from the spacing of its samples.
struct StepProbe final : RunSink {
  // Each sample overwrites step with its distance from the one before, so after a run step holds
  // the spacing of the last two samples. The value of last carries over from run to run: the first
  // difference of a new run is meaningless until its second sample replaces it.
  void on_sample(const RunSample& sample) override {
    step = sample.time - last;
    last = sample.time;
  }
  double last = 0;
  double step = 0;
};

// No run is started by hand: the probe is attached before the typing, and the edit itself sets off
// the runs it measures. The number in the field times 1e-6 is the spacing of the samples.
TEST(TypingATimestep, RunsWithTheRulesStepMeanwhileAndTheTypedOneAtTheEnd) {
  Program p;
  p.start();
  Grafici& g = p.app.simulation().grafici();
  g.Text2.set_text("50");  // short runs
  StepProbe probe;
  p.app.simulation().set_sample_observer(&probe);
  type_over(g.Text1, "0");
  EXPECT_EQ(shown(g.Text1), "0");
  EXPECT_EQ(tip(g.Text1), "Using 0.1 until a valid value is typed");
  // Both tolerances are a hundred-thousandth of the expected step, which leaves room for the
  // digits lost in subtracting two sample times.
  EXPECT_NEAR(probe.step, 0.1e-6, 1e-12);
  QTest::keyClicks(g.Text1.widget(), ".01");
  end_edit(g.Text1);
  EXPECT_EQ(g.Text1.text(), "0.01");
  EXPECT_NEAR(probe.step, 0.01e-6, 1e-13);
  // The probe is declared after the program and so is destroyed before it; detaching it keeps the
  // simulation from holding a pointer to a dead object.
  p.app.simulation().set_sample_observer(nullptr);
}

struct EndedCase {
  const char* name;
  FieldOf field;
  const char* typed;
  const char* replaced_by;
};

class EndingAnInvalidEdit : public ::testing::TestWithParam<EndedCase> {};

// The counterpart of TypingAValue: the text is still invalid when the edit ends, so the rule's
// text must now show in the widget too, and the tip goes away because shown and used text agree
// again.
TEST_P(EndingAnInvalidEdit, AppliesTheRuleVisibly) {
  const EndedCase& c = GetParam();
  Program p;
  p.start();
  toolkit::TextField& field = c.field(p);
  type_over(field, c.typed);
  EXPECT_EQ(shown(field), c.typed);
  end_edit(field);
  EXPECT_EQ(shown(field), c.replaced_by);
  EXPECT_EQ(field.text(), c.replaced_by);
  EXPECT_EQ(tip(field), "");
}

INSTANTIATE_TEST_SUITE_P(
    RuledFields, EndingAnInvalidEdit,
    ::testing::Values(EndedCase{"ForceZero", force_resistance, "0", "0.001"},
                      EndedCase{"ForceTooSmall", force_inductance, "0.0005", "0.001"},
                      EndedCase{"TurnsZero", turns, "0", "1"},
                      EndedCase{"TurnsTooMany", turns, "6000", "5000"},
                      EndedCase{"TurnsNegative", turns, "-3", "1"},
                      EndedCase{"WindingZero", winding_length, "0", "1"},
                      EndedCase{"TimestepLetters", timestep, "abc", "0.1"},
                      EndedCase{"ValidTurnsStay", turns, "250", "250"}),
    [](const ::testing::TestParamInfo<EndedCase>& row) { return row.param.name; });

// A decimal comma ends the number the field rule reads: the rule's text is what the program
// uses, while the field keeps what was typed, marked, with a tip that says what to type.
class EndingACommaEdit : public ::testing::TestWithParam<EndedCase> {};

TEST_P(EndingACommaEdit, KeepsTheTypedTextAndMarksIt) {
  const EndedCase& c = GetParam();
  Program p;
  p.start();
  toolkit::TextField& field = c.field(p);
  type_over(field, c.typed);
  end_edit(field);
  EXPECT_EQ(shown(field), c.typed);
  EXPECT_EQ(field.text(), c.replaced_by);
  EXPECT_NE(tip(field).find("use a point as the decimal mark"), std::string::npos) << tip(field);
  // Every window shows its state again after the next action; the typed text stays.
  p.app.simulation().grafici().Text2.set_text("4000");
  EXPECT_EQ(shown(field), c.typed);
}

INSTANTIATE_TEST_SUITE_P(
    RuledFields, EndingACommaEdit,
    ::testing::Values(EndedCase{"ForceComma", force_resistance, "0,5", "0.001"},
                      EndedCase{"WireComma", wire_diameter, "0,7", "1"},
                      EndedCase{"TimestepComma", timestep, "0,5", "0.1"}),
    [](const ::testing::TestParamInfo<EndedCase>& row) { return row.param.name; });

}  // namespace
}  // namespace tarvik::testing
