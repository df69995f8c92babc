#include <gtest/gtest.h>

#include <QPixmap>
#include <QString>
#include <cstdlib>

#include "settings_fixture.h"

namespace tarvik::testing {
namespace {

// Renders every settings window as shown; with TARVIK_SCREENSHOT_DIR set, also saves the
// pictures there for a look at the layout.
class ScreenshotTest : public ShownWindowsTest {
 protected:
  void render(QWidget& window, const char* name) {
    const QPixmap picture = window.grab();
    EXPECT_FALSE(picture.isNull()) << name;
    if (const char* dir = std::getenv("TARVIK_SCREENSHOT_DIR")) {
      EXPECT_TRUE(picture.save(QString::fromUtf8(dir) + "/" + name + ".png")) << name;
    }
  }
};

TEST_F(ScreenshotTest, EveryWindowRenders) {
  started();
  grafici().show_window();
  grafici().Option2.click();
  dialog().Option4.click();
  grafici().Check1.click();
  projectile().Option3.click();
  grafici().cursor_readout_at(1500);
  render(grafici(), "grafici");
  render(dialog(), "ctrl");
  render(projectile(), "dina");
  render(editor(), "bh");
}

}  // namespace
}  // namespace tarvik::testing
