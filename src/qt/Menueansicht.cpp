// The view of a popup menu: context menu, menu button and window-wide shortcuts.
#include "qt/Menueansicht.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <optional>

#include "qt/Spiegelung.h"

namespace kf::qtansicht {

namespace {

// The keys of an item: its shortcut first, then its further ones.
QList<QKeySequence> bildeTasten(const TMenuItem& punkt) {
  QList<QKeySequence> tasten;
  if (!punkt.ShortCut.empty()) tasten.append(QKeySequence(QString::fromStdString(punkt.ShortCut)));
  for (const std::string& weitere : punkt.SecondaryShortCuts) {
    tasten.append(QKeySequence(QString::fromStdString(weitere)));
  }
  return tasten;
}

// An item's caption as an action's text: an ampersand is shown, not taken as a mnemonic.
QString alsAktionstext(const std::string& caption) {
  QString t = QString::fromStdString(caption);
  t.replace('&', "&&");
  return t;
}

}  // namespace

Menueansicht::Menueansicht(TPopupMenu& menue, QWidget* fenster, QWidget* brett,
                           const QRect& knopfRahmen, Spiegelung& spiegelung)
    : menue_(menue),
      spiegelung_(spiegelung),
      brett_(brett),
      qtMenue_(new QMenu(fenster)),
      knopf_(new QPushButton(fenster)) {
  qtMenue_->setObjectName(QString::fromStdString(menue.Name));
  fuegeAktionenHinzu(qtMenue_, menue_.Items, fenster);

  // The button opens the menu below itself. A click on it takes no focus, so the board
  // keeps its current cell; Tab reaches it where the menu's ButtonTabOrder puts it (the
  // bridge places it in the window's focus order), and Space then opens the menu.
  knopf_->setObjectName(QString::fromStdString(menue.Name) + "Knopf");
  knopf_->setText(QCoreApplication::translate("Fenster", "Menü"));
  knopf_->setAccessibleName(QCoreApplication::translate("Fenster", "Menü des Bretts"));
  knopf_->setFocusPolicy(menue.ButtonTabOrder >= 0 ? Qt::TabFocus : Qt::NoFocus);
  knopf_->setAutoDefault(false);
  knopf_->setMenu(qtMenue_);
  knopf_->setGeometry(knopfRahmen);
  knopf_->raise();
  knopf_->show();
  knopf_->installEventFilter(this);

  brett->setContextMenuPolicy(Qt::DefaultContextMenu);
  brett->installEventFilter(this);
  if (auto* liste = qobject_cast<QAbstractScrollArea*>(brett)) {
    liste->viewport()->installEventFilter(this);
  }
  spiegle();
}

Menueansicht::~Menueansicht() {
  if (brett_) {
    brett_->removeEventFilter(this);
    if (auto* liste = qobject_cast<QAbstractScrollArea*>(brett_.data())) {
      liste->viewport()->removeEventFilter(this);
    }
  }
  // The actions belong to the menu and leave the window's list of actions with it.
  delete knopf_;
  delete qtMenue_;
}

void Menueansicht::fuegeAktionenHinzu(QMenu* ziel, const std::vector<TMenuItem*>& punkte,
                                      QWidget* fenster) {
  QActionGroup* gruppe = nullptr;
  for (TMenuItem* punkt : punkte) {
    if (!punkt->Items.empty()) {
      // A submenu: its own menu, whose action stands for the item.
      QMenu* unter = ziel->addMenu(alsAktionstext(punkt->Caption));
      unter->setObjectName(QString::fromStdString(punkt->Name));
      unter->menuAction()->setObjectName(QString::fromStdString(punkt->Name));
      aktionen_.emplace_back(punkt, unter->menuAction());
      fuegeAktionenHinzu(unter, punkt->Items, fenster);
      continue;
    }
    auto* aktion = new QAction(ziel);
    aktion->setObjectName(QString::fromStdString(punkt->Name));
    // The shortcuts work wherever the focus is in the window, except where the focused
    // widget claims the key for itself (an edit field keeps Ctrl+C and Ctrl+V for its
    // own text, and Ctrl+Z and Ctrl+Y for its own undo and redo).
    aktion->setShortcutContext(Qt::WindowShortcut);
    aktion->setShortcuts(bildeTasten(*punkt));
    if (punkt->RadioItem) {
      // Radio items are drawn as such, and a click on the chosen one keeps it chosen.
      if (gruppe == nullptr) {
        gruppe = new QActionGroup(ziel);
        gruppe->setExclusive(true);
      }
      aktion->setCheckable(true);
      gruppe->addAction(aktion);
    }
    QObject::connect(aktion, &QAction::triggered, this, [this, punkt] {
      menue_.Click(*punkt);
      spiegelung_.spiegle();
    });
    ziel->addAction(aktion);
    fenster->addAction(aktion);
    aktionen_.emplace_back(punkt, aktion);
  }
}

QAction* Menueansicht::findeAktion(const TMenuItem& punkt) const {
  for (const auto& [p, aktion] : aktionen_) {
    if (p == &punkt) return aktion;
  }
  return nullptr;
}

void Menueansicht::spiegle() {
  const bool offen = menue_.Enabled;
  if (knopf_->isEnabled() != offen) knopf_->setEnabled(offen);
  if (qtMenue_->isEnabled() != offen) qtMenue_->setEnabled(offen);
  // A screen reader describes the button by what its tooltip says.
  const QString hinweis = QString::fromStdString(menue_.Hint);
  if (knopf_->toolTip() != hinweis) {
    knopf_->setToolTip(hinweis);
    knopf_->setAccessibleDescription(hinweis);
  }
  // A menu that went disabled while it was open closes.
  if (!offen && qtMenue_->isVisible()) qtMenue_->hide();
  for (const auto& [punkt, aktion] : aktionen_) {
    const QString text = alsAktionstext(punkt->Caption);
    if (aktion->text() != text) aktion->setText(text);
    const QList<QKeySequence> tasten = bildeTasten(*punkt);
    if (aktion->shortcuts() != tasten) aktion->setShortcuts(tasten);
    const bool ankreuzbar = punkt->AutoCheck || punkt->RadioItem;
    if (aktion->isCheckable() != ankreuzbar) aktion->setCheckable(ankreuzbar);
    if (aktion->isChecked() != punkt->Checked) aktion->setChecked(punkt->Checked);
    const bool frei = offen && punkt->IsEnabled();
    if (aktion->isEnabled() != frei) aktion->setEnabled(frei);
  }
}

// The board's context menu: at the mouse for a right click, at the current cell for the
// Menu key or Shift+F10. Some window systems follow the Menu key's press with a context
// menu event of their own; the menu is open by then and stays where it is.
bool Menueansicht::eventFilter(QObject* objekt, QEvent* event) {
  // Enter and Return open the menu from its focused button, as Space does, and as they
  // press the window's other buttons.
  if (objekt == knopf_ && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool eingabe = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (eingabe && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (!k->isAutoRepeat() && menue_.Enabled) knopf_->showMenu();
      return true;
    }
    return false;
  }
  if (brett_ == nullptr) return false;
  if (event->type() == QEvent::ContextMenu) {
    auto* e = static_cast<QContextMenuEvent*>(event);
    if (e->reason() == QContextMenuEvent::Mouse) {
      oeffneAlsKontextmenue(e->globalPos());
    } else if (!qtMenue_->isVisible()) {
      oeffneAlsKontextmenue(std::nullopt);
    }
    e->accept();
    return true;
  }
  if (objekt == brett_ && event->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(event);
    const bool menuetaste = k->key() == Qt::Key_Menu && k->modifiers() == Qt::NoModifier;
    const bool umschaltF10 = k->key() == Qt::Key_F10 && k->modifiers() == Qt::ShiftModifier;
    if (menuetaste || umschaltF10) {
      oeffneAlsKontextmenue(std::nullopt);
      return true;
    }
  }
  return false;
}

void Menueansicht::oeffneAlsKontextmenue(std::optional<QPoint> global) {
  if (!menue_.Enabled) return;
  spiegelung_.spiegle();
  if (!global) {
    QRect stelle = brett_->rect();
    if (auto* liste = qobject_cast<QAbstractItemView*>(brett_.data())) {
      const QRect zelle = liste->visualRect(liste->currentIndex());
      if (zelle.isValid()) {
        stelle = QRect(liste->viewport()->mapTo(brett_.data(), zelle.topLeft()), zelle.size());
      }
    }
    global = brett_->mapToGlobal(stelle.center());
  }
  qtMenue_->popup(*global);
}

}  // namespace kf::qtansicht
