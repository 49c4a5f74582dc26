// The generation figure: one run of 1,000 passengers into the real main
// window, against filling a bare list with 1,000 prepared lines and setting
// the same labels. Both windows are shown offscreen, and both measurements
// include the list layout and repaint Qt does afterwards.

#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdlib>

#include "core/LooseValue.h"
#include "generation/Manifest.h"
#include "generation/RandomSource.h"
#include "ui/MainWindow.h"
#include "ui/Placement.h"
#include "ui/QtControls.h"
#include "ui/QtDialogs.h"
#include "ui/UiFont.h"

namespace balvestra::bench {
namespace {

constexpr int kPassengers = 1000;

// One aircraft whose seats take exactly the 1,000 passengers.
constexpr char kFixtureProfile[] =
    "[Misc]\r\nNumOfAircraft=1\r\n\r\n"
    "[1]\r\nName=Benchmark Jumbo\r\nFirst=50\r\nBusiness=150\r\nCoach=800\r\n";

// Runs what the last change left queued (the delayed item layout of a list,
// the repaint it asks for) until nothing is left.
void Settle() {
  QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
  QCoreApplication::sendPostedEvents();
  for (int round = 0; round < 50 && dispatcher->processEvents(QEventLoop::AllEvents); ++round) {
  }
}

template <typename Widget>
Widget* Child(QWidget& window, const char* name) {
  return window.findChild<Widget*>(QString::fromLatin1(name));
}

// A run that stops with a message box is not the run being measured.
struct MessageWatch {
  MessageWatch() {
    QtMessageBox::SetTestAnswer([this](const MessageBoxRequest&) {
      ++shown;
      return MessageAnswer::Ok;
    });
  }
  ~MessageWatch() { QtMessageBox::SetTestAnswer({}); }
  int shown = 0;
};

void BM_GenerateIntoMainWindow(benchmark::State& state) {
  QTemporaryDir directory;
  QFile profile(directory.filePath(QStringLiteral("Configs.ini")));
  if (!directory.isValid() || !profile.open(QIODevice::WriteOnly) ||
      profile.write(kFixtureProfile) < 0) {
    state.SkipWithError("cannot write the fixture Configs.ini");
    return;
  }
  profile.close();

  MessageWatch messages;
  Mt64RandomSource random;
  MainWindow form(directory.path(), random, SystemFileSystem());
  auto* aircraft = Child<QComboBox>(form, "cboAircraft");
  auto* maximum = Child<QLineEdit>(form, "txtPasNum");
  auto* typedCount = Child<QLineEdit>(form, "txtPax");
  auto* generate = Child<QPushButton>(form, "Command1");
  auto* manifest = Child<QListWidget>(form, "lstPaxs");
  if (!aircraft || !maximum || !typedCount || !generate || !manifest) {
    state.SkipWithError("the main window lacks one of its controls");
    return;
  }
  form.show();
  Settle();

  // What the user does first: pick the aircraft, type the passenger count.
  aircraft->setCurrentIndex(0);
  emit aircraft->activated(0);
  typedCount->setText(QString::number(kPassengers));
  if (maximum->text() != QString::number(kPassengers)) {
    state.SkipWithError("picking the fixture aircraft did not show its 1000 seats");
    return;
  }

  for (auto _ : state) {
    generate->click();
    Settle();
    if (manifest->count() != kPassengers || messages.shown != 0) {
      state.SkipWithError("the run did not place 1000 passengers without a message");
      break;
    }
  }
}

// The cheapest correct way to show a run's result with the same widgets: the
// manifest lines and captions are ready, only the widgets are filled.
struct BareResultWindow {
  BareResultWindow() {
    window.setFont(UiFont(9));
    window.resize(TwipsSize(11310, 7635));
    manifest = new QListWidget(&window);
    manifest->setGeometry(TwipsRect{3480, 480, 7695, 3000}.ToPixels());
    manifest->setSelectionMode(QAbstractItemView::SingleSelection);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i] = new QLabel(&window);
      labels[i]->setTextFormat(Qt::PlainText);
      labels[i]->setWordWrap(true);
      labels[i]->setGeometry(
          TwipsRect{1920, 2760 + 240 * static_cast<int>(i), 1335, 255}.ToPixels());
    }
    labels.back()->setGeometry(TwipsRect{120, 4800, 3015, 2775}.ToPixels());

    for (int passenger = 1; passenger <= kPassengers; ++passenger) {
      const std::string line = MakeLine(static_cast<double>(passenger), 140 + passenger % 90,
                                        passenger % 30, passenger % 50, 1 + passenger % 3);
      lines.append(ToQString(line));
    }
    captions = {
        QStringLiteral("1000"),
        QStringLiteral("180,412 lbs"),
        QStringLiteral("14,530 lbs"),
        QStringLiteral("194,942 lbs"),
        QStringLiteral("23,740 lbs"),
        QStringLiteral("218,682 lbs"),
        QStringLiteral("Benchmark Jumbo\n\nAvailable Seats:\nFirst: 50\nBusiness: 150\nCoach: "
                       "800\n\nSeats Occupied:\nFirst: 50\nBusiness: 150\nCoach: 800"),
    };
    window.show();
    Settle();
  }

  void SetCaptions() {
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(captions[i]);
  }

  QWidget window;
  QListWidget* manifest = nullptr;
  // lblPassengers, the five totals and lblVerteilung.
  std::array<QLabel*, 7> labels{};
  QStringList lines;
  std::array<QString, 7> captions;
};

// The floor as the window's list does it: one addItem per line.
void BM_FloorAppendEach(benchmark::State& state) {
  BareResultWindow bare;
  for (auto _ : state) {
    bare.manifest->clear();
    for (const QString& line : bare.lines) bare.manifest->addItem(line);
    bare.SetCaptions();
    Settle();
  }
  if (bare.manifest->count() != kPassengers) state.SkipWithError("the bare list is not full");
}

// The floor with all lines handed over at once.
void BM_FloorAppendAll(benchmark::State& state) {
  BareResultWindow bare;
  for (auto _ : state) {
    bare.manifest->clear();
    bare.manifest->addItems(bare.lines);
    bare.SetCaptions();
    Settle();
  }
  if (bare.manifest->count() != kPassengers) state.SkipWithError("the bare list is not full");
}

BENCHMARK(BM_GenerateIntoMainWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorAppendEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorAppendAll)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace balvestra::bench

int main(int argc, char** argv) {
  // The widgets are real but never reach a screen.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
