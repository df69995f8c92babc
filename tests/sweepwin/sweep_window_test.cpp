// The sweep window driven as a user would: ranges typed, the sweep run on threads while
// the event loop goes on, a point clicked on the plot and applied to the designer window.

#include "sweepwin/sweep_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/number_text.h"
#include "mainwin/frm_main.h"
#include "recording_dialogs.h"
#include "session/design_application.h"
#include "sweep/session_points.h"
#include "sweep/shown_results.h"
#include "sweepwin/sweep_plot.h"

namespace tarvik {
namespace {

struct SweepWindowTest : ::testing::Test {
  tarvik::testing::RecordingDialogs dialogs;
  App app{{.headless = true,
           .settings = nullptr,
           .printing = nullptr,
           .quit = [] {},
           .dialogs = &dialogs}};
  std::unique_ptr<SweepWindow> window;

  void SetUp() override {
    app.start();
    window = std::make_unique<SweepWindow>(app);
  }

  QPushButton* button(const char* text) const {
    for (QPushButton* candidate : window->findChildren<QPushButton*>()) {
      if (candidate->text() == text) return candidate;
    }
    return nullptr;
  }

  // The plot has no meta-object of its own, so it is told apart from the other widgets by type.
  SweepPlot* plot() const {
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (auto* candidate = dynamic_cast<SweepPlot*>(child)) return candidate;
    }
    return nullptr;
  }

  // Lets the event loop run until `done` holds, as the window's user waits.
  template <class Condition>
  bool wait_for(Condition done) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 60000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return done();
  }

  // The quantity lists: the plotted one, the objective and the limit's, in that order.
  QList<QComboBox*> quantity_boxes() const {
    QList<QComboBox*> boxes;
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
      if (box->findText("peak-current (A)") >= 0) boxes.push_back(box);
    }
    return boxes;
  }

  // The optimiser's best design, as its panel shows it.
  QString best_label() const {
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (label->text().startsWith("Best: ")) return label->text();
    }
    return {};
  }

  // The first range: the field's key, from, to and the number of points.
  void set_first_range(const char* key, const char* from, const char* to, int points) {
    auto* keys = window->findChildren<QComboBox*>().front();
    keys->setCurrentText(key);
    const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
    edits[0]->setText(from);
    edits[1]->setText(to);
    window->findChildren<QSpinBox*>().front()->setValue(points);
  }
};

TEST_F(SweepWindowTest, OffersTheFirstFieldFromHalfToOneAndAHalfTimesItsValue) {
  const QList<QLineEdit*> edits = window->findChildren<QLineEdit*>();
  EXPECT_EQ(window->findChildren<QComboBox*>().front()->currentText(), "turns");
  EXPECT_EQ(edits[0]->text(), "160");
  EXPECT_EQ(edits[1]->text(), "480");
}

// The objective is one the design without the projectile has a value of.
TEST_F(SweepWindowTest, TheOptimiserShowsEveryEvaluationAndTheBestOfThem) {
  set_first_range("turns", "200", "400", 3);
  quantity_boxes()[1]->setCurrentText("peak-current (A)");
  button("Optimise")->click();
  ASSERT_TRUE(wait_for([&] { return button("Optimise")->isEnabled(); }));
  ASSERT_NE(plot(), nullptr);
  const SweepPlotData& history = plot()->data();
  EXPECT_EQ(history.keys, std::vector<std::string>{"evaluation"});
  EXPECT_EQ(history.quantity, "peak-current (A)");
  // The 100-point grid, then the local search.
  ASSERT_GT(history.values.size(), 100u);
  EXPECT_EQ(history.x.front(), 1);
  EXPECT_EQ(history.x.back(), static_cast<double>(history.values.size()));
  const double best = *std::max_element(history.values.begin(), history.values.end());
  ASSERT_TRUE(history.best.has_value());
  EXPECT_EQ(history.values[*history.best], best);
  // The turns are whole numbers, and the quantities rounded to the shown digits.
  const QString text = best_label();
  EXPECT_TRUE(text.contains(QString::fromStdString(shown_quantity(Quantity::peak_current, best))))
      << text.toStdString();
  const QString turns = text.section("turns = ", 1).section(QRegularExpression("[,\\n]"), 0, 0);
  bool whole = false;
  turns.toInt(&whole);
  EXPECT_TRUE(whole) << turns.toStdString();
}

