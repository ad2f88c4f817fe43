// The real window of a form.
#include "qt/Formularfenster.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPalette>
#include <QString>
#include <QWindow>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "qt/Beschriftungsansicht.h"
#include "qt/Eingabefeldansicht.h"
#include "qt/Farbpalette.h"
#include "qt/Gitteransicht.h"
#include "qt/Knopfansicht.h"
#include "qt/Kontrollkaestchenansicht.h"
#include "qt/Listenansicht.h"
#include "qt/Schriftwahl.h"
#include "qt/Spiegelung.h"
#include "qt/Tafelansicht.h"
#include "qt/Zugaenglichkeit.h"

namespace kf::qtansicht {

namespace {

Qt::WindowFlags fensterart(const TForm& formular) {
  if (formular.BorderStyle == TBorderStyle::Dialog) {
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
  }
  return Qt::Window;
}

// The view for a control of any kind the program uses.
std::unique_ptr<Ansichtsbasis> erzeugeAnsicht(TControl& c, const TForm& formular, QWidget* fenster,
                                              Spiegelung& spiegelung) {
  if (auto* b = dynamic_cast<TButton*>(&c)) {
    return std::make_unique<Knopfansicht>(*b, fenster, spiegelung);
  }
  if (auto* k = dynamic_cast<TCheckBox*>(&c)) {
    return std::make_unique<Kontrollkaestchenansicht>(*k, fenster, spiegelung);
  }
  if (auto* e = dynamic_cast<TEdit*>(&c)) {
    return std::make_unique<Eingabefeldansicht>(*e, fenster, spiegelung);
  }
  if (auto* l = dynamic_cast<TLabel*>(&c)) {
    return std::make_unique<Beschriftungsansicht>(*l, formular, fenster, spiegelung);
  }
  if (auto* p = dynamic_cast<TPanel*>(&c)) {
    return std::make_unique<Tafelansicht>(*p, formular, fenster, spiegelung);
  }
  if (auto* l = dynamic_cast<TListBox*>(&c)) {
    return std::make_unique<Listenansicht>(*l, fenster, spiegelung);
  }
  if (auto* g = dynamic_cast<TStringGrid*>(&c)) {
    return std::make_unique<Gitteransicht>(*g, fenster, spiegelung);
  }
  // A control the bridge cannot show would be missing from the window without a trace.
  throw std::logic_error("the Qt bridge has no view for control \"" + c.Name + "\"");
}

}  // namespace

Formularfenster::Formularfenster(TForm& formular, Spiegelung& spiegelung, bool hauptfenster)
    : QWidget(nullptr, fensterart(formular)),
      formular_(formular),
      spiegelung_(spiegelung),
      hauptfenster_(hauptfenster) {
  setObjectName(QString::fromStdString(formular.Name));
  kennzeichneAlsFenster(this);
  // Controls are made in the form's order, so that a later one lies above an earlier one
  // where they overlap (the board's block lines above the grid). Labels lie below all
  // other controls, in their own order: whatever the font makes of a label's text, the
  // board's cells and every control stay above it.
  try {
    for (TControl* c : formular.Controls) {
      std::unique_ptr<Ansichtsbasis> ansicht = erzeugeAnsicht(*c, formular, this, spiegelung);
      ansicht->element()->setObjectName(QString::fromStdString(c->Name));
      ansicht->element()->raise();
      ansichten_.push_back(std::move(ansicht));
    }
    const auto istBeschriftung = [](const Ansichtsbasis& a) {
      return dynamic_cast<const TLabel*>(&a.steuerelement()) != nullptr;
    };
    const auto unterstes = std::find_if(ansichten_.begin(), ansichten_.end(),
                                        [&](const auto& a) { return !istBeschriftung(*a); });
    if (unterstes != ansichten_.end()) {
      for (const auto& a : ansichten_) {
        if (istBeschriftung(*a)) a->element()->stackUnder((*unterstes)->element());
      }
    }
  } catch (...) {
    for (auto& a : ansichten_) delete a->element();
    throw;
  }
  ordneFokus();
  rahmenWaechter_.setInterval(50);
  QObject::connect(&rahmenWaechter_, &QTimer::timeout, this, [this] {
    uebernehmeRahmen();
    if (++rahmenBlicke_ >= 60) rahmenWaechter_.stop();
  });
  move(formular.Left, formular.Top);
  links_ = formular.Left;
  oben_ = formular.Top;
  verlangteLage_ = QPoint(links_, oben_);
  // The user leaves the program for another one, or comes back.
  QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                   [this] { meldeAktivitaet(); });
}

