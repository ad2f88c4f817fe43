// The user's settings as the program meets them.
#include "qt/Programmeinstellungen.h"

#include <QEvent>
#include <QFileInfo>
#include <QWindow>
#include <stdexcept>
#include <utility>

#include "qt/Formularfenster.h"
#include "qt/QtBruecke.h"
#include "ui/Brettbefehle.h"

namespace kf {

namespace {

qtansicht::Formularfenster& hauptfenster(QtBruecke& bruecke, const TForm& form) {
  auto* fenster = dynamic_cast<qtansicht::Formularfenster*>(bruecke.findeFenster(form));
  if (fenster == nullptr) throw std::logic_error("the settings need the main window");
  return *fenster;
}

// A further window of the program (the candidate window, the solving path) opens at its
// form's place where that is wholly on a screen, else moved, and where it is larger than
// the screen a sizeable one made smaller, until it is.
void legeAufBildschirm(TForm& form) {
  const QRect rahmen(form.Left, form.Top, form.Width(), form.Height());
  const QSize kleinste = form.BorderStyle == TBorderStyle::Dialog
                             ? rahmen.size()
                             : QSize(form.kleinsteInnenbreite + form.FrameWidth,
                                     form.kleinsteInnenhoehe + form.FrameHeight);
  const QRect platz = fensterplatz::passeEin(rahmen, fensterplatz::findeFlaeche(rahmen), kleinste);
  form.Left = platz.x();
  form.Top = platz.y();
  if (platz.size() != rahmen.size()) form.SetSize(platz.width(), platz.height());
}

}  // namespace

Programmeinstellungen::Programmeinstellungen(Programm& programm, QtBruecke& bruecke, QString datei)
    : form_(programm.Form1),
      fenster_(hauptfenster(bruecke, programm.Form1)),
      datei_(std::move(datei)),
      reihe_(QFileInfo(datei_).absolutePath()) {
  const Einstellungen e = Einstellungen::lies(datei_);
  form_.waehleStufe(e.stufe);
  form_.punkt(Brettbefehl::Hervorheben).Checked = e.hervorheben;

  QRect rahmen(form_.Left, form_.Top, form_.Width(), form_.Height());
  bool maximiert = false;
  if (e.fenster) {
    rahmen = e.fenster->rahmen;
    // The frame the window manager drew last time: the window's client area is then
    // the one it had, also when it opens maximised and is restored later.
    form_.FrameWidth = e.fenster->rahmenbreite;
    form_.FrameHeight = e.fenster->rahmenhoehe;
    maximiert = e.fenster->maximiert;
  }
  // The window on the screen is the form and the strip below its client area: the whole
  // of it must fit, and the form keeps what is left once the strip has its room.
  const int zusatz = form_.Fussleistenhoehe;
  const QSize kleinste(form_.kleinsteInnenbreite + form_.FrameWidth,
                       form_.kleinsteInnenhoehe + form_.FrameHeight + zusatz);
  const QRect aussen(rahmen.topLeft(), QSize(rahmen.width(), rahmen.height() + zusatz));
  const QRect platz = fensterplatz::platziereKopie(aussen, reihe_.platz(),
                                                   fensterplatz::findeFlaeche(aussen), kleinste);
  form_.Left = platz.x();
  form_.Top = platz.y();
  const QSize formgroesse(platz.width(), platz.height() - zusatz);
  if (formgroesse != QSize(form_.Width(), form_.Height())) {
    form_.SetSize(formgroesse.width(), formgroesse.height());
  }
  normalerRahmen_ = QRect(platz.topLeft(), formgroesse);
  rahmenbreite_ = form_.FrameWidth;
  rahmenhoehe_ = form_.FrameHeight;
  legeAufBildschirm(programm.Form2);
  legeAufBildschirm(form_.wegfenster);
  // The window takes its place and size before it is maximised: a change of either
  // would end that state again, and restored it returns there.
  bruecke.spiegle();
  // A further copy would cover the first one wholly.
  if (maximiert && reihe_.platz() == 0) {
    fenster_.setWindowState(fenster_.windowState() | Qt::WindowMaximized);
  }
  fenster_.installEventFilter(this);
}

bool Programmeinstellungen::eventFilter(QObject* objekt, QEvent* ereignis) {
  const auto art = ereignis->type();
  if (objekt == &fenster_ && (art == QEvent::Move || art == QEvent::Resize) &&
      fenster_.isVisible() && fenster_.windowState() == Qt::WindowNoState &&
      fenster_.windowHandle() != nullptr) {
    // Qt has set the window's new geometry before it tells the window. Until the window
    // manager has framed the window, its place is not yet the one it shows.
    const QMargins rand = fenster_.windowHandle()->frameMargins();
    if (!rand.isNull()) {
      // The form's place and size: the window without the strip below the client area.
      normalerRahmen_ = fenster_.geometry().marginsAdded(rand);
      normalerRahmen_.setHeight(normalerRahmen_.height() - form_.Fussleistenhoehe);
      rahmenbreite_ = rand.left() + rand.right();
      rahmenhoehe_ = rand.top() + rand.bottom();
    }
  }
  return QObject::eventFilter(objekt, ereignis);
}

Einstellungen Programmeinstellungen::bilde() const {
  Einstellungen e;
  e.fenster = Fensterlage{normalerRahmen_, rahmenbreite_, rahmenhoehe_, fenster_.isMaximized()};
  e.stufe = form_.sitzung().liesGewaehlteStufe();
  e.hervorheben = form_.punkt(Brettbefehl::Hervorheben).Checked;
  return e;
}

bool Programmeinstellungen::sichere() const { return bilde().schreibe(datei_); }

}  // namespace kf
