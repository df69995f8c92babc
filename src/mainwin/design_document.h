#pragma once
// The design on screen as a document of the designer window: the file it was last opened
// from or saved to, and whether the windows now show something else.
//
// "Unsaved changes" means that the design read back from the windows differs from the one
// last opened or saved, or, before either, from the design after start-up or New. The windows
// tell the program of every redraw, B-H cell change and switch-off placement; each is a cheap
// moment to compare, and the window title follows. Before anything is given up (New, Open,
// Quit) the comparison is made afresh, since a few edits (the forcing dialog's texts) redraw
// only later.
//
// Opening applies the file's design through the same events as typing it; a refused file
// changes nothing. Saving writes the whole design to a temporary file beside the target,
// which takes the target's place only once it is complete.

#include <string>
#include <vector>

#include "core/design.h"
#include "mainwin/recent_designs.h"

namespace tarvik {

class App;

class DesignDocument {
 public:
  explicit DesignDocument(App& app);
  DesignDocument(const DesignDocument&) = delete;
  DesignDocument& operator=(const DesignDocument&) = delete;

  // The design the start-up sequence left is the one without unsaved changes; from now on
  // changes are followed.
  void start();

  // The File menu's commands.
  void new_design();
  void open();
  // The file of `path` (Open Recent, a file dropped on the window or named at start), after
  // asking about unsaved changes; a recent file that no longer exists leaves the list.
  void open_path(const std::string& path);
  bool save();
  bool save_as();

  // True when the design on screen may be given up: it has no unsaved changes, or the user
  // saved them or chose to discard them.
  bool may_discard();

  // Compares the windows with the design last opened or saved.
  void check_changes();
  bool unsaved() const { return unsaved_; }
  // The file's name, or "Untitled" before a file was opened or saved.
  std::string name() const;
  // The file's whole path; empty before a file was opened or saved.
  const std::string& path() const { return path_; }
  // The designer window's title: the name, "*" while there are unsaved changes, and the
  // program's title.
  std::string title() const;
  RecentDesigns& recent() { return recent_; }

 private:
  bool open_file(const std::string& path);
  std::string start_file() const;
  bool write_file(const std::string& path);
  // Applies the designs in turn and takes what the windows then show as the saved state.
  void show_design(const std::vector<Design>& designs, const std::string& path);
  void keep_saved(const std::string& path, Design saved);
  void set_unsaved(bool unsaved);
  void show_title();
  void tell(const std::string& message);

  App& app_;
  RecentDesigns recent_;
  Design saved_;
  std::string path_;
  bool started_ = false;
  bool applying_ = false;
  bool unsaved_ = false;
};

}  // namespace tarvik