// With a limit, the evaluations that break it are grey and the ring is on the best of those
// that keep it.
TEST_F(SweepWindowTest, TheOptimisersPlotGreysWhatBreaksTheLimitAndRingsTheBest) {
  set_first_range("turns", "200", "400", 3);
  const QList<QComboBox*> quantities = quantity_boxes();
  ASSERT_EQ(quantities.size(), 3);
  quantities[1]->setCurrentText("peak-current (A)");  // the objective, made largest
  button("Optimise")->click();
  ASSERT_TRUE(wait_for([&] { return button("Optimise")->isEnabled(); }));
  const std::vector<double> free = plot()->data().values;
  const auto [low, high] = std::minmax_element(free.begin(), free.end());
  const double limit = (*low + *high) / 2;

  quantities[2]->setCurrentText("peak-current (A)");
  for (QComboBox* box : window->findChildren<QComboBox*>()) {
    if (box->findText("<=") >= 0) box->setCurrentText("<=");
  }
  window->findChildren<QLineEdit*>().back()->setText(QString::fromStdString(shortest_text(limit)));
  button("Optimise")->click();
  ASSERT_TRUE(wait_for([&] { return button("Optimise")->isEnabled(); }));
  const SweepPlotData& history = plot()->data();
  ASSERT_EQ(history.off_limits.size(), history.values.size());
  double best_kept = -INFINITY;
  std::size_t greyed = 0;
  for (std::size_t i = 0; i < history.values.size(); ++i) {
    EXPECT_EQ(history.off_limits[i], history.values[i] > limit) << i;
    if (history.values[i] <= limit) best_kept = std::max(best_kept, history.values[i]);
    if (history.off_limits[i]) ++greyed;
  }
  EXPECT_GT(greyed, 0u);
  ASSERT_TRUE(history.best.has_value());
  EXPECT_EQ(history.values[*history.best], best_kept);
  EXPECT_FALSE(history.joined);
}

TEST_F(SweepWindowTest, AClickedPointAppliedGoesIntoTheDesignerWindow) {
  set_first_range("turns", "200", "300", 3);
  button("Run sweep")->click();
  ASSERT_TRUE(wait_for([&] { return button("Export CSV...")->isEnabled(); }));
  EXPECT_FALSE(button("Cancel")->isEnabled());

  // The peak current falls as the turns rise: the last point is the lowest, at the plot
  // area's bottom right corner.
  window->findChildren<QComboBox*>()[2]->setCurrentText("peak-current (A)");
  ASSERT_NE(plot(), nullptr);
  plot()->resize(480, 320);
  const QPointF lowest = plot()->point_position(2);
  EXPECT_GT(lowest.x(), plot()->point_position(0).x());
  EXPECT_GT(lowest.y(), plot()->point_position(0).y());
  QTest::mouseClick(plot(), Qt::LeftButton, {}, lowest.toPoint());
  ASSERT_TRUE(plot()->selected().has_value());
  EXPECT_EQ(*plot()->selected(), 2u);
  ASSERT_TRUE(button("Apply")->isEnabled());
  button("Apply")->click();
  EXPECT_EQ(app.main_window().Text1.text(), "300");
  // The point as it ran, not the base's texts typed again after it (which left the base's
  // cut resistance in the store): the single run of that design, header and figures.
  DesignSession single;
  single.start();
  Design turns;
  turns.set("turns", "300");
  apply_design(single, turns);
  EXPECT_EQ(app.session().last_redraw().texts.circuit.front().text,
            single.last_redraw().texts.circuit.front().text);
  EXPECT_EQ(app.session().last_redraw().summary, single.last_redraw().summary);
}

