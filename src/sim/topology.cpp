/*
 * Finds a stored code's row by index.
 */
#include "sim/topology.h"

namespace tarvik {

const TopologyRow& topology_of(int stored) {
  // Range-checked while signed: cast first, -1 would become a huge index.
  const bool in_table = stored >= 0 && stored < static_cast<int>(kTopologyTable.size());
  return kTopologyTable[static_cast<std::size_t>(in_table ? stored : 0)];
}

}  // namespace tarvik
