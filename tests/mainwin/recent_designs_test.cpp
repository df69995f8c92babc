// The recent designs over the per-user settings store.

#include "mainwin/recent_designs.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "program.h"

namespace tarvik::testing {
namespace {

// One row: the store is seeded with stored, then added and removed are applied in turn, and listed
// is what must remain, newest first.
struct RecentCase {
  const char* name;
  // A map rather than a vector, so that a row can leave gaps between the numbers or go past 8.
  std::map<int, std::string> stored;  // RecentN before
  std::vector<std::string> added;     // in turn
  std::vector<std::string> removed;   // afterwards, in turn
  std::vector<std::string> listed;
};

class RecentList : public ::testing::TestWithParam<RecentCase> {};

// The seeds go straight into the map under the full key path, before the list exists, as if edited
// by hand.
TEST_P(RecentList, KeepsEightNewestFirstOnceEach) {
  const RecentCase& c = GetParam();
  MemorySettings settings;
  for (const auto& [n, path] : c.stored) {
    settings.values["Tarvik RLC utility/Settings/Recent" + std::to_string(n)] = path;
  }
  RecentDesigns recent(&settings);
  for (const std::string& path : c.added) recent.add(path);
  for (const std::string& path : c.removed) recent.remove(path);
  EXPECT_EQ(recent.paths(), c.listed);
  // A second list over the same store must agree, which shows that the changes were saved and not
  // just held in the first object.
  EXPECT_EQ(RecentDesigns(&settings).paths(), c.listed);
}

// In GapsAndRepeatsByHand slots 1, 3, 4 and 9 hold /a, /b, /a and /beyond: the gap is skipped, the
// second /a dropped and slot 9 not read, leaving /a, /b.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecentList,
    ::testing::Values(
        RecentCase{"Empty", {}, {}, {}, {}},
        RecentCase{"NewestFirst", {}, {"/a", "/b", "/c"}, {}, {"/c", "/b", "/a"}},
        RecentCase{"AgainMovesToTheTop", {}, {"/a", "/b", "/a"}, {}, {"/a", "/b"}},
        RecentCase{"NineKeepEight",
                   {},
                   {"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8", "/9"},
                   {},
                   {"/9", "/8", "/7", "/6", "/5", "/4", "/3", "/2"}},
        RecentCase{"Removed", {}, {"/a", "/b", "/c"}, {"/b"}, {"/c", "/a"}},
        RecentCase{"RemovedUnknown", {}, {"/a"}, {"/z"}, {"/a"}},
        RecentCase{"GapsAndRepeatsByHand",
                   {{1, "/a"}, {3, "/b"}, {4, "/a"}, {9, "/beyond"}},
                   {},
                   {},
                   {"/a", "/b"}},
        RecentCase{
            "AddedOverAHandEditedList", {{2, "/a"}, {5, "/b"}}, {"/c"}, {}, {"/c", "/a", "/b"}}),
    [](const ::testing::TestParamInfo<RecentCase>& c) { return std::string(c.param.name); });

// The recent list's last item empties it, for good: a new program reads no list either.
TEST(RecentList, TheMenusClearItemEmptiesIt) {
  MemorySettings settings;
  // These temporary lists leave their entries in the store, where the program started below finds
  // them.
  RecentDesigns(&settings).add("/designs/a.tarvik");
  RecentDesigns(&settings).add("/designs/b.tarvik");
  Program program(&settings);
  frmMain& main = program.start();
  // No user opens the menu here, so its signal is emitted by hand before the submenu's items are
  // read.
  emit main.mnuFile->aboutToShow();
  const QList<QAction*> items = main.mnuFileRecent->actions();
  // Stops the test before back() is called on an empty list.
  ASSERT_FALSE(items.empty());
  ASSERT_EQ(items.back()->text().toStdString(), "&Clear List");
  items.back()->trigger();
  EXPECT_TRUE(RecentDesigns(&settings).paths().empty());
  EXPECT_FALSE(main.mnuFileRecent->isEnabled());
}

TEST(RecentList, WithoutAStoreIsEmptyAndKeepsNothing) {
  RecentDesigns recent(nullptr);
  recent.add("/a");
  EXPECT_TRUE(recent.paths().empty());
}

}  // namespace
}  // namespace tarvik::testing
