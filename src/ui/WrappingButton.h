#pragma once

#include <QPushButton>

namespace balvestra {

// A command button whose caption wraps onto several lines when it is wider
// than the button, as the captions of the windows were designed to. It never
// answers Enter by default.
class WrappingButton final : public QPushButton {
  Q_OBJECT

 public:
  explicit WrappingButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace balvestra
