#pragma once
// Progress told from worker threads to one that shows it, with at most one call on its way at
// a time: a sweep of a million points would otherwise queue a million calls faster than the
// showing thread can take them, each holding memory until it runs. The call that arrives shows
// the latest count, so nothing shown is stale and nothing is lost but the counts between.

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>

namespace tarvik {

class CoalescedProgress {
 public:
  using Show = std::function<void(std::size_t done, std::size_t total)>;
  // Hands a call to the showing thread, to run there later.
  using Post = std::function<void(std::function<void()> call)>;

  CoalescedProgress(Post post, Show show);

  // From any thread.
  void operator()(std::size_t done, std::size_t total) const;

 private:
  struct Latest {
    Show show;
    std::mutex counting;  // the two counts change together
    std::size_t done = 0;
    std::size_t total = 0;
    bool posted = false;
  };
  Post post_;
  // Shared with the calls on their way, which may run after this is gone.
  std::shared_ptr<Latest> latest_;
};

}  // namespace tarvik
