#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <string>

#include "ui/WrappingButton.h"

namespace balvestra {

// Shows a StationK= block read from the aircraft's file, all selected, with a
// "Copy" button, for the user to paste into Configs.ini. A window of its own
// beside the Load Sheet, destroyed when closed.
class StationsBlockWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit StationsBlockWindow(QWidget* parent = nullptr);

  // The block, lines joined by CR LF as the clipboard of a Windows editor
  // wants them.
  void ShowBlock(const std::string& block);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  std::string block_;
  QPlainTextEdit* blockText_ = nullptr;
  WrappingButton* copyButton_ = nullptr;
  WrappingButton* closeButton_ = nullptr;
};

}  // namespace balvestra
