/*
 * Hands out the recorded entries in batches through a cursor that only advances.
 */
#include "runtime/services/Services.h"

namespace tr {

std::string ServiceLog::take() {
  std::string joined;
  for (; taken_ < entries_.size(); ++taken_) joined += (joined.empty() ? "" : "; ") + entries_[taken_];
  return joined;
}

}  // namespace tr
