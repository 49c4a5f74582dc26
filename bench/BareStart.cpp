// The start-up floor: a bare Qt program whose one window holds the same number
// and kinds of controls as the main window, with short captions, the default
// font and no tooltips. It quits the same way as the main window launcher once
// painted and idle.
//
// Given a folder, it also does the least any program listing that folder's
// Configs.ini must do: read the file, parse it once and give the combo box
// every Name at once. That is the real floor for a large file.

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <charconv>
#include <string>

#include "FleetFiles.h"
#include "StartupWindow.h"
#include "config/Catalogue.h"
#include "config/ConfigLookup.h"
#include "config/IniFile.h"

namespace {

constexpr int kButtons = 12;
constexpr int kLineEdits = 2;
constexpr int kLists = 5;
constexpr int kLabels = 20;
constexpr int kFrames = 4;

QStringList AircraftNames(const QString& folder) {
  const std::string bytes = balvestra::bench::ReadWholeFile(
      balvestra::ConfigFilePath(QFile::encodeName(folder).toStdString()));
  const balvestra::IniFile file = balvestra::IniFile::Parse(bytes);
  const std::string_view count = file.Find("Misc", "NumOfAircraft").value_or("0");
  int aircraft = 0;
  std::from_chars(count.data(), count.data() + count.size(), aircraft);
  aircraft = std::min(aircraft, balvestra::kMaxListedAircraft);
  QStringList names;
  names.reserve(aircraft);
  for (int section = 1; section <= aircraft; ++section) {
    const std::string_view name = file.Find(std::to_string(section), "Name").value_or("");
    names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  }
  return names;
}

// Controls flow in rows over the window, each in its own cell.
class Grid {
 public:
  explicit Grid(QWidget& window) : window_(window) {}

  template <typename Widget>
  Widget* Add(Widget* widget, int width, int height) {
    if (x_ + width > window_.width()) {
      x_ = 0;
      y_ += rowHeight_;
      rowHeight_ = 0;
    }
    widget->setGeometry(x_, y_, width, height);
    x_ += width;
    rowHeight_ = std::max(rowHeight_, height);
    return widget;
  }

 private:
  QWidget& window_;
  int x_ = 0;
  int y_ = 0;
  int rowHeight_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const balvestra::bench::StartOptions options =
      balvestra::bench::ParseStartOptions(QCoreApplication::arguments());

  QWidget window;
  window.setWindowTitle(QStringLiteral("Bare window"));
  window.resize(754, 509);
  Grid grid(window);
  for (int i = 0; i < kFrames; ++i) {
    auto* frame = grid.Add(new QFrame(&window), 80, 20);
    frame->setFrameShape(i < 2 ? QFrame::HLine : QFrame::Box);
  }
  for (int i = 0; i < kButtons; ++i) {
    grid.Add(new QPushButton(QStringLiteral("Button %1").arg(i + 1), &window), 90, 30);
  }
  auto* combo = grid.Add(new QComboBox(&window), 190, 22);
  combo->setEditable(true);
  if (!options.folder.isEmpty()) {
    // The lightest model there is: the names as one list of texts.
    auto* names = new QStringListModel(AircraftNames(options.folder), combo);
    combo->setModel(names);
  }
  for (int i = 0; i < kLineEdits; ++i) grid.Add(new QLineEdit(&window), 60, 20);
  for (int i = 0; i < kLists; ++i) grid.Add(new QListWidget(&window), 140, 140);
  for (int i = 0; i < kLabels; ++i) {
    grid.Add(new QLabel(QStringLiteral("Label %1").arg(i + 1), &window), 90, 18);
  }
  auto* timer = new QTimer(&window);
  timer->setInterval(100);

  return balvestra::bench::ShowUntilIdle(window, options);
}
