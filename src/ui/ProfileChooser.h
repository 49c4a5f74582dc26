#pragma once

#include <QWidget>
#include <array>

#include "generation/RandomSource.h"
#include "ui/QtControls.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// The load-profile chooser. Hovering over a button explains its profile in
// lblInfo; a click hands the profile to the main window (its hidden profile
// label and its hand-over timer, which starts the run) and closes the chooser.
// A tool window of the main window: no task-bar entry, never modal, destroyed
// when closed.
class ProfileChooser final : public QWidget {
  Q_OBJECT

 public:
  // `profileLabel` and `handOverTimer` are the main window's: the chooser writes the
  // profile into the one and starts the other.
  ProfileChooser(QWidget& mainWindow, QtLabel& profileLabel, QtTimer& handOverTimer,
                 IRandomSource& random);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowInfoAt(QPoint position);
  void ShowInfoFor(const QWidget* widget);
  void HandOver(const QString& profile);
  void RandomPick();

  QtLabel& profileLabel_;
  QtTimer& handOverTimer_;
  IRandomSource& random_;
  QLabel* hint_ = nullptr;
  // The four profiles, then "? ? ?".
  std::array<WrappingButton*, 5> buttons_{};
  QtLabel* info_ = nullptr;
};

}  // namespace balvestra
