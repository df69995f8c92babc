/*
 * Prints to an A4 PDF and examines where PainterTextPrinter placed each text: its page, its box
 * and its order. The fixture keeps a plain pointer to the writer, so that the tests can measure
 * the page the printer draws on. The last two tests leave the fixture aside and check who supplies
 * the page header: the menu command does, a direct call of print_coil_report does not.
 */
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "core/texts.h"
#include "default_report.h"
#include "mainwin/painter_text_printer.h"
#include "program.h"

namespace tarvik::testing {
namespace {

class PrintedPages : public ::testing::Test {
 protected:
  PrintedPages() {
    auto writer = std::make_unique<QPdfWriter>(folder_.filePath("report.pdf"));
    writer->setPageSize(QPageSize(QPageSize::A4));
    // The printer takes ownership of the writer on the next line, so this pointer is taken first
    // and stays valid as long as printer_ holds the writer.
    writer_ = writer.get();
    printer_ = std::make_unique<PainterTextPrinter>(std::move(writer));
  }

  // Every text drawn lies inside the margins, on the page it was drawn on.
  void expect_inside_margins() const {
    // Painting starts at the corner of the margins, and width() and height() measure the area
    // inside them, so the area begins at 0, 0.
    const QRectF area(0, 0, writer_->width(), writer_->height());
    for (const PainterTextPrinter::PlacedText& t : printer_->placed()) {
      if (t.text.isEmpty()) continue;  // an empty line has no box to place
      EXPECT_TRUE(area.contains(t.box)) << t.text.toStdString();
    }
  }
  std::vector<std::string> texts_on(int page) const {
    std::vector<std::string> texts;
    for (const PainterTextPrinter::PlacedText& t : printer_->placed()) {
      if (t.page == page) texts.push_back(t.text.toStdString());
    }
    return texts;
  }

  // Declared first and so destroyed last: the printer and its writer are gone before the folder is
  // deleted.
  QTemporaryDir folder_;
  QPdfWriter* writer_ = nullptr;
  std::unique_ptr<PainterTextPrinter> printer_;
};

TEST_F(PrintedPages, KeepFifteenMillimetresFromThePapersEdges) {
  // The fixture sets just the paper size, so the 15 mm must be in place once the printer is built.
  const QMarginsF margins = writer_->pageLayout().margins(QPageLayout::Millimeter);
  EXPECT_NEAR(margins.left(), 15, 0.01);
  EXPECT_NEAR(margins.top(), 15, 0.01);
  EXPECT_NEAR(margins.right(), 15, 0.01);
  EXPECT_NEAR(margins.bottom(), 15, 0.01);
}

TEST_F(PrintedPages, BreakTheLongWarningInsideThePrintableArea) {
  printer_->set_font_size(16);
  printer_->print_line(texts::kNotesLayerIncomplete);
  printer_->print_line("Coil resistance: 685.4 mOhm");
  ASSERT_TRUE(printer_->end_document());
  const std::vector<std::string> texts = texts_on(0);
  // Two or more pieces of the warning and the resistance line; fewer would mean that the warning
  // was not broken.
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts.back(), "Coil resistance: 685.4 mOhm");
  std::string joined;
  // Each break drops one blank, so joining the pieces with one blank must give back the whole
  // warning. The last text is left out, as it is the resistance line.
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) joined += (i ? " " : "") + texts[i];
  EXPECT_EQ(joined, texts::kNotesLayerIncomplete);
  expect_inside_margins();
}

TEST_F(PrintedPages, BeginEachPageWithTheNameAndTheDate) {
  printer_->set_page_header({"Untitled", "22/12/2026"});
  printer_->set_font_size(16);
  // Three copies make the report long enough for a second page, which the check on pages below
  // requires.
  for (int copy = 0; copy < 3; ++copy) {
    for (const std::string& line : fixtures::default_report()) printer_->print_line(line);
  }
  ASSERT_TRUE(printer_->end_document());
  const int pages = printer_->placed().back().page + 1;
  ASSERT_GE(pages, 2);
  for (int page = 0; page < pages; ++page) {
    const std::vector<std::string> texts = texts_on(page);
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Untitled") << page;
    EXPECT_EQ(texts[1], "22/12/2026") << page;
  }
  // The name and the date are drawn first on a page, so the report's first line has index 2.
  EXPECT_EQ(texts_on(0)[2], fixtures::default_report()[0]);
  // the date ends at the right margin, and the report's lines start below the header
  const auto& placed = printer_->placed();
  EXPECT_NEAR(placed[1].box.right(), writer_->width(), 1);
  EXPECT_GT(placed[2].box.top(), placed[0].box.bottom());
  expect_inside_margins();
}

TEST_F(PrintedPages, WithoutAHeaderStartAtTheTopOfTheArea) {
  printer_->print_line("Coil calculations report");
  ASSERT_TRUE(printer_->end_document());
  ASSERT_EQ(printer_->placed().size(), 1u);
  EXPECT_EQ(printer_->placed()[0].box.top(), 0);
}

TEST(ReportHeader, TheMenuCommandGivesPagesTheDesignsNameAndTheDate) {
  Program p;
  frmMain& w = p.start();
  EXPECT_EQ(w.design_name(), "Untitled");
  w.printp->trigger();
  ASSERT_EQ(p.printing.headers.size(), 1u);
  EXPECT_EQ(p.printing.headers[0].name, "Untitled");
  // The date changes from day to day, so it is compared with the window's own header and not with
  // a fixed text.
  EXPECT_EQ(p.printing.headers[0].date, w.report_page_header().date);
  EXPECT_FALSE(p.printing.headers[0].date.empty());
}

TEST(ReportHeader, APrinterCalledDirectlyGetsTheReportAlone) {
  Program p;
  frmMain& w = p.start();
  // This printer can take a header too, so an empty one shows that print_coil_report did not offer
  // it.
  RecordingTextPrinter printer;
  w.print_coil_report(printer);
  EXPECT_FALSE(printer.header.has_value());
  EXPECT_EQ(printer.lines, fixtures::default_report());
}

}  // namespace
}  // namespace tarvik::testing
