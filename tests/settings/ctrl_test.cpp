/*
 * Checks how the control dialog turns its option buttons and texts into circuit values in the
 * shared store. An option click sets the captions, the default switch value and whether the
 * snubber can be edited, then stores and redraws; a field edit stores and redraws too. Texts are
 * in thousandths (mV or mOhm), so 1400 is stored as 1.4. A text rewritten by a click counts as an
 * edit of its own, which is why the tests count redraws as well as values.
 */
#include <gtest/gtest.h>

#include <string>

#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

class CtrlTest : public WindowsTest {
 protected:
  // "Controlled RCL" in the simulation window, as the user chooses it.
  ctrl& controlled() {
    started();
    // This click shows the dialog, and its activation stores the design values, so tests that
    // start here begin with Topology 1, not 0.
    grafici().Option2.click();
    return dialog();
  }
};

TEST_F(CtrlTest, IsCreatedHiddenWithItsDesignStateAndWritesNothing) {
  ctrl& d = dialog();
  EXPECT_FALSE(d.is_shown());
  EXPECT_EQ(d.windowTitle().toStdString(), "Control Options");
  EXPECT_TRUE(d.Option1.value());
  EXPECT_EQ(d.Label1.caption(), "Switch Voltage rop");
  EXPECT_EQ(d.Label2.caption(), "mV");
  EXPECT_EQ(d.Text1.text(), "1400");
  EXPECT_EQ(d.Text2.text(), "800");
  EXPECT_EQ(d.Text3.text(), "10");
  EXPECT_EQ(d.Text4.text(), "10");
  EXPECT_FALSE(d.Text4.enabled());
  EXPECT_EQ(d.Label7[0].caption(), "");
  EXPECT_EQ(d.Label7[1].caption(), "");
  EXPECT_EQ(d.Frame1->title().toStdString(), "Topology");
  EXPECT_EQ(d.Frame2->title().toStdString(), "Semiconductors");
  EXPECT_EQ(d.Frame3->title().toStdString(), "External resistance (ESR,etc)");
  EXPECT_EQ(d.Frame4->title().toStdString(), "Snubber resistor");
  EXPECT_EQ(d.Label5.caption(), "Diode voltage drop");
  EXPECT_EQ(d.Label8.caption(), "mOhm");
  EXPECT_EQ(d.Label9.caption(), "mOhm");
  const char* captions[] = {"Scr + diode (free running)", "MosFET + diode + Res",
                            "IGBT + diode + R", "HalfBridge (MosFETs)", "HalfBridge (IGBTs)"};
  // Topologies are numbered from 1 because 0 in the store stands for the damped circuit; the
  // captions array starts at 0, hence n - 1.
  for (int n = 1; n <= ctrl::kTopologies; ++n) {
    EXPECT_EQ(d.option(n).widget()->text().toStdString(), captions[n - 1]);
  }
  // Option1 is already selected, yet nothing is stored until the dialog is activated, clicked or
  // edited.
  EXPECT_EQ(store_.Topology, 0);
  EXPECT_EQ(store_.SwitchDrop, 0);
  EXPECT_EQ(redraws(), 0);
}

struct TopologyCase {
  int number;
  const char* switch_label;
  const char* unit;
  const char* switch_text;
  const char* multiplier;
  bool snubber_editable;
  // Holds volts or ohms according to the unit: 1400 mV becomes 1.4, while 10 mOhm becomes 0.01 in
  // the same store field.
  double switch_drop;
  // Does not follow from snubber_editable: topology 1 locks the field but still stores its 10 mOhm
  // as 0.01, while 4 and 5 store 0.
  double snubber;
};

class TopologyOption : public CtrlTest, public ::testing::WithParamInterface<TopologyCase> {};

TEST_P(TopologyOption, SetsItsLabelsAndDefaultThenStores) {
  const TopologyCase& c = GetParam();
  ctrl& d = controlled();
  // For topology 1 the click lands on the option that is already selected, and it must still write
  // the captions.
  d.option(c.number).click();
  EXPECT_EQ(d.Label1.caption(), c.switch_label);
  EXPECT_EQ(d.Label2.caption(), c.unit);
  EXPECT_EQ(d.Text1.text(), c.switch_text);
  EXPECT_EQ(d.Label7[0].caption(), c.multiplier);
  EXPECT_EQ(d.Label7[1].caption(), c.multiplier);
  EXPECT_EQ(d.Text4.enabled(), c.snubber_editable);
  EXPECT_EQ(store_.Topology, c.number);
  EXPECT_DOUBLE_EQ(store_.SwitchDrop, c.switch_drop);
  EXPECT_DOUBLE_EQ(store_.SnubberResistance, c.snubber);
}

