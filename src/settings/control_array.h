#pragma once
// A control array: controls of one kind addressed by index, built from a table, so that one
// handler serves all of them and receives the index.

#include <cstddef>
#include <memory>
#include <vector>

namespace tarvik {

template <class Control>
class ControlArray {
 public:
  Control& operator[](int index) const { return *controls_.at(static_cast<std::size_t>(index)); }
  int size() const { return static_cast<int>(controls_.size()); }
  void add(std::unique_ptr<Control> control) { controls_.push_back(std::move(control)); }

 private:
  std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace tarvik
