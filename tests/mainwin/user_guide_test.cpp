// The user guide item: where the guide is looked for, the first place that holds it, the
// message naming the places when none does, and the item at the top of the help menu.

#include "mainwin/user_guide.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "program.h"

namespace tarvik::testing {
namespace {

TEST(UserGuide, IsLookedForUnderThePrefixThenInTheBuildTree) {
  // The first place climbs out of bin to the prefix; the second lies below the program's own
  // folder.
  EXPECT_EQ(user_guide_places("/opt/tarvik/bin"),
            QStringList({"/opt/tarvik/share/doc/tarvik-rlc/guide/index.html",
                         "/opt/tarvik/bin/docs/guide/index.html"}));
}

// Which of the two places hold a page, and which one the search must return.
struct PlaceCase {
  bool installed;
  bool built;
  int found;  // index into the places; -1 for none
};

class GuidePlaces : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(GuidePlaces, TheFirstPlaceHoldingTheGuideWins) {
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  const QString program_dir = root.filePath("bin");
  const QStringList places = user_guide_places(program_dir);
  // In the order of user_guide_places, installed before built, since the loop uses one index for
  // both.
  const bool present[] = {GetParam().installed, GetParam().built};
  for (int i = 0; i < 2; ++i) {
    if (!present[i]) continue;
    // The parent folders must exist first, as opening a file for writing doesn't create them. The
    // page stays empty: its presence is enough to be found.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(places[i]).path()));
    QFile page(places[i]);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
  }
  const int found = GetParam().found;
  // The conditional keeps -1 from being used as an index; no guide found means an empty string.
  EXPECT_EQ(find_user_guide(places), found < 0 ? QString() : places[found]);
}

// With both present the installed one, index 0, wins; the build tree counts only when it is alone.
INSTANTIATE_TEST_SUITE_P(Places, GuidePlaces,
                         ::testing::Values(PlaceCase{true, true, 0}, PlaceCase{true, false, 0},
                                           PlaceCase{false, true, 1}, PlaceCase{false, false, -1}));

TEST(UserGuide, AFolderOfTheGuidesNameIsNoGuide) {
  QTemporaryDir root;
  const QStringList places = user_guide_places(root.filePath("bin"));
  // Makes a folder at the full path, index.html included, so a check for mere existence would
  // wrongly accept it.
  ASSERT_TRUE(QDir().mkpath(places[0]));
  EXPECT_EQ(find_user_guide(places), QString());
}

// The places appear one to a line in the order given, followed by the advice on building.
TEST(UserGuide, TheMissingMessageNamesEveryPlaceAndHowToBuildIt) {
  EXPECT_EQ(user_guide_missing_text({"/a/index.html", "/b/index.html"}).toStdString(),
            "The user guide was not found. It was looked for in:\n/a/index.html\n/b/index.html"
            "\n\nA build makes the guide when python3-markdown is installed (apt-get install "
            "python3-markdown): install it, then configure and build again, or build the target "
            "guide alone (cmake --build build --target guide).");
}

TEST(UserGuide, TheItemComesFirstInTheHelpMenuWithF1) {
  Program p;
  frmMain& w = p.start();
  const QList<QAction*> items = w.mnuHelp->actions();
  // Asserted, not expected, because the lines below index both items.
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), "&User Guide");
  EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_F1));
  // With the application context F1 works from the program's other windows too, not just from the
  // one that owns the menu.
  EXPECT_EQ(items[0]->shortcutContext(), Qt::ApplicationShortcut);
  EXPECT_EQ(items[1], w.mnuHelpAbout);
}

}  // namespace
}  // namespace tarvik::testing
