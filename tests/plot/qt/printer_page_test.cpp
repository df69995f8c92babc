/*
 * Prints graphs to PDF files in temporary folders and checks the page's measures, the file's first
 * bytes and size, and the report of a failed write. Each print gets a page, a store and a
 * recording surface for the screen, and its result's page_ok tells whether the page was written.
 */
#include "plot/qt/printer_page.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "graph_run.h"
#include "graph_store.h"
#include "recording_surface.h"

namespace tarvik {
namespace {

TEST(PdfPage, LandscapePageInTwips) {
  QTemporaryDir dir;
  auto page = PrinterPage::pdf_file(dir.filePath("page.pdf"));
  // A4 landscape less 10 mm margins: 277 mm x 190 mm
  EXPECT_NEAR(page->width(), 277 / 25.4 * 1440, 15);
  EXPECT_NEAR(page->height(), 190 / 25.4 * 1440, 15);
  EXPECT_GT(page->line_height(), 0);
}

TEST(PdfPage, PrintedGraphsWriteAPdf) {
  for (const bool circuit : {true, false}) {
    // A fresh folder in each round, so that the second print cannot pass on the file of the first.
    QTemporaryDir dir;
    const QString path = dir.filePath("graph.pdf");
    auto page = PrinterPage::pdf_file(path);
    Store store = testing::graph_store(2);
    RecordingSurface screen;
    const auto result = circuit ? print_graph(store, RunInputs{}, *page, screen, false, 7320)
                                : print_graph_dina(store, RunInputs{}, *page, screen, true, 7320);
    EXPECT_TRUE(result.page_ok);
    // The page object is still alive here, so the print call itself must have finished the file,
    // not the page's destructor.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(4) == "%PDF");
    EXPECT_GT(file.size(), 1000);
  }
}

TEST(PdfPage, UnwritableFileIsReported) {
  auto page = PrinterPage::pdf_file("/nonexistent/dir/graph.pdf");
  Store store = testing::graph_store(2);
  RecordingSurface screen;
  EXPECT_FALSE(print_graph(store, RunInputs{}, *page, screen, true, 7320).page_ok);
}

}  // namespace
}  // namespace tarvik
