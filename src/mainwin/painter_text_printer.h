#pragma once
// Lines of text on a printer or a PDF file, in the device's default font, inside margins of
// 15 mm: a line wider than the page is broken at blanks, a new page starts when a line no
// longer fits, and each page begins with the page header when one is given (the design's
// name on the left, the date on the right, in a smaller size).

#include <QPagedPaintDevice>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "plot/page_header.h"
#include "plot/printing.h"

namespace tarvik {

class PainterTextPrinter final : public TextPrinter, public HeadedPages {
 public:
  static constexpr double kMarginMm = 15;
  static constexpr double kHeaderPoints = 10;

  explicit PainterTextPrinter(std::unique_ptr<QPagedPaintDevice> device);

  void set_page_header(const PageHeader& header) override;
  double font_size() const override;
  void set_font_size(double points) override;
  void print_line(std::string_view text) override;
  bool end_document() override;

  // A text as it was drawn: its page (0 first) and its box in device pixels, the origin at
  // the top-left corner inside the margins.
  struct PlacedText {
    int page;
    QRectF box;
    QString text;
  };
  const std::vector<PlacedText>& placed() const { return placed_; }

 private:
  void new_page();
  void draw_header();
  void draw(const QString& text, double left, double top);

  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
  bool started_;
  std::optional<PageHeader> header_;
  bool header_drawn_ = false;
  int page_ = 0;
  double body_top_ = 0;  // device pixels: below the header once it is drawn
  double y_ = 0;         // device pixels
  std::vector<PlacedText> placed_;
};

}  // namespace tarvik
