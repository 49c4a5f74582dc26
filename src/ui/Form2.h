#pragma once

#include <QWidget>
#include <array>

#include "core/Toolkit.h"
#include "generation/RandomSource.h"
#include "ui/QtControls.h"
#include "ui/WrappingButton.h"

namespace balvestra {

// The load-profile chooser. Hovering over a button explains its profile in
// lblInfo; a click hands the profile to the main window (its hidden label
// lblLoad and its timer timLoad, which starts the run) and closes the chooser.
// A tool window of the main window: no task-bar entry, never modal, destroyed
// when closed.
class Form2 final : public QWidget {
  Q_OBJECT

 public:
  Form2(QWidget& mainWindow, ILabel& lblLoad, ITimer& timLoad, IRandomSource& random);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowInfoAt(QPoint position);
  void ShowInfoFor(const QWidget* widget);
  void HandOver(const QString& profile);
  void RandomPick();

  ILabel& lblLoad_;
  ITimer& timLoad_;
  IRandomSource& random_;
  QLabel* label1_ = nullptr;
  std::array<WrappingButton*, 5> commands_{};
  QtLabel* lblInfo_ = nullptr;
};

}  // namespace balvestra
