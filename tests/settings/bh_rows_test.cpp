// Rows into the B-H editor other than by typing: pasted rows and curve files. Each must leave
// the store's curve exactly as typing the same texts into the cells does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "session/default_bh_curve.h"
#include "settings/curve_csv.h"
#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

// The curve file of the default table, as a user might keep it.
std::string default_curve_file() {
  // The comment line, blank line, leading spaces, tab after the comma and CRLF endings are there
  // on purpose: the import has to skip or trim all of them and still end with the bare texts, such
  // as ".227065" in row 1.
  std::string text = "# default curve\n\n";
  for (const BhPoint& point : kDefaultBhCurve) {
    text += "  " + number_text(point.h) + " ,\t" + number_text(point.b) + "\r\n";
  }
  return text;
}

// Each way in is checked by the same pattern: bring rows in, keep CurveH and CurveJ, clear the
// cells, type the same texts, then compare exactly, without a tolerance.
class BhRows : public WindowsTest {
 protected:
  // Texts rather than numbers, so that a row can hold ".227065" or "x" just as a user would type
  // it.
  struct CurveRowTexts {
    std::string h;
    std::string b;
  };

  // A user's typing: select the cell's text, type over it, press Enter.
  static void type_into(toolkit::TextField& cell, const std::string& text) {
    QTest::keyClick(cell.widget(), Qt::Key_A, Qt::ControlModifier);
    // Typing an empty string sends no key and would leave the selected text in place, so Backspace
    // deletes it.
    if (text.empty()) {
      QTest::keyClick(cell.widget(), Qt::Key_Backspace);
    } else {
      QTest::keyClicks(cell.widget(), QString::fromStdString(text));
    }
    QTest::keyClick(cell.widget(), Qt::Key_Return);
  }
  // Types `texts` into rows from `row` down, H then B of each, and returns the curve.
  std::pair<CurveArray, CurveArray> typed(int row, const std::vector<CurveRowTexts>& texts) {
    for (const CurveRowTexts& r : texts) {
      type_into(editor().Hfield[row], r.h);
      type_into(editor().Bfield[row], r.b);
      ++row;
    }
    return {store_.CurveH, store_.CurveJ};
  }
  // The user's Ctrl+V in a cell with `text` on the clipboard.
  static void paste_into(toolkit::TextField& cell, const char* text) {
    // Nothing is selected before the paste, so a cell that ends up with exactly the first pasted
    // text was replaced, not inserted into.
    QApplication::clipboard()->setText(QString::fromUtf8(text));
    QTest::keyClick(cell.widget(), Qt::Key_V, Qt::ControlModifier);
  }
  void clear_cells() {
    for (int i = 0; i < kCurvePoints; ++i) {
      editor().Hfield[i].set_text(kEmptyCurveCell);
      editor().Bfield[i].set_text(kEmptyCurveCell);
    }
  }
};

TEST_F(BhRows, CtrlVPastesSpreadsheetRowsFromTheCellDown) {
  // The third row has spaces around its texts and a B that is no number: the spaces go, while "x"
  // stays in the cell as typed text would.
  paste_into(editor().Hfield[1], "13.8984\t.227065\r\n27.7967\t0.45413\r\n 42.3974 \t x\r\n");
  EXPECT_EQ(editor().Hfield[1].text(), "13.8984");
  EXPECT_EQ(editor().Bfield[1].text(), ".227065");
  EXPECT_EQ(editor().Hfield[3].text(), "42.3974");
  EXPECT_EQ(editor().Bfield[3].text(), "x");
  EXPECT_EQ(editor().Hfield[4].text(), "0.0000");  // nothing below the pasted rows
  const CurveArray pasted_h = store_.CurveH;
  const CurveArray pasted_j = store_.CurveJ;
  // Without this the cells would still hold the pasted texts, and typing them again would prove
  // little.
  clear_cells();
  const auto [typed_h, typed_j] =
      typed(1, {{"13.8984", ".227065"}, {"27.7967", "0.45413"}, {"42.3974", "x"}});
  EXPECT_EQ(pasted_h, typed_h);
  EXPECT_EQ(pasted_j, typed_j);
}

TEST_F(BhRows, OneColumnFillsTheCellsOwnColumnAndCommasSeparateToo) {
  paste_into(editor().Bfield[37], "1.5\n1.6\n");
  EXPECT_EQ(editor().Bfield[37].text(), "1.5");
  EXPECT_EQ(editor().Bfield[38].text(), "1.6");
  EXPECT_EQ(editor().Hfield[37].text(), "0.0000");
  // The rows go to 37, 38 and 39, but the table's last index is 38, so "300,4" has no place. The
  // first two replace the 1.5 and 1.6 pasted above.
  paste_into(editor().Hfield[37], "100,2\n200,3\n300,4");
  EXPECT_EQ(editor().Hfield[38].text(), "200");  // the row past the table's end is dropped
  EXPECT_EQ(editor().Bfield[38].text(), "3");
  // CurveJ is the row's B less its stored CurveH, so CurveH is kept in the unit of B and not as
  // the A/m text of the cell.
  EXPECT_DOUBLE_EQ(store_.CurveJ[38], 3 - store_.CurveH[38]);
}

