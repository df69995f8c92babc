// The cache of field tables without the finite-element programs: a stored table is used only
// while its checksum holds and its grid is the planned one, and a table that cannot be kept
// says why and leaves nothing behind.

#include "field/field_cache.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/text_file.h"
#include "field/temporary_folder.h"

namespace tarvik {
namespace {

constexpr const char* kKey = "0123456789abcdef";

// Three positions by three currents, so nine forces and nine flux linkages. The second force is
// 0.5 + 0.1 = 0.6, the value that rows below look for in the file.
FieldTable small_table() {
  FieldTable table;
  table.positions = {-0.0123, 0.0001, 0.0456};
  // 4.000000000000001 needs all its 16 digits: the intact row compares the currents exactly, so a
  // file written with fewer would fail it.
  table.currents = {4.000000000000001, 50, 400};
  for (std::size_t k = 0; k < 9; ++k) {
    table.force.push_back(0.5 * static_cast<double>(k) + 0.1);
    table.flux_linkage.push_back(1e-4 * static_cast<double>(k + 1));
  }
  return table;
}

// Must agree with the name the store gives its file, as the rows change the stored table through
// this path.
std::filesystem::path table_path(const std::filesystem::path& cache) {
  return cache / (std::string("table-") + kKey + ".csv");
}

struct CacheRow {
  const char* name;
  // What happens to the cache between the store and the load, the planned grid at hand.
  std::function<void(const std::filesystem::path& file, FieldTable& planned)> change;
  const char* rejected;  // a part of the line said, or nullptr when the table is used
};

class CachedTableCheck : public ::testing::TestWithParam<CacheRow> {};

// Stores a table, lets the row change the file or the planned grid, then loads with that grid.
// planned is first the table stored and then the grid asked for, so a row can cause a mismatch
// without touching the file.
TEST_P(CachedTableCheck, UsesOnlyAnIntactTableOnThePlannedGrid) {
  const TemporaryFolder cache;
  FieldTable planned = small_table();
  ASSERT_EQ(store_cached_table(cache.path(), kKey, planned), "");
  GetParam().change(table_path(cache.path()), planned);
  const CachedTable loaded =
      load_cached_table(cache.path(), kKey, planned.positions, planned.currents);
  if (GetParam().rejected == nullptr) {
    ASSERT_TRUE(loaded.table.has_value()) << loaded.rejected;
    EXPECT_EQ(loaded.rejected, "");
    EXPECT_EQ(loaded.table->force, planned.force);
    EXPECT_EQ(loaded.table->flux_linkage, planned.flux_linkage);
    EXPECT_EQ(loaded.table->currents, planned.currents);
  } else {
    EXPECT_FALSE(loaded.table.has_value());
    EXPECT_NE(loaded.rejected.find(GetParam().rejected), std::string::npos) << loaded.rejected;
    // The line has to name the file as well as the reason.
    EXPECT_NE(loaded.rejected.find(table_path(cache.path()).string()), std::string::npos);
  }
}

// Changes the first occurrence only. If the text sought is missing, find gives npos and replace
// throws std::out_of_range, so a row cannot go on with an unchanged file.
void replace_text(const std::filesystem::path& file, const std::string& from,
                  const std::string& to) {
  std::string text = read_text_file(file);
  text.replace(text.find(from), from.size(), to);
  write_text_file(file, text);
}

// 1e300 and -0.6 still read as numbers, so it is the checksum that has to give them away; the
// commas tie the match to a whole field. The three grid rows leave the file intact and differ from
// it in one position, in the count, 4 positions against 3, and in the last current, 476 against
// 400.
INSTANTIATE_TEST_SUITE_P(
    Tables, CachedTableCheck,
    ::testing::Values(
        CacheRow{"Intact", [](const auto&, auto&) {}, nullptr},
        CacheRow{"AForceOfAnotherValue",
                 [](const auto& file, auto&) { replace_text(file, ",0.6,", ",1e300,"); },
                 "fails its checksum"},
        CacheRow{"AForceOfTheOtherSign",
                 [](const auto& file, auto&) { replace_text(file, ",0.6,", ",-0.6,"); },
                 "fails its checksum"},
        CacheRow{"WithoutItsChecksum",
                 [](const auto& file, auto&) {
                   // The checksum is on the first line; a table without it is refused like one
                   // whose checksum is wrong.
                   const std::string text = read_text_file(file);
                   write_text_file(file, text.substr(text.find('\n') + 1));
                 },
                 "fails its checksum"},
        CacheRow{"Truncated",
                 [](const auto& file, auto&) {
                   const std::string text = read_text_file(file);
                   write_text_file(file, text.substr(0, text.size() - 10));
                 },
                 "fails its checksum"},
        CacheRow{"PlannedAtOtherPositions",
                 [](const auto&, FieldTable& planned) { planned.positions[1] = 0.001; },
                 "is not on the design's grid"},
        CacheRow{"PlannedWithAnotherPosition",
                 [](const auto&, FieldTable& planned) { planned.positions.push_back(0.05); },
                 "is not on the design's grid"},
        CacheRow{"PlannedUpToAnotherCurrent",
                 [](const auto&, FieldTable& planned) { planned.currents.back() = 476; },
                 "is not on the design's grid"}),
    [](const ::testing::TestParamInfo<CacheRow>& row) { return row.param.name; });

// A folder in the file's place loads as no table, with nothing said, while storing there fails and
// names the path. The loop then finds that folder as the only entry, so the failed store left no
// other file beside it.
TEST(FieldCache, AFolderAtTheTablesPlaceIsNoTableAndTakesNone) {
  const TemporaryFolder cache;
  std::filesystem::create_directories(table_path(cache.path()));
  const FieldTable table = small_table();
  const CachedTable loaded = load_cached_table(cache.path(), kKey, table.positions, table.currents);
  EXPECT_FALSE(loaded.table.has_value());
  EXPECT_EQ(loaded.rejected, "");
  const std::string said = store_cached_table(cache.path(), kKey, table);
  EXPECT_NE(said.find(table_path(cache.path()).string()), std::string::npos) << said;
  std::size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(cache.path())) {
    EXPECT_EQ(entry.path(), table_path(cache.path()));
    ++entries;
  }
  EXPECT_EQ(entries, 1u);
}

// A plain file as the parent makes the folder impossible to create, even for a user whom
// permissions would not stop.
TEST(FieldCache, ACacheThatCannotBeMadeIsSaid) {
  const TemporaryFolder folder;
  write_text_file(folder.path() / "a-file", "not a folder\n");
  const std::filesystem::path cache = folder.path() / "a-file" / "cache";
  const std::string said = store_cached_table(cache, kKey, small_table());
  EXPECT_NE(said.find(cache.string()), std::string::npos) << said;
}

}  // namespace
}  // namespace tarvik
