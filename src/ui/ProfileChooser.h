#pragma once

#include <QWidget>
#include <array>

#include "generation/RandomSource.h"
#include "ui/QtControls.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// The load-profile chooser. Hovering over a button explains its profile in
// lblInfo; a click hands the profile to the main window (its hidden label
// lblLoad and its timer timLoad, which starts the run) and closes the chooser.
// A tool window of the main window: no task-bar entry, never modal, destroyed
// when closed.
class ProfileChooser final : public QWidget {
  Q_OBJECT

 public:
  // `lblLoad` and `timLoad` are the main window's: the chooser writes the
  // profile into the one and starts the other.
  ProfileChooser(QWidget& mainWindow, QtLabel& lblLoad, QtTimer& timLoad, IRandomSource& random);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowInfoAt(QPoint position);
  void ShowInfoFor(const QWidget* widget);
  void HandOver(const QString& profile);
  void RandomPick();

  QtLabel& lblLoad_;
  QtTimer& timLoad_;
  IRandomSource& random_;
  QLabel* hint_ = nullptr;
  // The four profiles, then "? ? ?".
  std::array<WrappingButton*, 5> buttons_{};
  QtLabel* info_ = nullptr;
};

}  // namespace balvestra