TEST_F(BhRows, ASingleValueIsTheFieldsOwnPaste) {
  QApplication::clipboard()->setText("2.5");
  // Selecting first matters here: the field's own paste inserts at the cursor and replaces only
  // what is selected.
  QTest::keyClick(editor().Bfield[4].widget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(editor().Bfield[4].widget(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(editor().Bfield[4].text(), "2.5");
  EXPECT_EQ(editor().Bfield[5].text(), "0.0000");
  EXPECT_DOUBLE_EQ(store_.CurveJ[4], 2.5 - store_.CurveH[4]);
}

TEST_F(BhRows, AnImportedFileFillsTheCurveAsTypingDoes) {
  EXPECT_EQ(editor().import_curve(default_curve_file()), "");
  EXPECT_EQ(editor().Bfield[1].text(), ".227065");
  EXPECT_EQ(editor().Hfield[38].text(), "7529997.6");
  const CurveArray imported_h = store_.CurveH;
  const CurveArray imported_j = store_.CurveJ;
  // A fixed value besides the comparison with typing, which would also pass if both ways stored
  // the same wrong curve.
  EXPECT_NEAR(imported_j[20], 2.16, 1e-6);
  clear_cells();
  std::vector<CurveRowTexts> rows;
  for (const BhPoint& point : kDefaultBhCurve) {
    // number_text puts a space before a number that is not negative; dropping it gives the text
    // that the import leaves after trimming.
    rows.push_back({std::string(number_text(point.h)).substr(1), number_text(point.b).substr(1)});
  }
  const auto [typed_h, typed_j] = typed(0, rows);
  EXPECT_EQ(imported_h, typed_h);
  EXPECT_EQ(imported_j, typed_j);
}

TEST_F(BhRows, AnExportedFileImportsToTheSameCurve) {
  ASSERT_EQ(editor().import_curve(default_curve_file()), "");
  const Store before = store_;
  QTemporaryDir folder;
  const QString path = folder.filePath("curve.csv");
  EXPECT_EQ(editor().export_curve_file(path), "");
  clear_cells();
  EXPECT_EQ(editor().import_curve_file(path), "");
  EXPECT_EQ(store_.CurveH, before.CurveH);
  EXPECT_EQ(store_.CurveJ, before.CurveJ);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = file.readAll().split('\n');
  EXPECT_EQ(lines[0], "# H [A/m], B [T]");
  EXPECT_EQ(lines[2], "13.8984,.227065");
}

struct BadFile {
  const char* name;
  std::string text;
  const char* problem;
};

// WithParamInterface adds only the parameter, since BhRows already brings the test base class.
class BhBadFile : public BhRows, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BhBadFile, ChangesNothingAndNamesTheProblem) {
  // A real curve is loaded first, so that a refused file that cleared the table or wrote its good
  // rows before the bad one would show.
  ASSERT_EQ(editor().import_curve(default_curve_file()), "");
  const Store before = store_;
  const CurveTexts cells_before = [this] {
    CurveTexts t = empty_curve_texts();
    for (int i = 0; i < kCurvePoints; ++i)
      t[static_cast<std::size_t>(i)].h = editor().Hfield[i].text();
    return t;
  }();
  EXPECT_EQ(editor().import_curve(GetParam().text), GetParam().problem);
  EXPECT_EQ(store_.CurveH, before.CurveH);
  EXPECT_EQ(store_.CurveJ, before.CurveJ);
  for (int i = 0; i < kCurvePoints; ++i) {
    EXPECT_EQ(editor().Hfield[i].text(), cells_before[static_cast<std::size_t>(i)].h);
  }
}

std::string rows(int count, const std::string& row = "1,2") {
  std::string text;
  for (int i = 0; i < count; ++i) text += row + "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BhBadFile,
    ::testing::Values(BadFile{"TooFewRows", rows(38), "the file holds 38 rows, not 39"},
                      BadFile{"TooManyRows", rows(40), "the file holds 40 rows, not 39"},
                      BadFile{"Empty", "", "the file holds 0 rows, not 39"},
                      BadFile{"NoComma", "# H,B\n" + rows(3) + "1;2\n" + rows(35),
                              "line 5 does not hold two texts separated by one comma"},
                      BadFile{"TwoCommas", rows(38) + "1,2,3\n",
                              "line 39 does not hold two texts separated by one comma"},
                      BadFile{"TabsAreNotSeparators", "1\t2\n" + rows(38),
                              "line 1 does not hold two texts separated by one comma"}),
    [](const ::testing::TestParamInfo<BadFile>& row) { return row.param.name; });

TEST_F(BhRows, AFileThatCannotBeReadIsRefused) {
  const Store before = store_;
  EXPECT_EQ(editor().import_curve_file("/nonexistent/curve.csv"),
            "cannot read '/nonexistent/curve.csv'");
  EXPECT_EQ(store_.CurveH, before.CurveH);
}

// The picture plots H and B as the cells give them, not the stored CurveH and CurveJ. It follows a
// text set by code as well as typing and an import.
TEST_F(BhRows, ThePictureFollowsEveryCellChange) {
  bh& e = editor();
  ASSERT_EQ(e.Picture1->points().size(), static_cast<std::size_t>(kCurvePoints));
  e.Hfield[3].set_text("100");
  EXPECT_EQ(e.Picture1->points()[3].x(), 100);
  type_into(e.Bfield[3], "1.25");
  EXPECT_EQ(e.Picture1->points()[3].y(), 1.25);
  ASSERT_EQ(e.import_curve(default_curve_file()), "");
  EXPECT_DOUBLE_EQ(e.Picture1->points()[38].x(), 7529997.6);
  EXPECT_DOUBLE_EQ(e.Picture1->points()[38].y(), 11.62247391);
  EXPECT_EQ(redraws(), 0);  // the graphs wait for the next run
}

}  // namespace
}  // namespace tarvik::testing