INSTANTIATE_TEST_SUITE_P(
    Topologies, TopologyOption,
    ::testing::Values(TopologyCase{1, "Switch Voltage drop", "mV", "1400", "", false, 1.4, 0.01},
                      TopologyCase{2, "Switch Resistance", "mOhm", "10", "", true, 0.01, 0.01},
                      TopologyCase{3, "Switch Voltage drop", "mV", "1400", "", true, 1.4, 0.01},
                      TopologyCase{4, "Switch Resistance", "mOhm", "10", "2x", false, 0.01, 0},
                      TopologyCase{5, "Switch Voltage drop", "mV", "1400", "2x", false, 1.4, 0}));

TEST_F(CtrlTest, AnOptionClickResetsTheSwitchValueTypedBefore) {
  ctrl& d = controlled();
  d.Option3.click();
  d.Text1.set_text("2000");
  EXPECT_DOUBLE_EQ(store_.SwitchDrop, 2);
  const long before = redraws();
  // Topologies 3 and 5 share the unit and the default of 1400, and even so the typed 2000 is not
  // carried over.
  d.Option5.click();
  EXPECT_EQ(d.Text1.text(), "1400");
  EXPECT_DOUBLE_EQ(store_.SwitchDrop, 1.4);
  // the rewritten text's change runs GetParameters nested, then the click's own
  EXPECT_EQ(redraws() - before, 2);
}

TEST_F(CtrlTest, AClickThatKeepsTheSwitchTextRedrawsOnce) {
  ctrl& d = controlled();
  // Taken once for both clicks, so the second expectation counts the two together. Writing a text
  // equal to the present one is no change and starts no nested redraw.
  const long before = redraws();
  d.Option3.click();  // "1400" already
  EXPECT_EQ(redraws() - before, 1);
  d.Option3.click();  // a click on the selected option still clicks
  EXPECT_EQ(redraws() - before, 2);
}

TEST_F(CtrlTest, TheHalfBridgesStoreNoSnubberButKeepItsText) {
  ctrl& d = controlled();
  d.Option2.click();
  d.Text4.set_text("25");
  EXPECT_DOUBLE_EQ(store_.SnubberResistance, 0.025);
  // The half bridge overrides only the stored value. The 25 stays in the field, so going back to
  // topology 3 reads it again and stores 0.025 without new typing.
  d.Option4.click();
  EXPECT_FALSE(d.Text4.enabled());
  EXPECT_EQ(d.Text4.text(), "25");
  EXPECT_EQ(store_.SnubberResistance, 0);
  d.Option3.click();
  EXPECT_TRUE(d.Text4.enabled());
  EXPECT_DOUBLE_EQ(store_.SnubberResistance, 0.025);
}

TEST_F(CtrlTest, EveryFieldEditStoresAllValuesAndRedraws) {
  ctrl& d = controlled();
  long before = redraws();
  d.Text2.set_text("650");
  EXPECT_DOUBLE_EQ(store_.DiodeDrop, 0.65);
  // A text that is no number is stored as 0, and the negative value below keeps its sign: neither
  // is refused or limited to a range.
  d.Text3.set_text("abc");
  EXPECT_EQ(store_.Esr, 0);
  d.Text1.set_text("-300");
  EXPECT_DOUBLE_EQ(store_.SwitchDrop, -0.3);
  EXPECT_EQ(redraws() - before, 3);
  // Topology 1 is still selected here, so the snubber field is disabled during the next edit.
  before = redraws();
  d.Text4.set_text("40");  // written by code while disabled: still a change
  EXPECT_DOUBLE_EQ(store_.SnubberResistance, 0.04);
  EXPECT_EQ(redraws() - before, 1);
}

TEST_F(CtrlTest, ActivationStoresTheDialog) {
  ctrl& d = controlled();
  // Values the dialog does not show are put into the store, so the expectations can hold only if
  // activation writes the option and the fields back.
  store_.Topology = 0;
  store_.Esr = 5;
  grafici().activate();  // the user returns to the dialog from the graph
  d.activate();
  EXPECT_EQ(store_.Topology, 1);
  EXPECT_DOUBLE_EQ(store_.Esr, 0.01);
}

TEST_F(CtrlTest, TheCloseBoxDiscardsAndTheNextShowStoresTheDesignDefaults) {
  ctrl& d = controlled();
  d.Option4.click();
  d.Text2.set_text("500");
  d.close_window();
  discard_closed_windows();
  grafici().Option1.click();
  grafici().Option2.click();
  // The new dialog starts from its design values: 500 is gone and topology 4 is back to 1. The
  // projectile window and the curve editor, by contrast, return with their entries.
  EXPECT_EQ(dialog().Text2.text(), "800");
  EXPECT_EQ(store_.Topology, 1);
  EXPECT_DOUBLE_EQ(store_.DiodeDrop, 0.8);
}

}  // namespace
}  // namespace tarvik::testing