// The user works with the window while it is shown, not minimised, and a window of the
// program has the focus (a message box or the candidate window of its own included).
void Formularfenster::meldeAktivitaet() {
  const bool aktiv =
      isVisible() && !isMinimized() && QGuiApplication::applicationState() == Qt::ApplicationActive;
  if (aktiv == formular_.Active()) return;
  formular_.SetActive(aktiv);
  spiegelung_.spiegle();
}

void Formularfenster::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange || event->type() == QEvent::ActivationChange) {
    meldeAktivitaet();
  }
}

bool Formularfenster::event(QEvent* event) {
  const bool behandelt = QWidget::event(event);
  // The desktop's palette changed: "System" may now be light where it was dark.
  if (event->type() == QEvent::ApplicationPaletteChange && !erstesMal_) wendeFarbenAn();
  return behandelt;
}

// The window's palette in its scheme, on the form's own surface (in the dark scheme its dark
// colour); then each view takes its colours anew from it.
void Formularfenster::wendeFarbenAn() {
  const QPalette anwendung = QApplication::palette();
  const bool dunkel = zeigtDunkel(farbschema_, anwendung);
  QColor flaeche = wandleFarbe(farbe_ == clNone ? clBtnFace : farbe_);
  if (dunkel) {
    flaeche = dunkleFarbe_ != clNone
                  ? wandleFarbe(dunkleFarbe_)
                  : bildeFensterpalette(farbschema_, anwendung, QColor()).color(QPalette::Button);
  }
  const QPalette p = bildeFensterpalette(farbschema_, anwendung, flaeche);
  if (p == palette() && p.resolveMask() == palette().resolveMask()) return;
  setPalette(p);
  for (auto& a : ansichten_) a->erneuereFarbe();
}

Formularfenster::~Formularfenster() {
  // The widgets go before their views, so that no signal reaches a view that is gone.
  for (auto& a : ansichten_) delete a->element();
  ansichten_.clear();
}

namespace {
std::vector<Ansichtsbasis*> inFokusfolge(const std::vector<std::unique_ptr<Ansichtsbasis>>& alle) {
  std::vector<Ansichtsbasis*> folge;
  for (const auto& a : alle) {
    if (a->steuerelement().TabOrder >= 0) folge.push_back(a.get());
  }
  std::stable_sort(folge.begin(), folge.end(), [](const Ansichtsbasis* a, const Ansichtsbasis* b) {
    return a->steuerelement().TabOrder < b->steuerelement().TabOrder;
  });
  return folge;
}
}  // namespace

// The focus walks the controls by their tab order, and the further widgets by theirs;
// panels, labels and controls without a place in it take no focus. Hidden and disabled
// ones are passed over by Qt itself.
void Formularfenster::ordneFokus() {
  std::vector<std::pair<int, QWidget*>> folge;
  for (const auto& a : ansichten_) {
    const int platz = a->steuerelement().TabOrder;
    if (platz < 0) {
      a->element()->setFocusPolicy(Qt::NoFocus);
    } else {
      folge.emplace_back(platz, a->element());
    }
  }
  for (const auto& [platz, element] : weitereImFokus_) {
    if (element != nullptr) folge.emplace_back(platz, element.data());
  }
  std::stable_sort(folge.begin(), folge.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < folge.size(); ++i) {
    QWidget::setTabOrder(folge[i - 1].second, folge[i].second);
  }
}

void Formularfenster::reiheInFokusfolgeEin(QWidget* element, int tabOrder) {
  weitereImFokus_.emplace_back(tabOrder, element);
  ordneFokus();
}

