// The view of a list control.
#include "qt/Listenansicht.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QString>
#include <functional>
#include <utility>

#include "qt/Spiegelung.h"

namespace kf::qtansicht {

namespace {
// A list widget that hands Ctrl+C (the platform's copy key) to the control.
class Liste final : public QListWidget {
 public:
  Liste(QWidget* eltern, std::function<void()> kopiere)
      : QListWidget(eltern), kopiere_(std::move(kopiere)) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    // Returning here keeps Qt's own item view from handling the key too: it would put the current
    // row's text on the clipboard itself.
    if (event->matches(QKeySequence::Copy)) {
      kopiere_();
      event->accept();
      return;
    }
    QListWidget::keyPressEvent(event);
  }

 private:
  std::function<void()> kopiere_;
};
}  // namespace

Listenansicht::Listenansicht(TListBox& liste, QWidget* eltern, Spiegelung& spiegelung)
    : Ansicht(liste,
              new Liste(eltern,
                        [this] {
                          // Runs only on a key press, so using `this` before the base is
                          // constructed does no harm.
                          steuerelementDerArt().Copy();
                          this->spiegelung().spiegle();
                        }),
              spiegelung) {
  QListWidget* w = elementDerArt();
  w->setSelectionMode(QAbstractItemView::SingleSelection);
  w->setFocusPolicy(Qt::StrongFocus);
  QObject::connect(w, &QListWidget::currentRowChanged, w, [this](int zeile) {
    // Row changes made by spiegleArt() also emit this signal; they must not reach the control as a
    // user's choice.
    if (spiegelt_) return;
    steuerelementDerArt().SelectItem(zeile);
    this->spiegelung().spiegle();
  });
}

void Listenansicht::spiegleArt() {
  TListBox& liste = steuerelementDerArt();
  QListWidget* w = elementDerArt();
  spiegelt_ = true;
  // The first run always fills the list, since a serial of 0 would match the initial zeilenstand_.
  if (istErstesMal() || liste.ItemsSerial() != zeilenstand_) {
    zeilenstand_ = liste.ItemsSerial();
    w->clear();
    for (const std::string& zeile : liste.Items()) w->addItem(QString::fromStdString(zeile));
  }
  // Clearing leaves the current row at -1, so after a refill an ItemIndex of 2 is selected again,
  // while -1 needs no call.
  if (w->currentRow() != liste.ItemIndex()) w->setCurrentRow(liste.ItemIndex());
  spiegelt_ = false;
}

}  // namespace kf::qtansicht
