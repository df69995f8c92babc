/*
 * Checks at compile time that each row's code equals its index, which lets stored codes index the
 * table directly once they are range-checked.
 */
#include "core/switch_topology.h"

namespace tarvik {
namespace {

constexpr bool rows_follow_their_codes() {
  for (std::size_t i = 0; i < kTopologyTable.size(); ++i) {
    if (kTopologyTable[i].code != static_cast<int>(i)) return false;
  }
  return true;
}
static_assert(rows_follow_their_codes());
// Codes are stored and typed as one digit.
static_assert(kTopologyTable.size() <= 10);

}  // namespace

const TopologyRow& topology_of(int stored) {
  const bool in_table = stored >= 0 && stored < static_cast<int>(kTopologyTable.size());
  return kTopologyTable[static_cast<std::size_t>(in_table ? stored : 0)];
}

std::optional<int> topology_code(std::string_view text) {
  // The size test comes first, so text[0] is never read from an empty text.
  if (text.size() != 1 || text[0] < '0' || text[0] - '0' > kSwitchedTopologies) return {};
  return text[0] - '0';
}

}  // namespace tarvik
