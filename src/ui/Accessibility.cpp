#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "ui/QtControls.h"

namespace balvestra {
namespace {

// A value label such as passengerWeightLabel: its name is the label beside it, its
// value what it shows. Qt's own label interface reads the accessible name in
// place of the text, which would keep the value from the screen reader.
class AccessibleValueLabel final : public QAccessibleWidget {
 public:
  explicit AccessibleValueLabel(QtLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const QString shown = Label()->text();
    if (kind == QAccessible::Value) return shown;
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return shown;
    return QAccessibleWidget::text(kind);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    return state;
  }

  // The totals open the weight converter on a click; a screen reader can
  // press them like a button.
  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Label()->AnswersClicks()) names << pressAction();
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction() && Label()->AnswersClicks()) {
      emit Label()->clicked();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  QtLabel* Label() const { return static_cast<QtLabel*>(widget()); }
};

QAccessibleInterface* ValueLabelInterface(const QString& className, QObject* object) {
  if (className != QLatin1String(QtLabel::staticMetaObject.className())) return nullptr;
  auto* label = qobject_cast<QtLabel*>(object);
  return label ? new AccessibleValueLabel(label) : nullptr;
}

}  // namespace

QString SpokenCaption(const QString& caption) {
  QString spoken;
  spoken.reserve(caption.size());
  for (qsizetype i = 0; i < caption.size(); ++i) {
    if (caption[i] != u'&') {
      spoken += caption[i];
    } else if (i + 1 < caption.size() && caption[i + 1] == u'&') {
      spoken += u'&';
      ++i;
    }
  }
  return spoken;
}

void SetToolTipAndDescription(QWidget& widget, const QString& tooltip) {
  widget.setToolTip(tooltip);
  widget.setAccessibleDescription(tooltip);
}

void InstallValueLabelAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&ValueLabelInterface);
    return true;
  }();
  static_cast<void>(installed);
}

}  // namespace balvestra
