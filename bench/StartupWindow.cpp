#include "StartupWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace balvestra::bench {
namespace {

// Never painted within this time means the platform shows nothing at all.
constexpr int kPaintTimeoutMs = 10000;

// Quits from a zero timer once the window has been painted: the timer fires
// only after the events already queued (the rest of the paint, layouts) are done.
class QuitAfterPaint final : public QObject {
 public:
  explicit QuitAfterPaint(bool stay) : stay_(stay) {}

  bool Painted() const { return painted_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      if (!stay_) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool stay_;
  bool painted_ = false;
};

}  // namespace

StartOptions ParseStartOptions(const QStringList& arguments) {
  StartOptions options;
  for (const QString& argument : arguments.mid(1)) {
    if (argument == QStringLiteral("--census")) {
      options.census = true;
    } else if (argument == QStringLiteral("--stay")) {
      options.stay = true;
    } else {
      options.folder = argument;
    }
  }
  return options;
}

std::string ControlCensus(const QWidget& window) {
  int buttons = 0, combos = 0, editableCombos = 0, lineEdits = 0, lists = 0, labels = 0, frames = 0,
      timers = 0;
  for (const QObject* child : window.findChildren<QObject*>()) {
    if (qobject_cast<const QPushButton*>(child)) {
      ++buttons;
    } else if (const auto* combo = qobject_cast<const QComboBox*>(child)) {
      ++combos;
      if (combo->isEditable()) ++editableCombos;
    } else if (qobject_cast<const QLineEdit*>(child)) {
      if (!qobject_cast<const QComboBox*>(child->parent())) ++lineEdits;
    } else if (qobject_cast<const QListWidget*>(child)) {
      ++lists;
    } else if (qobject_cast<const QLabel*>(child)) {
      ++labels;
    } else if (child->metaObject() == &QFrame::staticMetaObject) {
      // Lines and rectangles; the frames inside other widgets are subclasses.
      ++frames;
    } else if (qobject_cast<const QTimer*>(child)) {
      ++timers;
    }
  }
  char line[200];
  std::snprintf(line, sizeof line,
                "buttons=%d combos=%d editable_combos=%d line_edits=%d lists=%d labels=%d "
                "frames=%d timers=%d",
                buttons, combos, editableCombos, lineEdits, lists, labels, frames, timers);
  return line;
}

int ShowUntilIdle(QWidget& window, const StartOptions& options) {
  QuitAfterPaint quit(options.stay);
  window.installEventFilter(&quit);
  QTimer::singleShot(kPaintTimeoutMs, qApp, [&quit] {
    if (!quit.Painted()) QCoreApplication::exit(3);
  });
  window.show();
  const int code = QApplication::exec();
  if (options.census) std::printf("%s\n", ControlCensus(window).c_str());
  return code;
}

}  // namespace balvestra::bench
