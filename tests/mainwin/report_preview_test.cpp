// The report preview of the designer window: its menu item shows the full report, drawn from
// what the windows show without changing them.

#include <gtest/gtest.h>

#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>

#include "mainwin/frm_main_layout.h"
#include "pdf_pages.h"
#include "plot/qt/report_document.h"
#include "program.h"

namespace tarvik::testing {
namespace {

// Gives -1 when the file can't be opened, so a missing PDF can't pass for a page count.
int pdf_pages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  return pdf_page_count(file.readAll().toStdString());
}

TEST(ReportPreview, ItsMenuItemFollowsThePrintItem) {
  Program p;
  frmMain& main = p.start();
  const QList<QAction*> items = main.mnuFile->actions();
  // indexOf gives -1 for an absent item; the two assertions keep the index print + 1 inside the
  // list.
  const qsizetype print = items.indexOf(main.printp);
  ASSERT_GE(print, 0);
  ASSERT_LT(print + 1, items.size());
  EXPECT_EQ(items[print + 1], main.mnuFileReport);
  EXPECT_EQ(main.mnuFileReport->text().toStdString(), main_layout::kReportPreviewItem);
}

TEST(ReportPreview, ShowsBothPagesAndLeavesTheWindowsAsTheyWere) {
  Program p;
  frmMain& main = p.start();
  main.Text1.set_text("250");
  // Both snapshots come after the edit of Text1, so that its own effects aren't counted against
  // the preview. The store is copied by value and keeps the old figures.
  const long redraws = p.app.simulation().redraws();
  const Store store = p.store();
  QTemporaryDir folder;
  const QString path = folder.filePath("preview.pdf");
  {
    // The block ends the writer's life, which completes the PDF before its pages are counted. The
    // pages are set before the trigger, since without them the recording printing counts the
    // preview but draws nothing.
    QPdfWriter writer(path);
    ReportDocument pages(writer);
    p.printing.preview_pages = &pages;
    main.mnuFileReport->trigger();
  }
  EXPECT_EQ(p.printing.previews, 1);
  EXPECT_TRUE(p.printing.previewed);
  EXPECT_EQ(pdf_pages(path), 2);
  EXPECT_EQ(p.app.simulation().redraws(), redraws);
  EXPECT_EQ(p.store().PeakCurrent, store.PeakCurrent);
  EXPECT_EQ(p.store().Turns, 250);
}

}  // namespace
}  // namespace tarvik::testing