// The table goes out through the program's own dialog, which gives a name without an ending
// the ".csv" one.
TEST_F(SweepWindowTest, TheTableIsExportedThroughTheProgramsDialog) {
  set_first_range("turns", "200", "300", 2);
  button("Run sweep")->click();
  ASSERT_TRUE(wait_for([&] { return button("Export CSV...")->isEnabled(); }));
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() /
      ("tarvik-sweep-export-" + std::to_string(QCoreApplication::applicationPid()) + ".csv");
  dialogs.files = {file.string()};
  button("Export CSV...")->click();
  ASSERT_EQ(dialogs.file_questions.size(), 1u);
  EXPECT_EQ(dialogs.file_questions.front().default_suffix, "csv");
  std::ifstream written(file);
  const std::string csv{std::istreambuf_iterator<char>(written), {}};
  EXPECT_TRUE(csv.starts_with("turns,")) << csv;
  std::filesystem::remove(file);
}

// The optimiser's plot starts empty: a click where the sweep's points were chooses nothing.
TEST_F(SweepWindowTest, AClickBeforeTheOptimisersFirstDesignChoosesNothing) {
  set_first_range("turns", "200", "300", 3);
  button("Run sweep")->click();
  ASSERT_TRUE(wait_for([&] { return button("Export CSV...")->isEnabled(); }));
  plot()->resize(480, 320);
  const QPoint last_point = plot()->point_position(2).toPoint();
  button("Optimise")->click();
  QTest::mouseClick(plot(), Qt::LeftButton, {}, last_point);
  EXPECT_FALSE(plot()->selected().has_value());
  EXPECT_FALSE(button("Apply")->isEnabled());
  ASSERT_TRUE(wait_for([&] { return button("Optimise")->isEnabled(); }));
}

// The hover names the point's design and every quantity of it, rounded; they are the single
// run's of that design.
TEST_F(SweepWindowTest, TheHoverShowsEveryQuantityOfThePointRounded) {
  set_first_range("turns", "200", "300", 3);
  button("Run sweep")->click();
  ASSERT_TRUE(wait_for([&] { return button("Export CSV...")->isEnabled(); }));
  ASSERT_TRUE(plot()->describe);
  const std::string text = plot()->describe(1);
  DesignSession single;
  single.start();
  Design turns;
  turns.set("turns", "250");
  apply_design(single, turns);
  const Quantities quantities = session_quantities(single);
  EXPECT_TRUE(text.starts_with("turns = 250\n")) << text;
  for (const QuantityRow& row : quantity_table()) {
    EXPECT_NE(text.find(shown_quantity(row.quantity, value_of(quantities, row.quantity))),
              std::string::npos)
        << row.name << " in " << text;
  }
  EXPECT_NE(text.find("peak-current = " +
                      significant_text(value_of(quantities, Quantity::peak_current), 4) + " A"),
            std::string::npos)
      << text;
}

// A new sweep starts on an empty plot, and a Cancel is said.
TEST_F(SweepWindowTest, ANewSweepClearsTheOldResultAndACancelIsSaid) {
  set_first_range("turns", "200", "300", 3);
  button("Run sweep")->click();
  ASSERT_TRUE(wait_for([&] { return button("Export CSV...")->isEnabled(); }));
  ASSERT_FALSE(plot()->data().values.empty());

  set_first_range("turns", "200", "300", 1000);
  button("Run sweep")->click();
  EXPECT_TRUE(plot()->data().values.empty());
  EXPECT_FALSE(button("Export CSV...")->isEnabled());
  button("Cancel")->click();
  ASSERT_TRUE(wait_for([&] { return button("Run sweep")->isEnabled(); }));
  bool said = false;
  for (QLabel* label : window->findChildren<QLabel*>()) said = said || label->text() == "Cancelled";
  EXPECT_TRUE(said);
}

TEST_F(SweepWindowTest, ARangeThatCannotBeUsedIsNamedAndNothingRuns) {
  set_first_range("capacity-uf", "-5", "5", 3);
  for (QCheckBox* log : window->findChildren<QCheckBox*>()) {
    if (log->text() == "log") {
      log->setChecked(true);
      break;
    }
  }
  button("Run sweep")->click();
  EXPECT_TRUE(button("Run sweep")->isEnabled());
  bool named = false;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    named = named || label->text().startsWith("Field 1: a logarithmic range");
  }
  EXPECT_TRUE(named);
}

}  // namespace
}  // namespace tarvik
