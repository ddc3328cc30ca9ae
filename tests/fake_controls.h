#pragma once

// Controls for engine tests that keep what the engine set, so a test can read
// it back, and let the scripted user change the selection as a user would.

#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

class FakeRadioGroup : public TRadioGroup {
 public:
  void SetCaption(const std::string& text) override { caption = text; }
  void ClearItems() override { items.clear(); }
  void AddItem(const std::string& text) override { items.push_back(text); }
  int ItemIndex() const override { return item_index; }
  void SetItemIndex(int index) override { item_index = index; }
  void SetVisible(bool value) override { visible = value; }
  void SetEnabled(bool value) override {
    enabled = value;
    if (value) ++waits;
  }
  void SetHeight(int pixels) override { heights.push_back(pixels); }

  std::string caption;
  std::vector<std::string> items;
  int item_index = -1;
  bool visible = false;
  bool enabled = false;
  int waits = 0;             // how often the group was enabled for an answer
  std::vector<int> heights;  // every height set, in order
};

class FakePanel : public TPanel {
 public:
  explicit FakePanel(bool initially_visible = false) : visible(initially_visible) {}
  bool Visible() const override { return visible; }
  void SetVisible(bool value) override {
    visible = value;
    ++changes;
  }

  bool visible;
  int changes = 0;
};

class FakeButton : public TButton {
 public:
  void SetVisible(bool value) override { visible = value; }
  void SetEnabled(bool value) override { enabled = value; }

  bool visible = true;
  bool enabled = true;
};

class FakeComboBox : public TComboBox {
 public:
  void Clear() override {
    texts.clear();
    objects.clear();
    item_index = -1;
    ++clears;
  }
  void AddItem(const std::string& text, std::unique_ptr<TObject> object) override {
    texts.push_back(text);
    objects.push_back(std::move(object));
  }
  int Count() const override { return static_cast<int>(texts.size()); }
  TObject* Objects(int index) const override { return objects.at(index).get(); }
  int ItemIndex() const override { return item_index; }
  void SetItemIndex(int index) override { item_index = index; }

  std::vector<std::string> texts;
  std::vector<std::unique_ptr<TObject>> objects;
  int item_index = -1;
  int clears = 0;
};
