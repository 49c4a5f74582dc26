#include "ui/ProfileChooser.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <initializer_list>
#include <iterator>
#include <string>
#include <tuple>

#include "generation/LoadProfile.h"
#include "generation/ProfilePick.h"
#include "tools/HelpSections.h"
#include "ui/Accessibility.h"
#include "ui/HelpWindow.h"
#include "ui/Placement.h"
#include "ui/UiFont.h"

namespace balvestra {
namespace {

struct ProfileButton {
  const char* name;
  const char* caption;
  TwipsRect rect;
  const char* heading;
  const char* description;
};

const ProfileButton kButtons[] = {
    {"Command1",
     "Random",
     {120, 1080, 1815, 495},
     "RANDOM LOAD",
     "This option loads the aircraft with a random number of passengers. This number could be "
     "zero, or the maximum possible passenger capacity of the aircaft. Passengers will also carry "
     "random amounts of carry-on luggage and baggage."},
    {"Command2",
     "Weekend",
     {120, 1680, 1815, 495},
     "WEEKEND FLIGHT",
     "This configuration loads the aircraft with relatively many passengers. Some of them will be "
     "going on a weekend trip (and will have more baggage and carry-on), and others will just be "
     "going home for a few days (with almost no baggage and only a little bit of carry-on)."},
    {"Command3",
     "Vacation",
     {120, 2280, 1815, 495},
     "VACATION FLIGHT",
     "With this configuration the aircraft will probably be almost completely full. Vacation has "
     "just started, and that is why so many people will be on board. Expect a lot of heavy "
     "luggage and carry-on items."},
    {"Command4",
     "Business",
     {120, 2880, 1815, 495},
     "BUSINESS FLIGHT",
     "With this configuration the aircraft will probably be almost completely full. However, "
     "compared to the 'Vacation' load, the passengers on this flight are mostly business people, "
     "and most of them will have very little luggage to carry with them. Expect mostly "
     "briefcases, laptops and cellphones as carry-on items."},
    {"Command5",
     "? ? ?",
     {120, 3480, 1815, 495},
     "MYSTERIOUS LOAD",
     "Chooses one of the available configurations at random."},
};

// Command1 .. Command4 carry the profile names in the order of kLoadProfiles;
// Command5 picks one of them.
constexpr std::size_t kProfileButtons = 4;

}  // namespace

ProfileChooser::ProfileChooser(QWidget& mainWindow, IRandomSource& random)
    : QWidget(&mainWindow, Qt::Tool), random_(random) {
  static_assert(std::size(kButtons) == std::tuple_size_v<decltype(buttons_)>);
  setObjectName(QStringLiteral("Form2"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Special Weight Configurations"));
  setFont(UiFont(9));
  resize(TwipsSize(5235, 4155));
  setMouseTracking(true);
  installEventFilter(this);

  hint_ = new QLabel(
      QStringLiteral("Hover the mouse over one of the buttons to get more information on the "
                     "specific weight. Click the button to choose the special weight config."),
      this);
  hint_->setObjectName(QStringLiteral("Label1"));
  hint_->setGeometry(TwipsRect{120, 120, 5055, 735}.ToPixels());
  hint_->setWordWrap(true);
  hint_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    const ProfileButton& design = kButtons[i];
    auto* button = new WrappingButton(QString::fromUtf8(design.caption), this);
    button->setObjectName(QString::fromLatin1(design.name));
    button->setGeometry(design.rect.ToPixels());
    button->GrowToFitCaption();
    // A screen reader cannot hover: the explanation lblInfo shows on hover is
    // the button's description.
    button->setAccessibleDescription(QString::fromUtf8(design.heading) + '\n' +
                                     QString::fromUtf8(design.description));
    buttons_[i] = button;
    if (i < kProfileButtons) {
      connect(button, &QPushButton::clicked, this,
              [this, profile = kLoadProfiles[i]] { HandOver(profile); });
    } else {
      connect(button, &QPushButton::clicked, this, &ProfileChooser::RandomPick);
    }
  }

  info_ = new QtLabel(this);
  info_->setObjectName(QStringLiteral("lblInfo"));
  info_->setAccessibleName(QStringLiteral("Profile information"));
  info_->setGeometry(TwipsRect{2160, 1080, 2895, 2895}.ToPixels());
  info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  info_->setFont(UiFont(8.25));

  for (QWidget* child : std::initializer_list<QWidget*>{hint_, info_}) {
    child->setMouseTracking(true);
    child->installEventFilter(this);
  }
  for (WrappingButton* button : buttons_) {
    button->setMouseTracking(true);
    button->installEventFilter(this);
  }
  for (std::size_t i = 1; i < buttons_.size(); ++i) setTabOrder(buttons_[i - 1], buttons_[i]);
  buttons_[0]->setFocus();
  InstallHelpKey(*this, kHelpLoadProfiles);

  CentreOnScreen(*this);
}

bool ProfileChooser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseMove && event->type() != QEvent::Enter) return false;
  if (watched == this) {
    // Moves over the background, and moves that the controls pass up.
    const QPointF position = event->type() == QEvent::Enter
                                 ? static_cast<QEnterEvent*>(event)->position()
                                 : static_cast<QMouseEvent*>(event)->position();
    ShowInfoAt(position.toPoint());
  } else {
    ShowInfoFor(qobject_cast<QWidget*>(watched));
  }
  return false;
}

void ProfileChooser::ShowInfoAt(QPoint position) { ShowInfoFor(childAt(position)); }

void ProfileChooser::ShowInfoFor(const QWidget* widget) {
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    if (widget && (widget == buttons_[i] || buttons_[i]->isAncestorOf(widget))) {
      info_->SetCaption(std::string(kButtons[i].heading) + "\r\n" + kButtons[i].description);
      return;
    }
  }
  info_->SetCaption("");
}

void ProfileChooser::HandOver(LoadProfile profile) {
  // Closed first, as the window always was when its load was made: the run's
  // messages never show over the chooser. Qt deletes it only once control is
  // back in the event loop.
  close();
  emit chosen(profile);
}

void ProfileChooser::RandomPick() { HandOver(PickProfile(random_)); }

}  // namespace balvestra
