/*
 * Builds the About window from fixed texts and places, two pictures and a background painted
 * through the client's palette. Its keys and buttons end in one of two actions: closing the window
 * or StartSysInfo. That asks the registry lookup for a tool, then searches PATH, and shows a
 * message when it finds or starts nothing. The lookup always fails here, so the PATH search
 * decides.
 */
#include "mainwin/frm_about.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "mainwin/about_pictures.h"
#include "mainwin/program_title.h"
#include "toolkit/qt_text.h"
#include "toolkit/twips.h"

namespace tarvik {
namespace {

constexpr const char* kCaption = "About Tarvik RCL utility";
constexpr const char* kName = "Tarvik Simulator";
constexpr const char* kVersion = "Version 3.0";
constexpr const char* kMaker = "Tarvik RLC developers";
constexpr const char* kAuthor = "Written by the Tarvik RLC team";
constexpr const char* kWebSite =
    "Visit the Tarvik RLC developers' web site: tarvik-rlc.example.org";
constexpr const char* kOk = "OK";
constexpr const char* kSysInfo = "&System Info...";
constexpr const char* kUnavailable = "Informazioni sul sistema non disponibili in questa fase.";

constexpr double kClientWidth = 5730;
constexpr double kClientHeight = 3750;
// In twips, 1/1440 inch: 540 is 3/8 inch, or 36 pixels at 96 dpi. Pixmap and label both take their
// size from it, so they must change together.
constexpr double kPictureSize = 540;

// The registry places of the system information tool, where such a registry exists.
constexpr long kHKeyLocalMachine = 0x80000002L;
constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kToolValue = "PATH";
constexpr const char* kToolFolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr const char* kToolFolderValue = "MSINFO";
// Begins with the backslash because it is appended directly to the folder.
constexpr const char* kToolFile = "\\MSINFO32.EXE";

// Elsewhere, the first of these found on PATH stands for it.
constexpr const char* kSystemInformationTools[] = {"hardinfo2",           "hardinfo",
                                                   "kinfocenter",         "gnome-system-monitor",
                                                   "mate-system-monitor", "xfce4-taskmanager"};

// The parent widget owns the label, so the members holding the result must not delete it.
QLabel* picture(QWidget* parent, const QPixmap& pixmap, double left, double top) {
  auto* label = new QLabel(parent);
  label->setPixmap(pixmap);
  label->setGeometry(toolkit::twips_rect(left, top, kPictureSize, kPictureSize));
  return label;
}

// The first key gives the tool's whole path, returned as it stands; the second gives only a
// folder, accepted when the tool's file exists there. Empty means neither.
std::string registered_tool() {
  std::string path;
  if (frmAbout::GetKeyValue(kHKeyLocalMachine, kToolKey, kToolValue, path)) return path;
  std::string folder;
  if (frmAbout::GetKeyValue(kHKeyLocalMachine, kToolFolderKey, kToolFolderValue, folder) &&
      QFileInfo::exists(QString::fromStdString(folder + kToolFile))) {
    return folder + kToolFile;
  }
  return {};
}

// The order of the list is the preference: with both hardinfo and xfce4-taskmanager installed,
// hardinfo is returned.
std::string tool_on_path() {
  for (const char* name : kSystemInformationTools) {
    const QString path = QStandardPaths::findExecutable(toolkit::to_qstring(name));
    if (!path.isEmpty()) return path.toStdString();
  }
  return {};
}

}  // namespace

frmAbout::frmAbout(toolkit::WindowSystem& system)
    : Window(system, kCaption, kClientWidth, kClientHeight),
      picIcon(picture(client(), coil_icon(toolkit::twips_to_pixels(kPictureSize)), 240, 240)),
      Image1(
          picture(client(), capacitor_picture(toolkit::twips_to_pixels(kPictureSize)), 240, 1140)),
      Label3(client(), kName, {1050, 150, 4440, 600}),
      Label4(client(), kVersion, {1050, 780, 3885, 255}),
      Label2(client(), kMaker, {1050, 1140, 3885, 255}),
      Label1(client(), kAuthor, {1050, 1440, 3885, 255}),
      Label5(client(), kWebSite, {1050, 1800, 3885, 480}),
      cmdOK(client(), kOk, {4245, 2625, 1260, 345}),
      cmdSysInfo(client(), kSysInfo, {4260, 3075, 1245, 345}) {
  // The background below is made once for the client's present size, so the window must not be
  // resized.
  setFixedSize(size());
  // A child widget paints its palette's window brush only with this set; without it the background
  // would not be filled in.
  client()->setAutoFillBackground(true);
  QPalette palette = client()->palette();
  palette.setBrush(QPalette::Window, about_background(client()->size()));
  client()->setPalette(palette);

  QFont title("Serif", 22, QFont::Bold, true);
  Label3.widget()->setFont(title);
  Label5.widget()->setWordWrap(true);

  // Qt lets a default button answer Enter by itself only in dialogs, so keyPressEvent handles the
  // key.
  cmdOK.widget()->setDefault(true);
  cmdOK.on_click([this] { close_window(); });
  cmdSysInfo.on_click([this] { StartSysInfo(); });
}

// OK is the default and the cancel button: Escape presses it, and so does Enter unless
// another button has the focus.
void frmAbout::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      cmdOK.click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      press_default();
      return;
    default:
      Window::keyPressEvent(event);
  }
}

void frmAbout::press_default() {
  // The focus is looked up across the whole application, hence the check that the button belongs
  // to this window. With the focus on cmdSysInfo, Enter starts the tool instead of closing the
  // box.
  if (auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
      focused && focused->window() == this) {
    focused->click();
  } else {
    cmdOK.click();
  }
}

bool frmAbout::GetKeyValue(long, const std::string&, const std::string&, std::string& KeyVal) {
  KeyVal.clear();
  return false;
}

void frmAbout::StartSysInfo() {
  std::string tool = registered_tool();
  if (tool.empty()) tool = tool_on_path();
  // A tool that is found but does not start also leads to the message; no further candidate is
  // tried.
  if (tool.empty() || !QProcess::startDetached(QString::fromStdString(tool), {})) {
    show_unavailable();
  }
}

// Not blocking: the message closes itself when its button is pressed.
void frmAbout::show_unavailable() {
  auto* box = new QMessageBox(QMessageBox::NoIcon, toolkit::to_qstring(kProgramTitle),
                              toolkit::to_qstring(kUnavailable), QMessageBox::Ok, this);
  // open() returns while the message is still showing, so the box lives on the heap and deletes
  // itself on closing.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

}  // namespace tarvik
