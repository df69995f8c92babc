/*
 * Tells by exact comparison whether a key is in kStageKeys.
 */
#include "core/stage_keys.h"

#include <algorithm>

namespace tarvik {

bool is_stage_key(std::string_view key) {
  return std::find(kStageKeys.begin(), kStageKeys.end(), key) != kStageKeys.end();
}

}  // namespace tarvik
