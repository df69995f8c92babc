// Progress from the workers reaches the showing thread as at most one call on its way, and
// that call shows the latest count.

#include "sweep/coalesced_progress.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tarvik {
namespace {

struct Shown {
  std::size_t done;
  std::size_t total;
  bool operator==(const Shown&) const = default;
};

class Coalescing : public ::testing::Test {
 protected:
  // The calls handed over and not yet run, as a queue of the showing thread holds them.
  std::vector<std::function<void()>> queued_;
  std::vector<Shown> shown_;
  CoalescedProgress progress_{
      [this](std::function<void()> call) { queued_.push_back(std::move(call)); },
      [this](std::size_t done, std::size_t total) {
        shown_.push_back({done, total});
      }};

  void run_queued() {
    std::vector<std::function<void()>> calls = std::move(queued_);
    queued_.clear();
    for (const auto& call : calls) call();
  }
};

TEST_F(Coalescing, ManyCountsQueueOneCallThatShowsTheLatest) {
  for (std::size_t done = 1; done <= 1000; ++done) progress_(done, 1000);
  ASSERT_EQ(queued_.size(), 1u);
  run_queued();
  EXPECT_EQ(shown_, (std::vector<Shown>{{1000, 1000}}));
}

TEST_F(Coalescing, ACountAfterTheCallRanQueuesAnother) {
  progress_(1, 10);
  run_queued();
  progress_(2, 10);
  progress_(3, 12);
  ASSERT_EQ(queued_.size(), 1u);
  run_queued();
  EXPECT_EQ(shown_, (std::vector<Shown>{{1, 10}, {3, 12}}));
}

TEST_F(Coalescing, CallsRunAfterTheProgressIsGone) {
  {
    const CoalescedProgress gone(
        [this](std::function<void()> call) { queued_.push_back(std::move(call)); },
        [this](std::size_t done, std::size_t total) {
          shown_.push_back({done, total});
        });
    gone(5, 7);
  }
  run_queued();
  EXPECT_EQ(shown_, (std::vector<Shown>{{5, 7}}));
}

}  // namespace
}  // namespace tarvik
