#pragma once

// The window controls that the engine drives. The window owns them; the engine
// only borrows them for the duration of a call. The app implements them on
// Qt widgets, the tests with recording fakes.

#include <memory>
#include <string>

#include "platform/object.h"

/// A captioned group of mutually exclusive choices.
class TRadioGroup {
 public:
  virtual ~TRadioGroup() = default;

  /// Shows `caption` above the choices.
  virtual void SetCaption(const std::string& caption) = 0;
  /// Removes every choice.
  virtual void ClearItems() = 0;
  /// Appends a choice; choice i is the i-th added since the last ClearItems.
  /// Long texts are shown wrapped.
  virtual void AddItem(const std::string& text) = 0;
  /// The index of the selected choice, -1 while none is. Apart from
  /// SetItemIndex it changes only through the user, while messages are processed.
  virtual int ItemIndex() const = 0;
  /// Selects choice `index`; -1 selects nothing.
  virtual void SetItemIndex(int index) = 0;
  /// The group is seen only while its parent panel is shown as well.
  virtual void SetVisible(bool visible) = 0;
  /// While false the user cannot change the choice.
  virtual void SetEnabled(bool enabled) = 0;
  /// Height in pixels at 96 dpi.
  virtual void SetHeight(int pixels) = 0;
};

/// A container area of the window; hiding it hides everything in it.
class TPanel {
 public:
  virtual ~TPanel() = default;

  /// Whether the panel was last set visible (not whether it is on screen now).
  virtual bool Visible() const = 0;
  virtual void SetVisible(bool visible) = 0;
};

/// A push button; its clicks reach the engine through the window.
class TButton {
 public:
  virtual ~TButton() = default;

  virtual void SetVisible(bool visible) = 0;
  virtual void SetEnabled(bool enabled) = 0;
};

/// A list of text entries, each owning an object, with at most one selected.
class TComboBox {
 public:
  virtual ~TComboBox() = default;

  /// Removes every entry together with its object and empties the edit text;
  /// afterwards no entry is selected.
  virtual void Clear() = 0;
  /// Appends an entry that takes ownership of `object`; the selection stays.
  virtual void AddItem(const std::string& text, std::unique_ptr<TObject> object) = 0;
  /// The number of entries.
  virtual int Count() const = 0;
  /// The object of entry `index` (0 <= index < Count()); the entry keeps owning it.
  virtual TObject* Objects(int index) const = 0;
  /// The selected entry, -1 when none is.
  virtual int ItemIndex() const = 0;
  /// Selects entry `index`; -1 selects none.
  virtual void SetItemIndex(int index) = 0;
};
