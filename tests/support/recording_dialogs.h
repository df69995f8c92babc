/*
 * A test sets the public answer fields before the code under test asks, then reads the recorded
 * questions and messages afterwards. Open and save dialogs draw on one queue of files and share
 * one record, so answers go out in the order asked, whichever kind asks. Left at the defaults,
 * file and unsaved questions are cancelled, confirmations are refused and size questions get the
 * suggested size back.
 */
#pragma once
// Dialogs that answer as a test has set them up and record what they were asked and told.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/user_dialogs.h"

namespace tarvik::testing {

class RecordingDialogs final : public UserDialogs {
 public:
  std::optional<std::string> open_file(const FileQuestion& question) override {
    return answer_file(question);
  }
  std::optional<std::string> save_file(const FileQuestion& question) override {
    return answer_file(question);
  }
  UnsavedAnswer ask_unsaved(std::string_view question) override {
    unsaved_questions.emplace_back(question);
    return unsaved_answer;
  }
  std::optional<PixelSize> picture_size(PixelSize suggested, int largest) override {
    suggested_sizes.push_back(suggested);
    // Holds only the latest limit, and the answer is not checked against it: a larger size_answer
    // is returned as it is.
    largest_size = largest;
    if (!give_size) return std::nullopt;
    return size_answer.value_or(suggested);
  }
  std::optional<PageSize> page_size(PageSize suggested, double largest_mm) override {
    suggested_pages.push_back(suggested);
    largest_page_mm = largest_mm;
    if (!give_size) return std::nullopt;
    return page_answer.value_or(suggested);
  }
  void tell(std::string_view message) override { messages.emplace_back(message); }
  bool confirm(std::string_view question) override {
    confirm_questions.emplace_back(question);
    return confirm_answer;
  }

  // The files the file dialogs give, one a question; none left: cancelled.
  std::deque<std::string> files;
  UnsavedAnswer unsaved_answer = UnsavedAnswer::cancel;
  // False cancels both the picture and the page size question, even where an answer is set.
  bool give_size = true;
  std::optional<PixelSize> size_answer;  // none: the suggested size
  std::optional<PageSize> page_answer;   // none: the suggested size

  std::vector<FileQuestion> file_questions;
  std::vector<std::string> unsaved_questions;
  bool confirm_answer = false;
  std::vector<std::string> confirm_questions;
  std::vector<PixelSize> suggested_sizes;
  int largest_size = 0;
  std::vector<PageSize> suggested_pages;
  double largest_page_mm = 0;
  std::vector<std::string> messages;

 private:
  std::optional<std::string> answer_file(const FileQuestion& question) {
    // Recorded before the queue is checked, so a cancelled question is recorded too.
    file_questions.push_back(question);
    if (files.empty()) return std::nullopt;
    std::string file = files.front();
    files.pop_front();
    return file;
  }
};

}  // namespace tarvik::testing
