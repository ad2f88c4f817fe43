// A popup menu: commands that a window offers beside its buttons. The window system
// shows it as a context menu, from a menu button and through the items' shortcuts; tests
// and the scenario runner click its items directly.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kf {

// One command of a menu, or a submenu of further items. A check item (AutoCheck) flips its
// checked state before its click event runs, as a user's click on it would; a radio item
// (RadioItem) becomes checked and its siblings in the submenu unchecked.
class TMenuItem {
 public:
  TMenuItem(std::string name, std::string caption, std::string shortCut = {})
      : Name(std::move(name)), Caption(std::move(caption)), ShortCut(std::move(shortCut)) {}
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  std::string Name;
  std::string Caption;
  // The key that runs the item, written as the window system writes it ("Ctrl+V");
  // empty: none.
  std::string ShortCut;
  // Further keys that run the item as well ("Ctrl+Shift+Z" beside "Ctrl+Y").
  std::vector<std::string> SecondaryShortCuts;
  bool Enabled = true;
  // Asked at every use when set: whether the item can be used now, beside Enabled.
  std::function<bool()> EnabledWhen;
  bool Checked = false;
  bool AutoCheck = false;
  bool RadioItem = false;
  std::function<void()> OnClick;
  // The items of a submenu, in the order it shows them; empty for a command.
  std::vector<TMenuItem*> Items;
  // The submenu this item stands in; nullptr for an item of the menu itself.
  TMenuItem* Parent = nullptr;

  // Makes `items` the submenu of this item.
  void SetItems(std::vector<TMenuItem*> items) {
    Items = std::move(items);
    for (TMenuItem* item : Items) item->Parent = this;
  }

  [[nodiscard]] bool IsEnabled() const { return Enabled && (!EnabledWhen || EnabledWhen()); }

  // A user's click: nothing happens while the item or its menu is disabled.
  void Click() {
    if (!IsEnabled()) return;
    if (AutoCheck) Checked = !Checked;
    if (RadioItem) {
      if (Parent != nullptr) {
        for (TMenuItem* sibling : Parent->Items) {
          if (sibling->RadioItem) sibling->Checked = false;
        }
      }
      Checked = true;
    }
    if (OnClick) OnClick();
  }
};

class TPopupMenu {
 public:
  explicit TPopupMenu(std::string name) : Name(std::move(name)) {}
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  std::string Name;
  // A disabled menu cannot be opened, and its shortcuts do nothing.
  bool Enabled = true;
  // The tooltip of the button that opens the menu, which is also its description for a
  // screen reader; empty: none.
  std::string Hint;
  // The place of that button in its window's focus order, among the controls' TabOrder
  // values; -1: the button takes no focus.
  int ButtonTabOrder = -1;
  // The items in the order the menu shows them.
  std::vector<TMenuItem*> Items;

  // The item with this caption, in the menu or one of its submenus, or nullptr.
  [[nodiscard]] TMenuItem* FindItem(const std::string& caption) const {
    for (TMenuItem* item : Items) {
      if (item->Caption == caption) return item;
      for (TMenuItem* sub : item->Items) {
        if (sub->Caption == caption) return sub;
      }
    }
    return nullptr;
  }
  // A user's click on an item of this menu.
  void Click(TMenuItem& item) const {
    if (Enabled) item.Click();
  }
};

}  // namespace kf
