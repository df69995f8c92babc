#pragma once
// A window of the program, with the lifecycle the windows rely on:
// - created on first use, hidden, its load handling run to completion first (WindowSlot);
// - shown and hidden, not destroyed; its close box discards it, and the next use creates a
//   fresh one with its design defaults; a window that shows a design session leaves each of
//   these to the session and only follows it (put on or taken off the screen, discarded);
// - an Activate hook run whenever it becomes the active window, also at its first show,
//   and callable by code;
// - sizes in twips: the client area is designed in twips, and the outer size (what the
//   layout rules work with) adds the frame of a classic window.
//
// A headless WindowSystem never puts a window on screen: showing one only marks it shown and
// activates it, so the command line runs every event exactly as the desktop program does.

#include <QMainWindow>
#include <functional>
#include <string_view>
#include <vector>

namespace tarvik::toolkit {

class Window;

// The frame a classic window adds around its client area, in twips: a border on the sides and
// below, and the caption above, its border included.
inline constexpr double kFrameBorder = 60;
inline constexpr double kFrameCaption = 360;

class WindowSystem {
 public:
  explicit WindowSystem(bool headless) : headless_(headless) {}
  WindowSystem(const WindowSystem&) = delete;
  WindowSystem& operator=(const WindowSystem&) = delete;

  bool headless() const { return headless_; }
  // Runs the window's Activate hook unless it already is the active window; `activated`,
  // when given, hears of it first.
  void activate(Window& window);
  void on_activated(std::function<void(Window&)> activated) { activated_ = std::move(activated); }
  // The active window as another keeps it, with no Activate hook run.
  void follow_active(Window* window) { active_ = window; }
  void deactivate(Window& window);
  Window* active() const { return active_; }

  void created(Window& window) { windows_.push_back(&window); }
  // Runs `made` for every window a slot creates, once its load handling is done.
  void on_window_made(std::function<void(Window&)> made) { made_ = std::move(made); }
  void made(Window& window) const {
    if (made_) made_(window);
  }
  void discarded(Window& window);
  // Every existing window, the first created first.
  const std::vector<Window*>& windows() const { return windows_; }

 private:
  bool headless_;
  Window* active_ = nullptr;
  std::vector<Window*> windows_;
  std::function<void(Window&)> made_;
  std::function<void(Window&)> activated_;
};

class Window : public QMainWindow {
 public:
  Window(WindowSystem& system, std::string_view caption, double client_width, double client_height);
  ~Window() override;

  // Runs the load handling; called once by the slot that creates the window.
  void load() { on_load(); }

  virtual void show_window();
  void show_modal(QWidget* owner);
  virtual void hide_window();
  bool is_shown() const { return shown_; }
  // Whether it was ever put on the screen: only a window new there is placed by the program.
  bool was_on_screen() const { return was_on_screen_; }
  bool is_minimized() const { return isMinimized(); }
  void activate() { on_activate(); }
  // What the close box does: the unload handling, then the window is discarded.
  virtual void close_window();

  // The window follows what another says of it: shown or hidden without an activation, or
  // discarded without its unload.
  void put_on_screen();
  void take_off_screen();
  void discard();

  double outer_width() const;   // twips
  double outer_height() const;  // twips
  double outer_left() const;
  double outer_top() const;
  void set_outer_geometry(double left, double top, double width, double height);
  void set_outer_size(double width, double height);

  // The area the controls are placed on, its origin at the client area's top-left corner.
  QWidget* client() const { return client_; }
  WindowSystem& system() const { return system_; }

  void on_discard(std::function<void()> discard) { discard_ = std::move(discard); }

 protected:
  virtual void on_load() {}
  virtual void on_activate() {}
  virtual void on_resize() {}
  virtual void on_unload() {}

  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void unload_and_discard();

  WindowSystem& system_;
  QWidget* client_;
  bool shown_ = false;
  bool was_on_screen_ = false;
  bool unloading_ = false;
  std::function<void()> discard_;
};

}  // namespace tarvik::toolkit
