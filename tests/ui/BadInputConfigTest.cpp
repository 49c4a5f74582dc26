#include <sys/stat.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "BadInputSupport.h"
#include "UiTestSupport.h"
#include "app/RunCaptions.h"
#include "config/ConfigLookup.h"
#include "config/ConfigMessages.h"
#include "generation/RandomSource.h"
#include "ui/MainWindow.h"

namespace balvestra {

using testsupport::Described;
using testsupport::kThreeAircraft;
using testsupport::PickEntry;
using testsupport::ScriptedDialogs;

namespace {

namespace fs = std::filesystem;

// A message that depends on where the file is ("" for none).
using MessageFor = std::function<std::string(const std::string& path)>;

// One broken or odd Configs.ini: how it is laid out, what the window says
// when it opens on it, what a choice then reads.
struct ConfigCase {
  const char* name = "";
  std::function<void(const QString& file)> write{};
  MessageFor startMessage{};
  int listed = 0;
  // Entry 0 of the aircraft list, when anything is listed.
  std::function<QString(const std::string& path)> firstEntry = [](const std::string&) {
    return QStringLiteral("Test Jet 150");
  };
  // Done to the file after the list is filled and before the choice.
  std::function<void(const QString& file)> between{};
  int pick = -1;  // the entry chosen, -1 for none
  MessageFor chooseMessage{};
  QString maximum{};  // txtPasNum after the choice
  bool ended = false;
};

void WriteFile(const QString& file, const QByteArray& bytes) {
  QFile out(file);
  QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QCOMPARE(out.write(bytes), bytes.size());
}

std::function<void(const QString&)> Writes(QByteArray bytes) {
  return [bytes = std::move(bytes)](const QString& file) { WriteFile(file, bytes); };
}

QByteArray Three() { return QByteArray(kThreeAircraft); }

QByteArray ThreeWithCount(const char* count) {
  return Three().replace("NumOfAircraft=3", QByteArray("NumOfAircraft=") + count);
}

// Bytes of every value from a fixed generator: the same garbage every run.
QByteArray Garbage(int size) {
  QByteArray bytes(size, '\0');
  std::uint32_t state = 2463534242u;
  for (char& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = static_cast<char>(state & 0xFF);
  }
  return bytes;
}

QByteArray FiftyMegabytes() {
  QByteArray text = Three() + "[Extra]\n";
  text.reserve(50 * 1024 * 1024 + 64);
  for (int line = 0; text.size() < 50 * 1024 * 1024; ++line) {
    text += "Key" + QByteArray::number(line) + "=a value nobody ever looks up\n";
  }
  return text;
}

QByteArray MillionSections() {
  QByteArray text = "[Misc]\nNumOfAircraft=1000000\n";
  text.reserve(40'000'000);
  for (int section = 1; section <= 1'000'000; ++section) {
    const QByteArray number = QByteArray::number(section);
    text += "[" + number + "]\nName=Type " + number + "\nCoach=" + number + "\n";
  }
  return text;
}

MessageFor CountProblem(AircraftCountProblem problem, std::string value = {}) {
  return [problem, value](const std::string& path) {
    return AircraftCountMessage(problem, path, value);
  };
}

MessageFor LoadError() {
  return [](const std::string&) { return std::string(kConfigLoadErrorText); };
}

void Remove(const QString& file) { QVERIFY(QFile::remove(file)); }

// Things that are no file to read, put where the file was (if it was there).
std::function<void(const QString&)> Fifo() {
  return [](const QString& file) {
    QFile::remove(file);
    QVERIFY(::mkfifo(QFile::encodeName(file).constData(), 0600) == 0);
  };
}

std::function<void(const QString&)> LinkTo(QString target) {
  return [target = std::move(target)](const QString& file) {
    QFile::remove(file);
    fs::create_symlink(target.toStdString(), file.toStdString());
  };
}

// Sparse: the size costs no disk.
std::function<void(const QString&)> GrownTo(qint64 size) {
  return [size](const QString& file) {
    QFile out(file);
    QVERIFY(out.open(QIODevice::ReadWrite));
    QVERIFY(out.resize(size));
  };
}

// As editors save "Unicode": UTF-16 with its byte-order mark.
QByteArray Utf16(const QByteArray& utf8, bool bigEndian) {
  QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
  for (const QChar unit : QString::fromUtf8(utf8)) {
    const char high = static_cast<char>(unit.unicode() >> 8);
    const char low = static_cast<char>(unit.unicode() & 0xFF);
    bytes += bigEndian ? QByteArray{1, high} + low : QByteArray{1, low} + high;
  }
  return bytes;
}

QByteArray ThreeWithUtf8Name() {
  return Three().replace("Name=Test Jet 150", "Name=D\xC3\xBCsseldorf Jet");
}

constexpr qint64 k100GB = qint64{100} << 30;

const std::vector<ConfigCase>& Cases() {
  static const std::vector<ConfigCase> cases = [] {
    std::vector<ConfigCase> rows;
    const auto add = [&rows](ConfigCase row) { rows.push_back(std::move(row)); };

    add({.name = "missing",
         .write = [](const QString&) {},
         .startMessage = CountProblem(AircraftCountProblem::FileMissing)});
    add({.name = "empty",
         .write = Writes({}),
         .startMessage = CountProblem(AircraftCountProblem::KeyMissing)});
    add({.name = "a folder of that name",
         .write = [](const QString& file) { QVERIFY(QDir().mkdir(file)); },
         .startMessage = CountProblem(AircraftCountProblem::FileIsFolder)});
    add({.name = "a FIFO",
         .write = Fifo(),
         .startMessage = CountProblem(AircraftCountProblem::FileNotRegular)});
    add({.name = "a link to a device",
         .write = LinkTo("/dev/zero"),
         .startMessage = CountProblem(AircraftCountProblem::FileNotRegular)});
    add({.name = "a link to nothing",
         .write = LinkTo("Configs.old"),
         .startMessage = CountProblem(AircraftCountProblem::FileBrokenLink)});
    add({.name = "a link to itself",
         .write = LinkTo("Configs.ini"),
         .startMessage = CountProblem(AircraftCountProblem::FileLinkLoop)});
    add({.name = "100 GB, nearly all of it a hole",
         .write = GrownTo(k100GB),
         .startMessage = CountProblem(AircraftCountProblem::FileTooLarge)});
    add({.name = "UTF-16 little-endian",
         .write = Writes(Utf16(ThreeWithUtf8Name(), false)),
         .listed = 3,
         .firstEntry = [](const std::string&) { return QStringLiteral("D\u00FCsseldorf Jet"); },
         .pick = 0,
         .maximum = "150"});
    add({.name = "UTF-16 big-endian",
         .write = Writes(Utf16(ThreeWithUtf8Name(), true)),
         .listed = 3,
         .firstEntry = [](const std::string&) { return QStringLiteral("D\u00FCsseldorf Jet"); },
         .pick = 0,
         .maximum = "150"});
    // The foreign byte decides its own line only.
    add({.name = "UTF-8 names, one Windows-1252 byte in a comment",
         .write = Writes("; Flotte f\xFCr Balvestra\n" + ThreeWithUtf8Name()),
         .listed = 3,
         .firstEntry = [](const std::string&) { return QStringLiteral("D\u00FCsseldorf Jet"); },
         .pick = 0,
         .maximum = "150"});
    add({.name = "binary garbage",
         .write = Writes(Garbage(64 * 1024)),
         .startMessage = CountProblem(AircraftCountProblem::KeyMissing)});
    add({.name = "binary garbage before the aircraft",
         .write = Writes(Garbage(64 * 1024) + "\n" + Three()),
         .listed = 3,
         .pick = 0,
         .maximum = "150"});
    add({.name = "NUL bytes between lines and after values",
         .write =
             Writes(Three()
                        .replace("NumOfAircraft=3\n", QByteArray("NumOfAircraft=3\n\0\0\0\n", 20))
                        .replace("Coach=108\n", QByteArray("Coach=108\0\0\0\0\n", 14)) +
                    QByteArray(4096, '\0')),
         .listed = 3,
         .pick = 0,
         // The seat count is read as 108, and the choice says the text is odd.
         .chooseMessage =
             [](const std::string& path) {
               return "Some seat counts of \"Test Jet 150\" in " + path +
                      " are not whole numbers of 0 or more, and are read as: Coach \"108    \" "
                      "as 108.\r\nWrite whole numbers of seats, such as 12.";
             },
         .maximum = "150"});
    add({.name = "NUL byte inside a name",
         .write =
             Writes(Three().replace("Name=Small Hopper", QByteArray("Name=Small\0Hopper", 17))),
         .listed = 3,
         .pick = 1,
         .maximum = "16"});
    // A lone CR ends no line: the whole file reads as one header line.
    add({.name = "CR-only line ends",
         .write = Writes(Three().replace('\n', '\r')),
         .startMessage = CountProblem(AircraftCountProblem::KeyMissing)});
    add({.name = "50 MB",
         .write = Writes(FiftyMegabytes()),
         .listed = 3,
         .pick = 0,
         .maximum = "150"});
    add({.name = "a million sections",
         .write = Writes(MillionSections()),
         .startMessage =
             [](const std::string& path) {
               return AircraftLimitMessage(path, "1000000", kMaxListedAircraft);
             },
         .listed = kMaxListedAircraft,
         .firstEntry = [](const std::string&) { return QStringLiteral("Type 1"); },
         .pick = kMaxListedAircraft - 1,
         .maximum = "10000"});
    add({.name = "NumOfAircraft negative", .write = Writes(ThreeWithCount("-3"))});
    add({.name = "NumOfAircraft fractional",
         .write = Writes(ThreeWithCount("2.5")),
         .listed = 2,
         .pick = 1,
         .maximum = "16"});
    add({.name = "NumOfAircraft 1e9",
         .write = Writes(ThreeWithCount("1e9")),
         .startMessage =
             [](const std::string& path) {
               return AircraftLimitMessage(path, "1e9", kMaxListedAircraft);
             },
         .listed = kMaxListedAircraft,
         .pick = 0,
         .maximum = "150"});
    add({.name = "NumOfAircraft 1e400",
         .write = Writes(ThreeWithCount("1e400")),
         .startMessage = CountProblem(AircraftCountProblem::NotANumber, "1e400")});
    // The first copy of a section, and of a key, wins.
    add({.name = "duplicate sections and keys",
         .write = Writes(Three().replace("First=12\n", "First=12\nFirst=99\n") +
                         "[Misc]\nNumOfAircraft=9\n[1]\nName=Test Jet 150\nCoach=999\n"),
         .listed = 3,
         .pick = 0,
         .maximum = "150"});
    add({.name = "200-character name",
         .write = Writes(Three().replace("Name=Test Jet 150",
                                         "Name=Test Jet " + QString(191, QChar(0x00E9)).toUtf8())),
         .listed = 3,
         .firstEntry = [](const std::string&) { return "Test Jet " + QString(41, QChar(0x00E9)); },
         .pick = 0,
         .maximum = "150"});
    // Without its '=' the Name key is missing: the entry is the file's path.
    add({.name = "lines without =",
         .write = Writes(Three()
                             .replace("Name=Test Jet 150", "Name Test Jet 150")
                             .replace("First=12", "First 12")
                             .replace("Coach=108", "Coach: 108")),
         .listed = 3,
         .firstEntry =
             [](const std::string& path) { return QString::fromStdString(path).left(50); },
         .pick = 0,
         .maximum = "30"});
    add({.name = "deleted before the choice",
         .write = Writes(Three()),
         .listed = 3,
         .between = Remove,
         .pick = 0,
         .chooseMessage = CountProblem(AircraftCountProblem::FileMissing)});
    add({.name = "replaced by a FIFO before the choice",
         .write = Writes(Three()),
         .listed = 3,
         .between = Fifo(),
         .pick = 0,
         .chooseMessage = CountProblem(AircraftCountProblem::FileNotRegular)});
    add({.name = "grown to 100 GB before the choice",
         .write = Writes(Three()),
         .listed = 3,
         .between = GrownTo(k100GB),
         .pick = 0,
         .chooseMessage = CountProblem(AircraftCountProblem::FileTooLarge)});
    add({.name = "truncated to nothing before the choice",
         .write = Writes(Three()),
         .listed = 3,
         .between = Writes({}),
         .pick = 0,
         .chooseMessage = CountProblem(AircraftCountProblem::KeyMissing)});
    // The seat keys are gone: each yields the path, which reads as 0 seats.
    add({.name = "truncated after the name before the choice",
         .write = Writes(Three()),
         .listed = 3,
         .between = Writes("[Misc]\nNumOfAircraft=3\n[1]\nName=Test Jet 150\n"),
         .pick = 0,
         .maximum = "0"});
    add({.name = "rewritten before the choice",
         .write = Writes(Three()),
         .listed = 3,
         .between = Writes(Three().replace("Coach=108", "Coach=1008")),
         .pick = 0,
         .maximum = "1050"});
    add({.name = "rewritten in place, same size, before the choice",
         .write = Writes(Three()),
         .listed = 3,
         .between =
             [](const QString& file) {
               const fs::path path = file.toStdString();
               const auto written = fs::last_write_time(path);
               WriteFile(file, Three().replace("Coach=108", "Coach=208"));
               // Saved a moment later, as an editor would: the time moves on.
               fs::last_write_time(path, written + std::chrono::seconds(1));
             },
         .pick = 0,
         .maximum = "250"});
    add({.name = "empty name ends the program at start",
         .write = Writes("[Misc]\nNumOfAircraft=3\n[1]\nName=\n"),
         .startMessage = LoadError(),
         .ended = true});
    add({.name = "empty seat count ends the program at the choice",
         .write = Writes(Three().replace("Business=30", "Business=")),
         .listed = 3,
         .pick = 0,
         .chooseMessage = LoadError(),
         .ended = true});
    return rows;
  }();
  return cases;
}

}  // namespace

// The window opened on a broken, odd or changing Configs.ini: it answers at
// once with the right message (or none), lists and chooses what can be read,
// and stays usable, unless a value is present but empty, which ends it.
class BadInputConfigTest final : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testsupport::DropOffscreenSizeHintWarnings(); }

  void configurationFile_data() {
    QTest::addColumn<int>("row");
    for (std::size_t row = 0; row < Cases().size(); ++row) {
      QTest::newRow(Cases()[row].name) << static_cast<int>(row);
    }
  }

  void configurationFile() {
    QFETCH(int, row);
    const ConfigCase& test = Cases()[static_cast<std::size_t>(row)];
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("Configs.ini"));
    const std::string path = ConfigFilePath(fs::path(folder.path().toStdString())).string();
    test.write(file);
    if (QTest::currentTestFailed()) return;

    ScriptedDialogs dialogs;
    Mt64RandomSource random;
    std::unique_ptr<MainWindow> form;
    BALVESTRA_WITHIN_HANG_BOUND(
        form = std::make_unique<MainWindow>(folder.path(), random, SystemFileSystem()));
    ExpectMessage(dialogs, test.startMessage, path);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->ProgramEnded(), test.ended && test.pick < 0);
    auto* combo = form->findChild<QComboBox*>(QStringLiteral("cboAircraft"));
    QCOMPARE(combo->count(), test.listed);
    if (test.listed > 0) QCOMPARE(combo->itemText(0), test.firstEntry(path));
    if (form->ProgramEnded()) return ExpectNoHandlerRuns(*form, dialogs);

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    if (test.between) test.between(file);
    if (QTest::currentTestFailed()) return;
    if (test.pick >= 0) {
      dialogs.Forget();
      BALVESTRA_WITHIN_HANG_BOUND(PickEntry(*combo, test.pick));
      ExpectMessage(dialogs, test.chooseMessage, path);
      if (QTest::currentTestFailed()) return;
      QCOMPARE(form->ProgramEnded(), test.ended);
      if (form->ProgramEnded()) return ExpectNoHandlerRuns(*form, dialogs);
      QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("txtPasNum"))->text(), test.maximum);
    }

    // Still usable: one typed passenger boards when there are seats, and the
    // too-many-passengers pair answers when there are none.
    dialogs.Forget();
    form->findChild<QLineEdit*>(QStringLiteral("txtPax"))->setText(QStringLiteral("1"));
    QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    const int manifest = form->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count();
    if (test.maximum.toInt() > 0) {
      QVERIFY2(dialogs.Messages().empty(), Described(dialogs.Messages()));
      QCOMPARE(manifest, 1);
    } else {
      QVERIFY2(dialogs.Messages().size() == 2, Described(dialogs.Messages()));
      QCOMPARE(dialogs.Messages()[0].text, std::string(kTooManyPassengers));
      QCOMPARE(manifest, 0);
    }
  }

 private:
  static void ExpectMessage(const ScriptedDialogs& dialogs, const MessageFor& expected,
                            const std::string& path) {
    const std::vector<MessageBoxRequest>& messages = dialogs.Messages();
    if (!expected) {
      QVERIFY2(messages.empty(), Described(messages));
      return;
    }
    QVERIFY2(messages.size() == 1, Described(messages));
    QCOMPARE(messages[0].text, expected(path));
    QCOMPARE(messages[0].title, std::string("Balvestra"));
    QCOMPARE(messages[0].buttons, MessageButtons::Ok);
  }

  // After the end no window is left and no click does anything.
  static void ExpectNoHandlerRuns(MainWindow& form, ScriptedDialogs& dialogs) {
    QVERIFY(!form.isVisible());
    dialogs.Forget();
    form.findChild<QLineEdit*>(QStringLiteral("txtPax"))->setText(QStringLiteral("1"));
    emit form.findChild<QPushButton*>(QStringLiteral("Command1"))->clicked();
    emit form.findChild<QPushButton*>(QStringLiteral("Command9"))->clicked();
    QVERIFY2(dialogs.Messages().empty(), Described(dialogs.Messages()));
  }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::BadInputConfigTest)
#include "BadInputConfigTest.moc"
