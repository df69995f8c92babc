/*
 * Exercises the About window through its own widgets: captions and pictures, the ways to close it,
 * the registry lookup and the system information button. The two tests of that button point PATH
 * at a temporary folder, one empty and one holding a small script, so the outcome does not depend
 * on the tools of the machine. The changed PATH has to be in place before the button is clicked,
 * and it is put back when the test ends.
 */
#include "mainwin/frm_about.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "program.h"

namespace tarvik::testing {
namespace {

// Runs with PATH set to one folder only, so that the search sees nothing else.
class OnlyPath {
 public:
  // The old value is read in the initialiser, before the body overwrites it.
  explicit OnlyPath(const QString& folder) : saved_(qgetenv("PATH")) {
    qputenv("PATH", folder.toUtf8());
  }
  ~OnlyPath() { qputenv("PATH", saved_); }
  // A copy would write PATH back a second time from its own destructor, so copying is ruled out.
  OnlyPath(const OnlyPath&) = delete;
  OnlyPath& operator=(const OnlyPath&) = delete;

 private:
  QByteArray saved_;
};

TEST(frmAbout, ShowsTheProgramNameVersionAndButtons) {
  Program p;
  p.start();
  frmAbout& about = p.app.about_box();
  EXPECT_EQ(about.windowTitle().toStdString(), "About Tarvik RCL utility");
  EXPECT_EQ(about.Label3.caption(), "Tarvik Simulator");
  EXPECT_EQ(about.Label4.caption(), "Version 3.0");
  EXPECT_FALSE(about.Label1.caption().empty());
  EXPECT_FALSE(about.Label2.caption().empty());
  EXPECT_FALSE(about.Label5.caption().empty());
  EXPECT_EQ(about.cmdOK.widget()->text().toStdString(), "OK");
  EXPECT_TRUE(about.cmdOK.widget()->isDefault());
  EXPECT_EQ(about.cmdSysInfo.widget()->text().toStdString(), "&System Info...");
  EXPECT_FALSE(about.picIcon->pixmap().isNull());
  EXPECT_FALSE(about.Image1->pixmap().isNull());
}

TEST(frmAbout, OkAndEscapeCloseIt) {
  Program p;
  p.start();
  p.app.about_box().cmdOK.click();
  // No event loop runs here, so a deletion posted by the click is delivered by hand before the
  // window list is searched for null entries.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(std::count(p.app.windows().windows().begin(), p.app.windows().windows().end(), nullptr),
            0);
  frmAbout& again = p.app.about_box();
  again.show_window();
  QTest::keyClick(&again, Qt::Key_Escape);
  const auto& open = p.app.windows().windows();
  // Only addresses are compared, so the check does not touch the window, which may be gone after
  // Escape.
  EXPECT_EQ(std::find(open.begin(), open.end(), &again), open.end());
}

TEST(frmAbout, GetKeyValueReadsNothingWithoutARegistry) {
  // Starts with text, so that the check for an empty value shows the call cleared it.
  std::string value = "left over";
  EXPECT_FALSE(frmAbout::GetKeyValue(0x80000002L, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                                     "PATH", value));
  EXPECT_TRUE(value.empty());
}

TEST(frmAbout, WithoutASystemInformationToolSaysSo) {
  QTemporaryDir empty;
  const OnlyPath path(empty.path());
  Program p;
  p.start().mnuHelpAbout->trigger();
  frmAbout& about = p.app.about_box();
  about.cmdSysInfo.click();
  auto* message = about.findChild<QMessageBox*>();
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->text().toStdString(),
            "Informazioni sul sistema non disponibili in questa fase.");
  EXPECT_EQ(message->standardButtons(), QMessageBox::Ok);
  EXPECT_TRUE(message->isVisible());
  message->button(QMessageBox::Ok)->click();
  EXPECT_TRUE(about.is_shown());
}

TEST(frmAbout, StartsTheFirstSystemInformationToolFoundOnThePath) {
  QTemporaryDir folder;
  const QString marker = folder.filePath("started");
  const QString tool = folder.filePath("kinfocenter");
  {
    // The inner block closes the file, so the script is complete before it is made executable and
    // started.
    QFile script(tool);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script needs nothing from PATH: the shell is named by its full path and echo is built
    // into it.
    script.write(("#!/bin/sh\necho started > '" + marker + "'\n").toUtf8());
  }
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const OnlyPath path(folder.path());
  Program p;
  p.start();
  frmAbout& about = p.app.about_box();
  about.cmdSysInfo.click();
  // The tool runs as a separate process, so the marker is polled every 20 ms for up to 5 seconds.
  QElapsedTimer waited;
  waited.start();
  while (!QFile::exists(marker) && waited.elapsed() < 5000) QTest::qWait(20);
  EXPECT_TRUE(QFile::exists(marker));
  EXPECT_EQ(about.findChild<QMessageBox*>(), nullptr);
}

}  // namespace
}  // namespace tarvik::testing
