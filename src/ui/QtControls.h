#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace balvestra {

// The Qt widgets behind the main window's controls, keeping the promises the
// window relies on. Texts cross the boundary as UTF-8.

QString ToQString(const std::string& text);
std::string ToStdString(const QString& text);

// A label that keeps its caption exactly as set (CR LF included), shows each
// CR LF as a line break and reports clicks. A screen reader finds its
// accessible name as its name and what it shows as its value.
class QtLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit QtLabel(QWidget* parent = nullptr);

  std::string Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  // True when something listens to clicked(), as for the five totals.
  bool AnswersClicks() const;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::string caption_;
  bool pressed_ = false;
};

class QtTextBox final : public QLineEdit {
  Q_OBJECT

 public:
  explicit QtTextBox(QWidget* parent = nullptr) : QLineEdit(parent) {}

  std::string Text() const { return ToStdString(text()); }
  void SetText(const std::string& text) { setText(ToQString(text)); }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }
};

// An editable combo box: entries stay in insertion order, Enter adds nothing,
// typing is not completed from the entries, and the wheel does not turn it. entryPicked reports an
// entry picked from the list (by mouse or arrow keys); typed text is never a pick, not even when it
// equals an entry.
class QtComboBox final : public QComboBox {
  Q_OBJECT

 public:
  explicit QtComboBox(QWidget* parent = nullptr);

  void AppendEntry(const std::string& entry);
  void AppendEntries(const std::vector<std::string>& entries);
  int EntryCount() const { return count(); }
  std::string Text() const { return ToStdString(currentText()); }

 signals:
  void entryPicked(int index);

 protected:
  // The wheel over the closed box chooses nothing: an aircraft is chosen
  // only from the open list.
  void wheelEvent(QWheelEvent* event) override;

 private:
  class EntryList;
  // Appends `texts` without changing the text shown.
  void AppendTexts(const QStringList& texts);

  EntryList* entries_ = nullptr;
  bool finishingTyping_ = false;
};

// A single-selection list. The selected index is the row of the selected
// entry. The selection-change handler runs once whenever that row changes, by
// the user or through SetSelectedIndex, but not when the list is cleared. It
// follows the selection rather than the current row: a mouse press moves the
// current row before it selects, and keyboard focus can make a row current
// without selecting it.
class QtListBox final : public QListWidget {
  Q_OBJECT

 public:
  explicit QtListBox(QWidget* parent = nullptr);
  ~QtListBox() override;

  void Clear();
  void Append(const std::string& entry);
  void AppendAll(const std::vector<std::string>& entries);
  int Count() const { return count(); }
  std::vector<std::string> Items() const;
  int SelectedIndex() const;
  void SetSelectedIndex(int index);
  std::string SelectedText() const;
  void SetSelectionChangedHandler(std::function<void()> handler) {
    onChanged_ = std::move(handler);
  }

 private:
  void SelectionMoved();

  std::function<void()> onChanged_;
  int reportedIndex_ = -1;
  bool clearing_ = false;
};

// The read-only box `Text1` of lines for the user to copy: kept as written (no
// wrapping), selectable by mouse and keyboard.
QPlainTextEdit* NewLinesToCopy(const QString& accessibleName, QWidget* parent);

}  // namespace balvestra
