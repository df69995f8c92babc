// The worker processes, with cat as the worker that answers each line with itself.

#include "sweep/worker_pool.h"

#include <gtest/gtest.h>

namespace tarvik {
namespace {

// Every line is different, so an answer put in another request's place shows up.
std::vector<std::string> numbered_lines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) lines.push_back("line " + std::to_string(i));
  return lines;
}

class WorkerPoolSizes : public testing::TestWithParam<int> {};

TEST_P(WorkerPoolSizes, AnswersEveryRequestInTheRequestsOrder) {
  WorkerPool pool({"/bin/cat", {}}, GetParam());
  // A count of 0 still gives one worker.
  EXPECT_EQ(pool.size(), std::max(GetParam(), 1));
  // Fifty requests are more than the largest pool of 8 can take one apiece, so at least one worker
  // has to answer several, and the order must hold however the work is shared out.
  const std::vector<std::string> requests = numbered_lines(50);
  std::size_t last_progress = 0;
  const auto answers = pool.answer(requests, nullptr, [&](std::size_t n) { last_progress = n; });
  ASSERT_EQ(answers.size(), requests.size());
  for (std::size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(answers[i], requests[i]);
  EXPECT_EQ(last_progress, requests.size());
  // The same workers serve the next batch.
  EXPECT_EQ(pool.answer({"again"}).front(), "again");
}

INSTANTIATE_TEST_SUITE_P(Counts, WorkerPoolSizes, testing::Values(0, 1, 3, 8));

// The flag is already set before the call, so every answer that comes back must be empty.
TEST(WorkerPool, SendsNothingOnceCancelled) {
  WorkerPool pool({"/bin/cat", {}}, 2);
  const std::atomic<bool> cancel = true;
  for (const auto& answer : pool.answer(numbered_lines(5), &cancel)) EXPECT_FALSE(answer);
}

// This program exits without reading its input. The pool is built outside the check because
// starting it succeeds; the failure has to come from the call to answer.
TEST(WorkerPool, AWorkerThatEndsBeforeItAnswersFails) {
  WorkerPool pool({"/bin/true", {}}, 2);
  EXPECT_THROW(pool.answer(numbered_lines(4)), WorkerFailure);
}

// Here the constructor itself must throw, before any request is made.
TEST(WorkerPool, AProgramThatCannotStartFails) {
  EXPECT_THROW(WorkerPool({"/nonexistent/worker", {}}, 1), WorkerFailure);
}

}  // namespace
}  // namespace tarvik
