#include "sweep/coalesced_progress.h"

namespace tarvik {

CoalescedProgress::CoalescedProgress(Post post, Show show)
    : post_(std::move(post)), latest_(std::make_shared<Latest>()) {
  latest_->show = std::move(show);
}

void CoalescedProgress::operator()(std::size_t done, std::size_t total) const {
  {
    const std::lock_guard lock(latest_->counting);
    latest_->done = done;
    latest_->total = total;
    if (latest_->posted) return;
    latest_->posted = true;
  }
  post_([latest = latest_] {
    std::size_t shown_done = 0;
    std::size_t shown_total = 0;
    {
      // Cleared as the counts are read: a count stored after the read posts a call of its
      // own, so the last one is always shown.
      const std::lock_guard lock(latest->counting);
      latest->posted = false;
      shown_done = latest->done;
      shown_total = latest->total;
    }
    latest->show(shown_done, shown_total);
  });
}

}  // namespace tarvik
