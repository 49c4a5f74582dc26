// The Load Sheet window's printed sheet read back as a user's PDF reader
// reads it (pdftotext: on Linux, where scripts/install-deps.sh --test
// installs it).

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PdfTools.h"
#include "UiTestSupport.h"
#include "ui/MainWindow.h"
#include "ui/QtControls.h"
#include "ui/QtDialogs.h"

namespace balvestra {

using testsupport::ChooseProfile;
using testsupport::OpenWindow;
using testsupport::PickEntry;

namespace {

constexpr const char* kTwin =
    "[Misc]\n"
    "NumOfAircraft=1\n"
    "[1]\n"
    "Name=Planned Twin\n"
    "First=0\n"
    "Business=4\n"
    "Coach=20\n"
    "Station1=station_load.2 = 0, 12.0, 0.0, 2.0, Business, 0 | Business 4\n"
    "Station2=station_load.3 = 0, 2.0, 0.0, 2.0, Coach, 0 | Coach 20\n"
    "Station3=station_load.5 = 0, -12.0, 0.0, -2.0, Hold, 0 | Baggage 100\n"
    "EmptyWeight=20000\n"
    "EmptyArm=0\n";

}  // namespace

class LoadSheetPdfFlowTest : public testsupport::MainWindowFixture {
  Q_OBJECT

 public:
  LoadSheetPdfFlowTest() : MainWindowFixture(kTwin) {}

 private slots:
  // "Open flight plan…", then "Save as PDF…": the printed sheet's header has
  // the plan's flight number and route, as balvestra-cli --simbrief --pdf
  // writes them; a load drawn anew afterwards is no longer the plan's.
  void thePdfOfAFlightPlansLoadHasItsFlightAndRoute() {
    const std::filesystem::path folder(directory_.Path().toStdString());
    const std::filesystem::path planFile = folder / "plan.xml";
    std::ofstream(planFile, std::ios::binary)
        << "<?xml version=\"1.0\"?>\n<OFP><params><units>lbs</units></params><general>"
           "<icao_airline>TST</icao_airline><flight_number>42</flight_number></general>"
           "<origin><icao_code>EDDM</icao_code></origin><destination><icao_code>EDDH"
           "</icao_code></destination><aircraft><icaocode>A320</icaocode></aircraft><fuel>"
           "<plan_ramp>2200</plan_ramp><plan_takeoff>2000</plan_takeoff><plan_landing>500"
           "</plan_landing></fuel><weights><pax_count>12</pax_count><est_zfw>12000</est_zfw>"
           "</weights></OFP>\n";
    const std::filesystem::path pdfFile = folder / "sheet.pdf";
    Generate("24");
    QWidget* sheet = OpenSheet();
    auto* open = sheet->findChild<QPushButton*>(QStringLiteral("Command5"));
    auto* save = sheet->findChild<QPushButton*>(QStringLiteral("Command6"));
    QCOMPARE(open->text(), QStringLiteral("Open flight plan\u2026"));
    QCOMPARE(save->text(), QStringLiteral("Save as PDF\u2026"));
    const auto savedText = [&]() {
      std::filesystem::remove(pdfFile);
      QtFileChooser::SetTestAnswer([&](const FileChooserRequest&) { return std::optional(pdfFile); });
      QTest::mouseClick(save, Qt::LeftButton);
      QtFileChooser::SetTestAnswer({});
      std::ifstream in(pdfFile, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      return ::balvestra::testsupport::PdfText(bytes.str());
    };

    QtFileChooser::SetTestAnswer([&](const FileChooserRequest&) { return std::optional(planFile); });
    QTest::mouseClick(open, Qt::LeftButton);
    QtFileChooser::SetTestAnswer({});
    QCOMPARE(form_->findChild<QListWidget*>(QStringLiteral("lstPaxs"))->count(), 12);
    const ::balvestra::testsupport::ToolRun planned = savedText();
    QCOMPARE(planned.status, 0);
    QVERIFY2(planned.output.find("TST42") != std::string::npos, planned.output.c_str());
    QVERIFY2(planned.output.find("EDDM") != std::string::npos, planned.output.c_str());
    QVERIFY2(planned.output.find("EDDH") != std::string::npos, planned.output.c_str());

    Generate("10");
    const ::balvestra::testsupport::ToolRun drawn = savedText();
    QCOMPARE(drawn.status, 0);
    QVERIFY2(drawn.output.find("Planned Twin") != std::string::npos, drawn.output.c_str());
    QVERIFY2(drawn.output.find("TST42") == std::string::npos, drawn.output.c_str());
    QVERIFY2(drawn.output.find("EDDM") == std::string::npos, drawn.output.c_str());
  }

 private:
  QWidget* OpenSheet() {
    QTest::mouseClick(form_->findChild<QPushButton*>(QStringLiteral("Command12")), Qt::LeftButton);
    QWidget* sheet = OpenWindow("Form4");
    return sheet && QTest::qWaitForWindowExposed(sheet) ? sheet : nullptr;
  }

  // Types `count` and generates a "Business" load.
  void Generate(const char* count) {
    PickEntry(*form_->findChild<QComboBox*>(QStringLiteral("cboAircraft")), 0);
    dialogs_->Forget();
    auto* typed = form_->findChild<QLineEdit*>(QStringLiteral("txtPax"));
    typed->clear();
    QTest::keyClicks(typed, QLatin1String(count));
    // Choosing the profile makes the load with the count typed.
    ChooseProfile(*form_, QStringLiteral("Business"));
  }
};

}  // namespace balvestra

QTEST_MAIN(balvestra::LoadSheetPdfFlowTest)
#include "LoadSheetPdfFlowTest.moc"
