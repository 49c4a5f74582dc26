#pragma once

#include <QWidget>
#include <optional>

#include "loadsheet/Envelope.h"
#include "loadsheet/LoadSheet.h"

namespace balvestra {

// The load sheet's CG envelope (objectName picEnvelope): weight in lbs up
// against % MAC across, the outline of Envelope= or of the CG limits, the
// MZFW, MTOW and MLW as dashed lines named at their right, and the ZFW, TOW
// and LW joined by the fuel line, each named, a point outside the envelope
// in red; a legend above. Laid out afresh for every size.
class EnvelopeDiagram final : public QWidget {
  Q_OBJECT

 public:
  explicit EnvelopeDiagram(QWidget* parent = nullptr);

  void ShowSheet(const LoadSheet& sheet);
  // What is drawn; nothing for an aircraft without an envelope.
  const std::optional<Envelope>& Shown() const { return envelope_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<Envelope> envelope_;
};

}  // namespace balvestra
