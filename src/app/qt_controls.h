#pragma once

// Qt widgets behind the control interfaces that the engine drives, and the
// few plain widgets the window adds (a clickable label). Each keeps the
// meaning its interface states; the window owns them through Qt's parents.

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

class QVBoxLayout;

/// A label that reports a click of the left mouse button released over it.
class ClickLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void Clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

/// A captioned group of choices whose texts wrap: each choice is a radio
/// button beside a word-wrapping label, and a click anywhere on the label
/// picks it. The choices share the group's height evenly.
class QtRadioGroup : public QGroupBox, public TRadioGroup {
  Q_OBJECT
 public:
  explicit QtRadioGroup(QWidget* parent = nullptr);

  void SetCaption(const std::string& caption) override;
  void ClearItems() override;
  void AddItem(const std::string& text) override;
  int ItemIndex() const override;
  void SetItemIndex(int index) override;
  void SetVisible(bool visible) override { setVisible(visible); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
  void SetHeight(int pixels) override { setFixedHeight(pixels); }

  int Count() const { return static_cast<int>(labels_.size()); }
  /// The text label of choice `index`, the part a user reads and clicks.
  ClickLabel* ChoiceLabel(int index) const { return labels_.at(index); }

 signals:
  /// The user picked a choice (not sent for SetItemIndex).
  void Clicked();

 private:
  QButtonGroup buttons_;
  QVBoxLayout* rows_;
  std::vector<QWidget*> row_widgets_;
  std::vector<ClickLabel*> labels_;
};

/// An area of the window; hiding it hides what it holds.
class QtPanel : public QWidget, public TPanel {
  Q_OBJECT
 public:
  explicit QtPanel(QWidget* parent = nullptr) : QWidget(parent) {}

  bool Visible() const override { return !isHidden(); }
  void SetVisible(bool visible) override { setVisible(visible); }

 signals:
  void Resized();

 protected:
  void resizeEvent(QResizeEvent* event) override;
};

class QtButton : public QPushButton, public TButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

  void SetVisible(bool visible) override { setVisible(visible); }
  void SetEnabled(bool enabled) override { setEnabled(enabled); }
};

/// An editable text field with a drop-down list; each entry owns an object.
/// An entry is selected when it is picked from the list, set by code, or when
/// the typed text equals its text exactly; typing any other text selects none.
class QtComboBox : public QComboBox, public TComboBox {
  Q_OBJECT
 public:
  explicit QtComboBox(QWidget* parent = nullptr);

  void Clear() override;
  void AddItem(const std::string& text, std::unique_ptr<TObject> object) override;
  int Count() const override { return static_cast<int>(objects_.size()); }
  TObject* Objects(int index) const override { return objects_.at(index).get(); }
  int ItemIndex() const override { return selected_; }
  void SetItemIndex(int index) override;

 signals:
  /// The user picked an entry or edited the text (not sent for changes by code).
  void Changed();

 private:
  void Picked(int index);
  void Edited(const QString& text);

  std::vector<std::unique_ptr<TObject>> objects_;
  int selected_ = -1;
};
