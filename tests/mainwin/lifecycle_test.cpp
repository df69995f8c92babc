// The program's start (the load sequence and the first Activate) and its end (the closing
// sequence).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/number_text.h"
#include "mainwin/frm_about.h"
#include "program.h"
#include "session/default_bh_curve.h"
#include "settings/bh.h"
#include "settings/grafici.h"

namespace tarvik::testing {
namespace {

TEST(Lifecycle, TheLoadSequenceSetsTheStartUpValues) {
  Program p;
  p.start();
  const Store& s = p.store();
  EXPECT_TRUE(s.NoProjectile);
  // Mu0 is built from a shorter pi than the one stored in Pi. The comparison tolerates just a few
  // units in the last place, so using Pi in the product would fail here.
  EXPECT_DOUBLE_EQ(s.Mu0, 4 * 3.14159265 * 1e-7);
  EXPECT_DOUBLE_EQ(s.Pi, 3.1415926534);
  EXPECT_DOUBLE_EQ(s.TimeOff, 10000);
}

TEST(Lifecycle, TheLoadSequenceFillsTheCurveEditorWithTheDefaultTable) {
  Program p;
  p.start();
  bh& editor = p.app.simulation().curve_editor();
  EXPECT_FALSE(editor.is_shown());
  EXPECT_EQ(editor.Hfield[0].text(), " 0");
  EXPECT_EQ(editor.Bfield[1].text(), " .227065");
  EXPECT_EQ(editor.Hfield[38].text(), " 7529997.6");
  EXPECT_EQ(editor.Bfield[38].text(), " 11.62247391");
  const Store& s = p.store();
  // The store holds the curve in another form than the editor: CurveH is Mu0 times the field, and
  // CurveJ is the editor's B less that product. For the last point, 7529997.6 * Mu0 = 9.462474 and
  // 11.622474 - 9.462474 = 2.16.
  EXPECT_NEAR(s.CurveH[20], 0.4, 1e-6);
  EXPECT_NEAR(s.CurveJ[20], 2.16, 1e-6);
  EXPECT_NEAR(s.CurveJ[38], 2.16, 1e-6);
  EXPECT_NEAR(s.CurveH[38], 9.462474, 1e-6);
  EXPECT_NEAR(s.CurveJ[1], 0.227048, 1e-6);
}

TEST(Lifecycle, StartCalculatesInTheLoadAndAgainAtTheFirstActivate) {
  Program p;
  frmMain& w = p.start();
  // An exact count, so one more calculation anywhere in the start makes this fail.
  EXPECT_EQ(p.app.session().calculations(), 2);
  EXPECT_TRUE(w.is_shown());
  EXPECT_EQ(p.app.windows().active(), &w);
  EXPECT_FALSE(p.force().is_shown());
  EXPECT_FALSE(p.app.simulation().grafici().is_shown());
}

TEST(Lifecycle, QuitClosesEveryOtherWindowTheMostRecentFirstThenEnds) {
  Program p;
  frmMain& w = p.start();
  w.mnuHelpAbout->trigger();
  EXPECT_TRUE(p.app.about_box().is_shown());
  // The designer window is gone after this, so w must not be used any more.
  w.mnuFileExit->trigger();
  EXPECT_EQ(p.quits, 1);
  const auto& remaining = p.app.windows().windows();
  // Names each window left over, which a bare check for emptiness would not.
  for (const auto* left : remaining) ADD_FAILURE() << left->windowTitle().toStdString();
  EXPECT_TRUE(remaining.empty());
  EXPECT_EQ(p.app.existing_main_window(), nullptr);
}

TEST(Lifecycle, TheCloseBoxRunsTheClosingSequenceToo) {
  MemorySettings settings;
  Program p(&settings);
  frmMain& w = p.start();
  w.close();
  EXPECT_EQ(p.quits, 1);
  // The four are the window's left, top, width and height.
  EXPECT_EQ(settings.values.size(), 4u);
  EXPECT_TRUE(p.app.windows().windows().empty());
}

TEST(Lifecycle, TheAboutBoxIsModalOverTheDesignerWindow) {
  Program p(nullptr, false);
  frmMain& w = p.start();
  w.mnuHelpAbout->trigger();
  frmAbout& about = p.app.about_box();
  // Reached with the box still open, so the menu action doesn't wait for it to close.
  EXPECT_TRUE(about.is_shown());
  EXPECT_EQ(about.windowModality(), Qt::ApplicationModal);
  about.cmdOK.click();
  EXPECT_EQ(p.app.windows().active() == &about, false);
}

}  // namespace
}  // namespace tarvik::testing
