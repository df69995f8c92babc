#pragma once
// Lines of text on a printer or a PDF file, in the device's default font, from the top-left
// corner of the printable area down, a new page when a line no longer fits.

#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>

#include "plot/printing.h"

namespace tarvik {

class PainterTextPrinter final : public TextPrinter {
 public:
  explicit PainterTextPrinter(std::unique_ptr<QPagedPaintDevice> device);

  double font_size() const override;
  void set_font_size(double points) override;
  void print_line(std::string_view text) override;
  bool end_document() override;

 private:
  std::unique_ptr<QPagedPaintDevice> device_;
  QPainter painter_;
  bool started_;
  double y_ = 0;  // device pixels
};

}  // namespace tarvik
