#pragma once

#include <QWidget>
#include <array>

#include "generation/LoadProfile.h"
#include "generation/RandomSource.h"
#include "ui/QtControls.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// The load-profile chooser. Hovering over a button explains its profile in
// lblInfo; a click closes the chooser and hands the profile to the main
// window (`chosen`), which starts the run.
// A tool window of the main window: no task-bar entry, never modal, destroyed
// when closed.
class ProfileChooser final : public QWidget {
  Q_OBJECT

 public:
  // `random` makes the pick of "? ? ?".
  ProfileChooser(QWidget& mainWindow, IRandomSource& random);

 signals:
  // A profile was clicked (or picked by "? ? ?"); the chooser is closed
  // already.
  void chosen(balvestra::LoadProfile profile);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowInfoAt(QPoint position);
  void ShowInfoFor(const QWidget* widget);
  void HandOver(LoadProfile profile);
  void RandomPick();

  IRandomSource& random_;
  QLabel* hint_ = nullptr;
  // The four profiles, then "? ? ?".
  std::array<WrappingButton*, 5> buttons_{};
  QtLabel* info_ = nullptr;
};

}  // namespace balvestra
