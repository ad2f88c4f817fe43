// The view of a popup menu: context menu, menu button and window-wide shortcuts.
#include "qt/Menueansicht.h"

#include <QAbstractItemView>
#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <optional>

#include "qt/QtBruecke.h"

namespace kf::qtansicht {

namespace {

// An item's caption as an action's text: an ampersand is shown, not taken as a mnemonic.
QString alsAktionstext(const std::string& caption) {
  QString t = QString::fromStdString(caption);
  t.replace('&', "&&");
  return t;
}

}  // namespace

Menueansicht::Menueansicht(TPopupMenu& menue, QWidget* fenster, QWidget* brett,
                           const QRect& knopfRahmen, QtBruecke& bruecke)
    : menue_(menue),
      bruecke_(bruecke),
      brett_(brett),
      qtMenue_(new QMenu(fenster)),
      knopf_(new QPushButton(fenster)) {
  qtMenue_->setObjectName(QString::fromStdString(menue.Name));
  for (TMenuItem* punkt : menue_.Items) {
    auto* aktion = new QAction(qtMenue_);
    aktion->setObjectName(QString::fromStdString(punkt->Name));
    // The shortcuts work wherever the focus is in the window, except where the focused
    // widget claims the key for itself (an edit field keeps Ctrl+C and Ctrl+V for its
    // own text).
    aktion->setShortcutContext(Qt::WindowShortcut);
    aktion->setShortcut(QKeySequence(QString::fromStdString(punkt->ShortCut)));
    QObject::connect(aktion, &QAction::triggered, this, [this, punkt] {
      menue_.Click(*punkt);
      bruecke_.spiegle();
    });
    qtMenue_->addAction(aktion);
    fenster->addAction(aktion);
    aktionen_.emplace_back(punkt, aktion);
  }

  // The button opens the menu below itself. A click on it takes no focus, so the board
  // keeps its current cell; Tab reaches it where the menu's ButtonTabOrder puts it (the
  // bridge places it in the window's focus order), and Space then opens the menu.
  knopf_->setObjectName(QString::fromStdString(menue.Name) + "Knopf");
  knopf_->setText("Menü");
  knopf_->setAccessibleName("Menü des Bretts");
  knopf_->setAccessibleDescription(
      "Sudoku einfügen, kopieren, Lösungen zählen, eindeutiges Sudoku und mehr");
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
  const QString hinweis = QString::fromStdString(menue_.Hint);
  if (knopf_->toolTip() != hinweis) knopf_->setToolTip(hinweis);
  // A menu that went disabled while it was open closes.
  if (!offen && qtMenue_->isVisible()) qtMenue_->hide();
  for (const auto& [punkt, aktion] : aktionen_) {
    const QString text = alsAktionstext(punkt->Caption);
    if (aktion->text() != text) aktion->setText(text);
    const QKeySequence taste(QString::fromStdString(punkt->ShortCut));
    if (aktion->shortcut() != taste) aktion->setShortcut(taste);
    if (aktion->isCheckable() != punkt->AutoCheck) aktion->setCheckable(punkt->AutoCheck);
    if (aktion->isChecked() != punkt->Checked) aktion->setChecked(punkt->Checked);
    const bool frei = offen && punkt->Enabled;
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
  bruecke_.spiegle();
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
