#pragma once
// Drawing surfaces that remember what was drawn on them, for tests of every layer.
//
// They record lines, circles and texts with their coordinates and colour, in drawing order,
// and count the clears; a clear also forgets what was drawn before it, so the records show
// what a surface holds after the last redraw. Text metrics are fixed and font-free: at the
// graph font's full size every character is kCharWidth twips wide and a line is kLineHeight
// twips high; a smaller font size scales both in proportion.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plot/drawing_surface.h"

namespace tarvik {

struct RecordedLine {
  float x1, y1, x2, y2;
  Colour colour;
  std::size_t order;  // position among all elements drawn since the last clear
  LineStyle style;
  bool operator==(const RecordedLine&) const = default;
};

struct RecordedCircle {
  float cx, cy, radius;
  Colour colour;
  std::size_t order;
  bool operator==(const RecordedCircle&) const = default;
};

struct RecordedText {
  float x, y;  // top-left corner
  std::string text;
  Colour colour;
  std::size_t order;
  float font_size;      // points
  float width, height;  // twips, at that size
  bool operator==(const RecordedText&) const = default;
};

template <class Surface>
class BasicRecordingSurface : public Surface {
 public:
  static constexpr float kCharWidth = 100;
  static constexpr float kLineHeight = 240;

  explicit BasicRecordingSurface(float width = 7095, float height = 6015)
      : width_(width), height_(height) {}

  void resize(float width, float height) {
    width_ = width;
    height_ = height;
  }

  float width() const override { return width_; }
  float height() const override { return height_; }
  void set_colour(Colour colour) override { colour_ = colour; }
  Colour colour() const { return colour_; }
  void line(float x1, float y1, float x2, float y2) override {
    lines_.push_back({x1, y1, x2, y2, colour_, drawn_++, style_});
  }
  void circle(float cx, float cy, float radius) override {
    circles_.push_back({cx, cy, radius, colour_, drawn_++});
  }
  float text_width(std::string_view text) const override {
    return kCharWidth * scale() * static_cast<float>(text.size());
  }
  float line_height() const override { return kLineHeight * scale(); }
  void set_font_size(float points) override { font_size_ = points; }
  float font_size() const override { return font_size_; }
  void set_line_style(LineStyle style) override { style_ = style; }

  const std::vector<RecordedLine>& lines() const { return lines_; }
  const std::vector<RecordedCircle>& circles() const { return circles_; }
  const std::vector<RecordedText>& texts() const { return texts_; }
  int clears() const { return clears_; }

  // The first text that starts with `prefix`, or nullptr.
  const RecordedText* find_text(std::string_view prefix) const {
    for (const auto& t : texts_) {
      if (std::string_view(t.text).substr(0, prefix.size()) == prefix) return &t;
    }
    return nullptr;
  }

  // Every colour something was drawn in.
  std::vector<Colour> colours_used() const {
    std::vector<Colour> used;
    const auto add = [&used](Colour c) {
      for (Colour u : used) {
        if (u == c) return;
      }
      used.push_back(c);
    };
    for (const auto& l : lines_) add(l.colour);
    for (const auto& c : circles_) add(c.colour);
    for (const auto& t : texts_) add(t.colour);
    return used;
  }

 protected:
  void erase() override {
    ++clears_;
    lines_.clear();
    circles_.clear();
    texts_.clear();
    drawn_ = 0;
  }
  void draw_text(float x, float y, std::string_view text) override {
    texts_.push_back(
        {x, y, std::string(text), colour_, drawn_++, font_size_, text_width(text), line_height()});
  }

 private:
  float scale() const { return font_size_ / kGraphFontPoints; }

  float width_;
  float height_;
  Colour colour_ = colours::kBlack;
  float font_size_ = kGraphFontPoints;
  LineStyle style_ = LineStyle::solid;
  std::vector<RecordedLine> lines_;
  std::vector<RecordedCircle> circles_;
  std::vector<RecordedText> texts_;
  std::size_t drawn_ = 0;
  int clears_ = 0;
};

using RecordingSurface = BasicRecordingSurface<DrawingSurface>;

// A page that records, remembers its colour mode and ends its document with a result the
// test chooses.
class RecordingPage final : public BasicRecordingSurface<PageSurface> {
 public:
  explicit RecordingPage(float width = 15840, float height = 11520, bool end_result = true)
      : BasicRecordingSurface(width, height), end_result_(end_result) {}

  void set_colour_mode(bool colour) override { colour_mode_ = colour; }
  bool end_document() override {
    ++documents_ended_;
    return end_result_;
  }

  // Empty until the colour mode was chosen.
  std::optional<bool> colour_mode() const { return colour_mode_; }
  int documents_ended() const { return documents_ended_; }

 private:
  std::optional<bool> colour_mode_;
  bool end_result_;
  int documents_ended_ = 0;
};

}  // namespace tarvik
