/*
 * Defines the Qt widgets behind the engine's controls. A radio group keeps one row per choice,
 * with a button and a wrapping ClickLabel that clicks the button. A panel reports its resizes. The
 * combo box is editable and keeps an object per entry and its own selected index. Changes made by
 * the program run under QSignalBlocker, so Changed reaches the engine only from what the user
 * does.
 */
#include "app/qt_controls.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/qt_text.h"

void ClickLabel::mousePressEvent(QMouseEvent* event) {
  // Taking the press makes the label receive the release that completes the click.
  if (event->button() == Qt::LeftButton) {
    event->accept();
  } else {
    QLabel::mousePressEvent(event);
  }
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release outside the label, after dragging away, is no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Clicked();
}

QtRadioGroup::QtRadioGroup(QWidget* parent) : QGroupBox(parent), rows_(new QVBoxLayout(this)) {
  rows_->setSpacing(0);
  connect(&buttons_, &QButtonGroup::idClicked, this, &QtRadioGroup::Clicked);
}

void QtRadioGroup::SetCaption(const std::string& caption) { setTitle(ToQString(caption)); }

void QtRadioGroup::ClearItems() {
  for (QWidget* row : row_widgets_) delete row;  // also removes its button from the group
  row_widgets_.clear();
  labels_.clear();
}

void QtRadioGroup::AddItem(const std::string& text) {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* button = new QRadioButton(row);
  auto* label = new ClickLabel(ToQString(text), row);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  layout->addWidget(button, 0, Qt::AlignVCenter);
  layout->addWidget(label, 1);
  // A click on a disabled choice's label does nothing. Otherwise click() makes the group emit
  // idClicked, just as a click on the button would.
  connect(label, &ClickLabel::Clicked, button, [button] {
    if (button->isEnabled()) button->click();
  });
  // The button's id is what ItemIndex returns when it is checked.
  buttons_.addButton(button, Count());
  rows_->addWidget(row, 1);  // the choices share the height evenly
  row_widgets_.push_back(row);
  labels_.push_back(label);
}

int QtRadioGroup::ItemIndex() const { return buttons_.checkedId(); }

// An index with no button, such as -1, clears the selection instead.
void QtRadioGroup::SetItemIndex(int index) {
  if (QAbstractButton* button = buttons_.button(index)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group keeps one button checked; lift that to select none.
  buttons_.setExclusive(false);
  for (QAbstractButton* button : buttons_.buttons()) button->setChecked(false);
  buttons_.setExclusive(true);
}

void QtPanel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  emit Resized();
}

QtComboBox::QtComboBox(QWidget* parent) : QComboBox(parent) {
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  setCompleter(nullptr);  // typed text stays as typed
  connect(this, &QComboBox::activated, this, &QtComboBox::Picked);
  connect(lineEdit(), &QLineEdit::textEdited, this, &QtComboBox::Edited);
}

void QtComboBox::Clear() {
  clear();
  clearEditText();
  objects_.clear();
  selected_ = -1;
}

void QtComboBox::AddItem(const std::string& text, std::unique_ptr<TObject> object) {
  const QSignalBlocker quiet(this);
  addItem(ToQString(text));
  objects_.push_back(std::move(object));
  // Adding to an empty box makes entry 0 current, so it is set back to -1 while nothing is
  // selected. The blocker keeps this from reaching Picked or Changed.
  if (selected_ < 0) setCurrentIndex(-1);  // the first entry must not select itself
}

void QtComboBox::SetItemIndex(int index) {
  const QSignalBlocker quiet(this);
  // An out-of-range index selects nothing, shown as -1.
  selected_ = index >= 0 && index < Count() ? index : -1;
  setCurrentIndex(selected_);
}

// activated comes only from the user picking an entry, not from setCurrentIndex.
void QtComboBox::Picked(int index) {
  selected_ = index;
  emit Changed();
}

void QtComboBox::Edited(const QString& text) {
  // Typed text that exactly matches an entry selects it; any other text leaves -1. Changed is
  // emitted either way.
  selected_ = findText(text, Qt::MatchExactly);
  if (selected_ >= 0) {
    const QSignalBlocker quiet(this);
    setCurrentIndex(selected_);
  }
  emit Changed();
}
