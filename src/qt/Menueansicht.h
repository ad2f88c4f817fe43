// The view of a popup menu: a QMenu with one action per item, reached three ways, as the
// board's context menu (right click and the Menu key), from a small menu button of the
// window, and through the items' shortcuts anywhere in the window. Choosing an item hands
// the click back to the menu; the bridge then mirrors everything, as after any event.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <optional>
#include <utility>
#include <vector>

#include "widgets/Menus.h"

class QAction;
class QMenu;
class QPushButton;
class QWidget;

namespace kf::qtansicht {

class Spiegelung;

class Menueansicht final : public QObject {
 public:
  // `fenster` holds the menu button at `knopfRahmen` and the shortcuts; `brett` opens the
  // menu as its context menu. Both widgets must outlive the view. The view has one action
  // for each item the menu and its submenus have now; their captions, shortcuts and states follow
  // the items on every mirroring.
  Menueansicht(TPopupMenu& menue, QWidget* fenster, QWidget* brett, const QRect& knopfRahmen,
               Spiegelung& spiegelung);
  ~Menueansicht() override;
  Menueansicht(const Menueansicht&) = delete;
  Menueansicht& operator=(const Menueansicht&) = delete;

  // Mirrors the menu's and its items' state into the actions and the button.
  void spiegle();

  [[nodiscard]] const TPopupMenu& menue() const { return menue_; }
  [[nodiscard]] QMenu* qtMenue() const { return qtMenue_; }
  [[nodiscard]] QPushButton* knopf() const { return knopf_; }
  [[nodiscard]] QAction* findeAktion(const TMenuItem& punkt) const;

 protected:
  bool eventFilter(QObject* objekt, QEvent* event) override;

 private:
  // One action per item of `punkte` in `ziel`, a submenu for an item with items of its own.
  void fuegeAktionenHinzu(QMenu* ziel, const std::vector<TMenuItem*>& punkte, QWidget* fenster);
  // At `global`, or without it at the board's current cell.
  void oeffneAlsKontextmenue(std::optional<QPoint> global);

  TPopupMenu& menue_;
  Spiegelung& spiegelung_;
  QPointer<QWidget> brett_;
  QMenu* qtMenue_;
  QPushButton* knopf_;
  // One action per item, in the menu's order (a submenu's items after its own), with the
  // item it stands for.
  std::vector<std::pair<TMenuItem*, QAction*>> aktionen_;
};

}  // namespace kf::qtansicht
