// A popup menu: commands that a window offers beside its buttons. The window system
// shows it as a context menu, from a menu button and through the items' shortcuts; tests
// and the scenario runner click its items directly.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kf {

// One command of a menu. A check item (AutoCheck) flips its checked state before its
// click event runs, as a user's click on it would.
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
  bool Enabled = true;
  bool Checked = false;
  bool AutoCheck = false;
  std::function<void()> OnClick;

  // A user's click: nothing happens while the item or its menu is disabled.
  void Click() {
    if (!Enabled) return;
    if (AutoCheck) Checked = !Checked;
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
  // The tooltip of the button that opens the menu; empty: none.
  std::string Hint;
  // The place of that button in its window's focus order, among the controls' TabOrder
  // values; -1: the button takes no focus.
  int ButtonTabOrder = -1;
  // The items in the order the menu shows them.
  std::vector<TMenuItem*> Items;

  // The item with this caption, or nullptr.
  [[nodiscard]] TMenuItem* FindItem(const std::string& caption) const {
    for (TMenuItem* item : Items) {
      if (item->Caption == caption) return item;
    }
    return nullptr;
  }
  // A user's click on an item of this menu.
  void Click(TMenuItem& item) const {
    if (Enabled) item.Click();
  }
};

}  // namespace kf
