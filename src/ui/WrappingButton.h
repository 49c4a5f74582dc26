#pragma once

#include <QPushButton>

namespace balvestra {

// A command button whose caption wraps onto several lines when it is wider
// than the button, as the captions of the windows were designed to. It never
// answers Enter by default. Its caption, without mnemonic markers, is its
// accessible name.
class WrappingButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

  // The part of the button that the caption is wrapped and centred in.
  QRect CaptionArea() const;

  // Where the fonts are drawn larger than the layout was designed for and
  // the wrapped caption would not fit, the button grows downwards by the
  // little it needs; at the design scale it keeps its size.
  void GrowToFitCaption();

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace balvestra