void Formularfenster::fokussiereErstes() {
  for (const auto& a : ansichten_) {
    const TControl& c = a->steuerelement();
    if (&c == formular_.ActiveControl && c.istSichtbar() && c.Enabled) {
      a->element()->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  for (Ansichtsbasis* a : inFokusfolge(ansichten_)) {
    const TControl& c = a->steuerelement();
    if (c.istSichtbar() && c.Enabled) {
      a->element()->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

void Formularfenster::spiegle() {
  if (formular_.Caption != titel_ || erstesMal_) {
    titel_ = formular_.Caption;
    setWindowTitle(QString::fromStdString(titel_));
  }
  if (formular_.Color != farbe_ || formular_.dunkleFarbe != dunkleFarbe_ ||
      spiegelung_.farbschema() != farbschema_ || erstesMal_) {
    farbe_ = formular_.Color;
    dunkleFarbe_ = formular_.dunkleFarbe;
    farbschema_ = spiegelung_.farbschema();
    wendeFarbenAn();
    setAutoFillBackground(true);
    setFont(spiegelung_.schriftwahl().wandle(formular_.Font));
  }
  if (formular_.Left != links_ || formular_.Top != oben_) {
    links_ = formular_.Left;
    oben_ = formular_.Top;
    verlangteLage_ = QPoint(links_, oben_);
    move(links_, oben_);
  }
  if (formular_.Fussleistenhoehe != fuss_) {
    // The strip below the client area comes or goes: a window on the screen keeps its
    // size, and the form's client area takes or gives the strip's room.
    const int vorher = fuss_;
    fuss_ = formular_.Fussleistenhoehe;
    if (isVisible() && formular_.BorderStyle != TBorderStyle::Dialog) {
      aussen_ = QSize(width() + formular_.FrameWidth,
                      std::max(0, height() - fuss_) + formular_.FrameHeight);
      formular_.SetSize(aussen_.width(), aussen_.height());
    } else if (vorher != fuss_) {
      aussen_ = QSize();
    }
  }
  const QSize innen(std::max(0, formular_.ClientWidth()),
                    std::max(0, formular_.ClientHeight()) + fuss_);
  if (formular_.BorderStyle == TBorderStyle::Dialog) {
    if (size() != innen || minimumSize() != innen) setFixedSize(innen);
  } else {
    // The window manager and the user cannot make the window smaller than its form allows.
    const QSize kleinste(std::max(0, formular_.kleinsteInnenbreite),
                         std::max(0, formular_.kleinsteInnenhoehe) + fuss_);
    if (minimumSize() != kleinste) setMinimumSize(kleinste);
  }
  if (formular_.BorderStyle != TBorderStyle::Dialog &&
      QSize(formular_.Width(), formular_.Height()) != aussen_) {
    // A sizeable window takes the form's size only when the program has set a new one.
    // Every other size is the window system's or the user's (maximised, tiled, dragged),
    // and the form has followed it already.
    aussen_ = QSize(formular_.Width(), formular_.Height());
    if (size() != innen) resize(innen);
  }

  for (auto& a : ansichten_) a->spiegle();

  if (formular_.ShowSerial() != zeigeZaehler_) {
    zeigeZaehler_ = formular_.ShowSerial();
    if (formular_.Visible()) {
      show();
      raise();
      activateWindow();
    }
  } else if (!formular_.Visible() && isVisible()) {
    hide();
  }
  erstesMal_ = false;
}

// Once the window system has given the window its frame, the form learns the frame's
// size. The first time, a sizeable window is given the form's outer size and position,
// frame and title bar included; a dialog keeps its client area. From then on the window
// system and the user own the window's size and place: a frame that changes later (a
// window manager draws no border around a maximised window) only changes what the form
// counts as its outer size.
void Formularfenster::uebernehmeRahmen() {
  if (!isVisible() || windowHandle() == nullptr) return;
  const QMargins m = windowHandle()->frameMargins();
  // While the window manager takes the window over, the frame may be read half made;
  // a frame that cannot be one is not taken. Nor is the frame of a window that the window
  // manager has put into the corner of its frame but not yet into its place there: no
  // border on the left and at the top, the whole frame on the right and at the bottom.
  const auto moeglich = [](int rand) { return rand >= 0 && rand <= 200; };
  if (!moeglich(m.left()) || !moeglich(m.top()) || !moeglich(m.right()) || !moeglich(m.bottom())) {
    return;
  }
  if (m.left() == 0 && m.top() == 0 && (m.right() > 0 || m.bottom() > 0)) return;
  if (windowState() == Qt::WindowNoState && !m.isNull()) normalerRahmen_ = m;
  const int fw = m.left() + m.right();
  const int fh = m.top() + m.bottom();
  if (platziert_ && fw == formular_.FrameWidth && fh == formular_.FrameHeight) return;
  // Without a window manager the window has no frame. With one, the frame may come a
  // little after the window is shown: the placement is then made once more, with it.
  const bool ohneRahmen = fw == 0 && fh == 0;
  const bool erstePlatzierung =
      !platziert_ || (vorlaeufig_ && !ohneRahmen && windowState() == Qt::WindowNoState);
  if (erstePlatzierung) {
    vorlaeufig_ = ohneRahmen;
  } else if (!ohneRahmen) {
    // Framed maximised, the window is where the window manager put it; restored, it
    // returns to the place and size it was shown with.
    vorlaeufig_ = false;
  }
  platziert_ = true;
  if (fw == formular_.FrameWidth && fh == formular_.FrameHeight) return;
  const int aussenBreite = formular_.Width();
  const int aussenHoehe = formular_.Height();
  formular_.FrameWidth = fw;
  formular_.FrameHeight = fh;
  if (formular_.BorderStyle == TBorderStyle::Dialog) {
    formular_.SetClientSize(width(), height());
  } else if (erstePlatzierung && !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    // Placed by its client area inside the frame, which does not depend on whether Qt has
    // taken note of the frame yet. A window that opens maximised keeps the window
    // manager's size; it returns to the form's place and size when it is restored.
    setGeometry(verlangteLage_.x() + m.left(), verlangteLage_.y() + m.top(),
                std::max(0, aussenBreite - fw), std::max(0, aussenHoehe - fh) + fuss_);
  } else {
    aussen_ = QSize(width() + fw, std::max(0, height() - fuss_) + fh);
    formular_.SetSize(aussen_.width(), aussen_.height());
  }
  spiegelung_.spiegle();
}

void Formularfenster::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  meldeAktivitaet();
  uebernehmeRahmen();
  achteAufRahmen();
}

void Formularfenster::achteAufRahmen() {
  rahmenBlicke_ = 0;
  if (!rahmenWaechter_.isActive()) rahmenWaechter_.start();
}

QMargins Formularfenster::rahmenImNormalzustand() const { return normalerRahmen_; }

void Formularfenster::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  uebernehmeRahmen();
  achteAufRahmen();
  if (!isVisible()) return;
  // Where the user put the window; the form's position is that of its frame.
  const QRect f = frameGeometry();
  formular_.Left = links_ = f.x();
  formular_.Top = oben_ = f.y();
}

void Formularfenster::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  uebernehmeRahmen();
  achteAufRahmen();
  if (!isVisible()) return;
  // A size change by the user or the window system: the form's outer size follows and
  // its size-change handling runs.
  const int b = width() + formular_.FrameWidth;
  const int h = std::max(0, height() - fuss_) + formular_.FrameHeight;
  if (b == formular_.Width() && h == formular_.Height()) return;
  aussen_ = QSize(b, h);
  formular_.SetSize(b, h);
  spiegelung_.spiegle();
}

void Formularfenster::closeEvent(QCloseEvent* event) {
  event->accept();
  if (formular_.OnClose) formular_.OnClose();
  if (hauptfenster_) {
    spiegelung_.schliesseProgramm();
    return;
  }
  // Closing a further window only hides it.
  formular_.Hide();
  spiegelung_.spiegle();
}

}  // namespace kf::qtansicht
