#pragma once
// The one instance of a window class: created on first use, hidden, with its load handling
// run before that use goes on; a nested use during the load finds the window already there.
// Closing the window with its close box empties the slot, so the next use creates a fresh
// window with its design defaults.

#include <QObject>
#include <functional>
#include <memory>

namespace tarvik::toolkit {

template <class W>
class WindowSlot {
 public:
  using Factory = std::function<std::unique_ptr<W>()>;
  explicit WindowSlot(Factory factory) : factory_(std::move(factory)) {}
  WindowSlot(const WindowSlot&) = delete;
  WindowSlot& operator=(const WindowSlot&) = delete;
  ~WindowSlot() { window_.reset(); }

  W& get() {
    if (!window_) {
      window_ = factory_();
      W* created = window_.get();
      window_->on_discard([this, created] { discard(created); });
      window_->load();
      created->system().made(*created);
    }
    return *window_;
  }
  W* existing() const { return window_.get(); }
  // The window goes without its unload: what it showed is gone already.
  void discard() {
    if (!window_) return;
    window_->discard();
    window_.release()->deleteLater();
  }

 private:
  // The discarded window may still be on the call stack (its own close event): let Qt
  // delete it once control is back in the event loop.
  void discard(W* window) {
    if (window_.get() != window) return;
    window_.release()->deleteLater();
  }

  Factory factory_;
  std::unique_ptr<W> window_;
};

}  // namespace tarvik::toolkit
