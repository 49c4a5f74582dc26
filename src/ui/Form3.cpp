#include "ui/Form3.h"

#include "ui/Layout.h"
#include "ui/QtControls.h"

namespace balvestra {

Form3::Form3(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form3"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Balvestra"));
  setFont(UiFont(9));
  resize(TwipsSize(6735, 2520));

  label1_ = new QLabel(
      QStringLiteral("Copy this following line into your aircraft's aircraft.cfg file as described "
                     "in the \"How To Use.txt\" file that came with Balvestra:"),
      this);
  label1_->setObjectName(QStringLiteral("Label1"));
  label1_->setGeometry(TwipsRect{120, 120, 6495, 495}.ToPixels());
  label1_->setTextFormat(Qt::PlainText);
  label1_->setWordWrap(true);
  label1_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  text1_->setAccessibleName(QStringLiteral("aircraft.cfg entry line"));
  text1_->setGeometry(TwipsRect{360, 840, 6015, 855}.ToPixels());
  text1_->setAlignment(Qt::AlignCenter);
  text1_->setFont(UiFont(9.75));

  command1_ = new WrappingButton(QStringLiteral("Done"), this);
  command1_->setObjectName(QStringLiteral("Command1"));
  command1_->setGeometry(TwipsRect{2640, 1920, 1455, 495}.ToPixels());
  connect(command1_, &QPushButton::clicked, this, &Form3::Done);

  setTabOrder(text1_, command1_);
  text1_->setFocus();
  CentreOnScreen(*this);
}

void Form3::ShowEntryLine(const std::string& line) {
  text1_->setText(ToQString(line));
  text1_->selectAll();
  text1_->setFocus();
}

void Form3::Done() {
  text1_->clear();
  close();
}

}  // namespace balvestra
