#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <string>

#include "ui/WrappingButton.h"

namespace balvestra {

// The window that shows the aircraft.cfg entry line for copying. A top-level
// window of its own (own task-bar entry), destroyed when closed. Enter in the
// line copies it (as typed there); Esc closes the window.
class EntryWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit EntryWindow(QWidget* parent = nullptr);

  // Puts the line into its box (Text1), wholly selected and focused, so that one copy
  // takes it.
  void ShowEntryLine(const std::string& line);

 private:
  void CopyLine();
  void Done();

  QLabel* instructions_ = nullptr;
  QLineEdit* entryLine_ = nullptr;
  WrappingButton* done_ = nullptr;
};

}  // namespace balvestra
