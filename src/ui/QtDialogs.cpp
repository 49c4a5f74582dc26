#include "ui/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QPushButton>

#include "ui/QtControls.h"

namespace balvestra {
namespace {

QtMessageBox::TestAnswer& MessageTestAnswer() {
  static QtMessageBox::TestAnswer answer;
  return answer;
}

QtInputBox::TestAnswer& InputTestAnswer() {
  static QtInputBox::TestAnswer answer;
  return answer;
}

QtFileChooser::TestAnswer& FileTestAnswer() {
  static QtFileChooser::TestAnswer answer;
  return answer;
}

QString Displayed(const std::string& text) {
  return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

void QtMessageBox::SetTestAnswer(TestAnswer answer) { MessageTestAnswer() = std::move(answer); }

MessageAnswer QtMessageBox::Show(const std::string& text, const std::string& title,
                                 MessageButtons buttons, MessageIcon icon) {
  if (const TestAnswer& answer = MessageTestAnswer()) return answer({text, title, buttons, icon});

  QMessageBox box(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon,
                  ToQString(title), Displayed(text), QMessageBox::NoButton, parent_.data());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  if (buttons == MessageButtons::YesNo) {
    QPushButton* yes = box.addButton(QMessageBox::Yes);
    box.addButton(QMessageBox::No);
    box.setDefaultButton(yes);
    box.setEscapeButton(QMessageBox::No);
    box.exec();
    return box.clickedButton() == static_cast<QAbstractButton*>(yes) ? MessageAnswer::Yes
                                                                     : MessageAnswer::No;
  }
  box.setDefaultButton(box.addButton(QMessageBox::Ok));
  box.exec();
  return MessageAnswer::Ok;
}

void QtInputBox::SetTestAnswer(TestAnswer answer) { InputTestAnswer() = std::move(answer); }

std::string QtInputBox::Show(const std::string& prompt, const std::string& title) {
  if (const TestAnswer& answer = InputTestAnswer()) return answer({prompt, title});

  QInputDialog dialog(parent_.data());
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setWindowTitle(ToQString(title));
  dialog.setLabelText(Displayed(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(QString());
  if (dialog.exec() != QDialog::Accepted) return {};
  return ToStdString(dialog.textValue());
}

void QtFileChooser::SetTestAnswer(TestAnswer answer) { FileTestAnswer() = std::move(answer); }

std::optional<std::filesystem::path> QtFileChooser::ChooseToSave(const std::string& title,
                                                                 const std::filesystem::path& start,
                                                                 const std::string& filter) {
  if (const TestAnswer& answer = FileTestAnswer()) return answer({title, start});
  const QString chosen = QFileDialog::getSaveFileName(
      parent_.data(), ToQString(title),
      QDir::fromNativeSeparators(QString::fromStdU16String(start.u16string())), ToQString(filter));
  if (chosen.isEmpty()) return std::nullopt;
  return QDir(chosen).filesystemAbsolutePath();
}

std::optional<std::filesystem::path> QtFileChooser::Choose(const std::string& title,
                                                           const std::filesystem::path& start) {
  if (const TestAnswer& answer = FileTestAnswer()) return answer({title, start});
  const QString chosen = QFileDialog::getOpenFileName(
      parent_.data(), ToQString(title),
      QDir::fromNativeSeparators(QString::fromStdU16String(start.u16string())),
      QStringLiteral("Aircraft files (aircraft.cfg flight_model.cfg *.cfg);;All files (*)"));
  if (chosen.isEmpty()) return std::nullopt;
  return QDir(chosen).filesystemAbsolutePath();
}

void QtProgram::End(int status) {
  ended_ = true;
  status_ = status;
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) windows.append(window);
  }
  for (const QPointer<QWidget>& window : windows) {
    if (window) window->close();
  }
  QCoreApplication::exit(status);
}

}  // namespace balvestra
