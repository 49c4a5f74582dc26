#pragma once

#include <QPainter>
#include <QWidget>

#include "loadsheet/LoadSheet.h"
#include "loadsheet/SheetNumbers.h"
#include "loadsheet/SideView.h"

namespace balvestra {

// The load sheet's side view (objectName picSideView): the fuselage seen
// from the left, forward to the left, each station a disc at its arm whose
// area grows with its weight on the plan's scale, labelled with its index and
// weight; under it the MAC band with the CG limits and the ZFW CG, and a
// legend. Where each part and label goes is LayOutSideView's. It is laid out afresh for
// every size (LayOutSideView), so it scales with the window.
class StationDiagram final : public QWidget {
  Q_OBJECT

 public:
  explicit StationDiagram(QWidget* parent = nullptr);

  void ShowSheet(const LoadSheet& sheet);
  // The unit of the stations' weights (pounds until set).
  void SetUnit(WeightUnit unit) {
    unit_ = unit;
    update();
  }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void DrawLegend(QPainter& painter, const SideView& view, const QColor& text);

  LoadSheet sheet_;
  WeightUnit unit_ = WeightUnit::Pounds;
};

}  // namespace balvestra
