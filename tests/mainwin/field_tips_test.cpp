// The windows show the help table: every input and result control carries its text, and
// hovering a control shows it unless the control has a tip of its own.

#include "mainwin/field_tips.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "core/field_help.h"
#include "mainwin/numbered_fields.h"
#include "program.h"
#include "settings/bh.h"
#include "settings/ctrl.h"
#include "settings/dina.h"
#include "settings/grafici.h"

namespace tarvik::testing {
namespace {

// Checks that the help texts from the field table reach the widgets of the windows, first as their
// "What's This" text and then as the tooltip shown on hovering. The expected texts are looked up
// by field name with find_field_help, so rewording the help needs no change here. The table tests
// walk the design and result fields and find the widgets through window_of and help_widgets.
toolkit::Window& window_of(App& app, DesignWindow kind) {
  SimulationWindows& windows = app.simulation();
  switch (kind) {
    case DesignWindow::designer:
      return app.main_window();
    case DesignWindow::forcing:
      return app.forcing_dialog();
    case DesignWindow::simulation:
      return windows.grafici();
    case DesignWindow::topology:
      return windows.topology_dialog();
    case DesignWindow::projectile:
      return windows.projectile_window();
    // Leaves the switch for the return below, so the function ends in a return whatever the value.
    case DesignWindow::curve_editor:
      break;
  }
  return windows.curve_editor();
}

// Requires at least one widget for the field, so a control name that matches nothing fails and
// does not pass through an empty loop.
void expect_help(App& app, DesignWindow kind, std::string_view control, int number,
                 std::string_view name) {
  const FieldHelp* help = find_field_help(name);
  ASSERT_NE(help, nullptr) << name;
  const std::vector<QWidget*> widgets = help_widgets(window_of(app, kind), kind, control, number);
  EXPECT_FALSE(widgets.empty()) << name;
  // Searches for the text within the widget's help, because one widget can carry the help of
  // several fields, as the circuit graph does.
  for (const QWidget* widget : widgets) {
    EXPECT_NE(widget->whatsThis().toStdString().find(tooltip_text(*help)), std::string::npos)
        << name;
  }
}

TEST(FieldTips, EveryInputAndResultControlCarriesItsHelp) {
  Program p;
  p.start();
  for (const DesignField& field : design_fields()) {
    expect_help(p.app, field.window, field.control, field.number, field.key);
  }
  for (const ResultField& result : result_fields()) {
    expect_help(p.app, result.window, result.control, result.number, result.name);
  }
}

TEST(FieldTips, TheCircuitGraphHoldsItsHelpThenTheSwitchOffTimes) {
  Program p;
  p.start();
  // The order is fixed: the switch-off time comes first, then a blank line and the graph's own
  // help.
  EXPECT_EQ(p.app.simulation().grafici().Picture1->whatsThis().toStdString(),
            tooltip_text(*find_field_help("time-off-us")) + "\n\n" +
                tooltip_text(*find_field_help("circuit-graph")));
}

TEST(FieldTips, TheTopologyDialogsArrangementsCarryTheTopologysHelp) {
  Program p;
  p.start();
  ctrl& dialog = p.app.simulation().topology_dialog();
  const std::string expected = tooltip_text(*find_field_help("topology"));
  for (int n = 1; n <= ctrl::kTopologies; ++n) {
    EXPECT_EQ(dialog.option(n).widget()->whatsThis().toStdString(), expected) << n;
  }
}

TEST(FieldTips, AWindowMadeAgainAfterItsCloseBoxCarriesTheHelpAgain) {
  Program p;
  p.start();
  p.app.simulation().projectile_window().close_window();
  // Deletes the closed window now, without waiting for an event loop, so that the next call has to
  // make a new one.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  dina& fresh = p.app.simulation().projectile_window();
  EXPECT_EQ(fresh.Text14.widget()->whatsThis().toStdString(),
            tooltip_text(*find_field_help("friction")));
}

// Sends the tooltip event directly, so no pointer or delay is involved. An earlier tip is put away
// first, so that the text read belongs to this hover.
std::string hover(QWidget* widget) {
  QToolTip::hideText();
  QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
  QCoreApplication::sendEvent(widget, &event);
  return QToolTip::text().toStdString();
}

TEST(FieldTips, HoveringAFieldShowsItsHelp) {
  Program p(nullptr, false);
  frmMain& w = p.start();
  EXPECT_EQ(hover(w.Text1.widget()), tooltip_text(*find_field_help("turns")));
  EXPECT_EQ(hover(w.Text18.widget()), tooltip_text(*find_field_help("inductance")));
}

// rejected: a field's own tip, naming the replacement of a typed text, comes first.
TEST(FieldTips, AFieldsOwnTipComesBeforeTheHelp) {
  Program p(nullptr, false);
  frmMain& w = p.start();
  // Any tip set on the widget itself must win over the help.
  w.Text1.widget()->setToolTip("own tip");
  EXPECT_EQ(hover(w.Text1.widget()), "own tip");
}

TEST(FieldTips, AControlOfAnotherWindowKindHasNoHelpWidgets) {
  Program p;
  p.start();
  // The three calls fail on different grounds: a window that is not of the given kind, a numbered
  // field and a check box that the designer window does not have.
  EXPECT_TRUE(help_widgets(p.app.main_window(), DesignWindow::projectile, "Text1", 1).empty());
  EXPECT_TRUE(help_widgets(p.app.main_window(), DesignWindow::designer, "Text30", 30).empty());
  EXPECT_TRUE(help_widgets(p.app.main_window(), DesignWindow::designer, "Check9", 0).empty());
}

}  // namespace
}  // namespace tarvik::testing
