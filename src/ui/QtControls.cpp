#include "ui/QtControls.h"

#include <QAbstractListModel>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QWheelEvent>

#include "ui/Accessibility.h"

namespace balvestra {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

std::string ToStdString(const QString& text) { return text.toStdString(); }

QtLabel::QtLabel(QWidget* parent) : QLabel(parent) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  InstallValueLabelAccessibility();
}

void QtLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  QString shown = ToQString(caption);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setText(shown);
}

bool QtLabel::AnswersClicks() const {
  return isSignalConnected(QMetaMethod::fromSignal(&QtLabel::clicked));
}

void QtLabel::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  QLabel::mousePressEvent(event);
}

void QtLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool click =
      pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  QLabel::mouseReleaseEvent(event);
  if (click) emit clicked();
}

// The entries as plain texts: far lighter than an item object per entry, and
// a whole list goes in as one insertion. Entries are added only through
// AppendEntry and AppendEntries.
class QtComboBox::EntryList final : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(texts_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid() || index.row() >= texts_.size()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return texts_.at(index.row());
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
  }

  void Append(const QStringList& texts) {
    if (texts.isEmpty()) return;
    const int first = static_cast<int>(texts_.size());
    beginInsertRows({}, first, first + static_cast<int>(texts.size()) - 1);
    texts_.append(texts);
    endInsertRows();
  }

 private:
  QStringList texts_;
};

QtComboBox::QtComboBox(QWidget* parent) : QComboBox(parent) {
  entries_ = new EntryList(this);
  setModel(entries_);
  setEditable(true);
  // When typing ends on an entry's exact text, QComboBox reports it as
  // activated. These two connections bracket its own one (slots run in the
  // order they were connected), so that report is known for what it is.
  auto* edit = new QLineEdit(this);
  connect(edit, &QLineEdit::editingFinished, this, [this] { finishingTyping_ = true; });
  setLineEdit(edit);
  connect(edit, &QLineEdit::editingFinished, this, [this] { finishingTyping_ = false; });
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);
  connect(this, &QComboBox::activated, this, [this](int index) {
    if (!finishingTyping_) emit entryPicked(index);
  });
}

void QtComboBox::wheelEvent(QWheelEvent* event) { event->ignore(); }

void QtComboBox::AppendEntry(const std::string& entry) { AppendTexts({ToQString(entry)}); }

void QtComboBox::AppendEntries(const std::vector<std::string>& entries) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) texts.append(ToQString(entry));
  AppendTexts(texts);
}

void QtComboBox::AppendTexts(const QStringList& texts) {
  // Adding the first entry would make it the current one and replace the
  // text shown; the text stays what it was until the user picks an entry.
  const QString shown = currentText();
  entries_->Append(texts);
  if (currentText() != shown) {
    setCurrentIndex(-1);
    setEditText(shown);
  }
}

QtListBox::QtListBox(QWidget* parent) : QListWidget(parent) {
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSortingEnabled(false);
  connect(this, &QListWidget::itemSelectionChanged, this, &QtListBox::SelectionMoved);
}

QtListBox::~QtListBox() {
  // The list reports selection changes while it is taken apart; the handler
  // must not reach controls that may already be gone.
  blockSignals(true);
}

void QtListBox::SelectionMoved() {
  if (clearing_) return;
  const int index = SelectedIndex();
  if (index == reportedIndex_) return;
  reportedIndex_ = index;
  if (onChanged_) onChanged_();
}

void QtListBox::Clear() {
  clearing_ = true;
  clear();
  clearing_ = false;
  reportedIndex_ = -1;
}

void QtListBox::Append(const std::string& entry) { addItem(ToQString(entry)); }

void QtListBox::AppendAll(const std::vector<std::string>& entries) {
  QStringList texts;
  texts.reserve(static_cast<qsizetype>(entries.size()));
  for (const std::string& entry : entries) texts.append(ToQString(entry));
  addItems(texts);
}

std::vector<std::string> QtListBox::Items() const {
  std::vector<std::string> texts;
  texts.reserve(static_cast<std::size_t>(count()));
  for (int row = 0; row < count(); ++row) texts.push_back(ToStdString(item(row)->text()));
  return texts;
}

int QtListBox::SelectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void QtListBox::SetSelectedIndex(int index) {
  if (index < -1 || index >= count() || index == SelectedIndex()) return;
  // Row -1 with Clear drops the selection and the current row together.
  setCurrentRow(index,
                index < 0 ? QItemSelectionModel::Clear : QItemSelectionModel::ClearAndSelect);
}

std::string QtListBox::SelectedText() const {
  const int index = SelectedIndex();
  return index < 0 ? std::string() : ToStdString(item(index)->text());
}

QPlainTextEdit* NewLinesToCopy(const QString& accessibleName, QWidget* parent) {
  auto* box = new QPlainTextEdit(parent);
  box->setObjectName(QStringLiteral("Text1"));
  box->setAccessibleName(accessibleName);
  box->setReadOnly(true);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  return box;
}

}  // namespace balvestra
