// The bridge: its windows, timers and menus, and what the application asks of the screen.
#include "qt/QtBruecke.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFont>
#include <QLibraryInfo>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <stdexcept>

#include "qt/Anleitungsfenster.h"
#include "qt/Dateiansicht.h"
#include "qt/Dialoge.h"
#include "qt/Druckansicht.h"
#include "qt/Formularfenster.h"
#include "qt/Menueansicht.h"
#include "qt/Taktgeberansicht.h"
#include "qt/Zugaenglichkeit.h"

namespace kf {

QtBruecke::QtBruecke(TApplication& anwendung, TForm& hauptformular) : anwendung_(anwendung) {
  qtansicht::installiereZugaenge();
  formulare_.push_back(std::make_unique<qtansicht::Formularfenster>(hauptformular, *this, true));
  anwendung_.OnMessage = [this](const std::string& text) { zeigeMeldung(text); };
  anwendung_.OnMessageBox = [this](const std::string& text, const std::string& titel) {
    zeigeKasten(text, titel);
  };
  anwendung_.OnProcessMessages = [this] { verarbeiteEreignisse(); };
  anwendung_.OnInputQuery = [this](const std::string& titel, const std::string& frage) {
    return frageNachText(titel, frage);
  };
  verbindeZwischenablage();
  // The print and file dialogs belong to the window the user works in, and open on the
  // state the screen shows.
  druck_ = std::make_unique<qtansicht::Druckansicht>(anwendung_.druckdienst, [this] {
    spiegle();
    return static_cast<QWidget*>(meldendesFenster());
  });
  dateien_ = std::make_unique<qtansicht::Dateiansicht>(anwendung_.dateidienst, [this] {
    spiegle();
    return static_cast<QWidget*>(meldendesFenster());
  });
  anwendung_.beiFrage = [this](const std::string& text) { return stelleFrage(text); };
  anwendung_.beiAnleitung = [this] { zeigeAnleitung(); };
}

QtBruecke::~QtBruecke() {
  anwendung_.OnMessage = nullptr;
  anwendung_.OnMessageBox = nullptr;
  anwendung_.OnProcessMessages = nullptr;
  anwendung_.OnInputQuery = nullptr;
  anwendung_.Clipboard.OnRead = nullptr;
  anwendung_.Clipboard.OnWrite = nullptr;
  anwendung_.beiFrage = nullptr;
  anwendung_.beiAnleitung = nullptr;
  anleitung_.reset();
  druck_.reset();
  dateien_.reset();
  // The menus go before the windows that hold their button and their board.
  menues_.clear();
  taktgeber_.clear();
  formulare_.clear();
}

void QtBruecke::fuegeFormularHinzu(TForm& formular) {
  formulare_.push_back(std::make_unique<qtansicht::Formularfenster>(formular, *this, false));
}

void QtBruecke::fuegeTaktgeberHinzu(TTimer& taktgeber) {
  taktgeber_.push_back(std::make_unique<qtansicht::Taktgeberansicht>(taktgeber, *this));
}

void QtBruecke::fuegeMenueHinzu(TPopupMenu& menue, const TControl& brett,
                                const QRect& knopfRahmen) {
  QWidget* brettElement = findeElement(brett);
  if (brettElement == nullptr) {
    throw std::logic_error("the menu \"" + menue.Name + "\" needs a board that is shown");
  }
  menues_.push_back(std::make_unique<qtansicht::Menueansicht>(menue, brettElement->window(),
                                                              brettElement, knopfRahmen, *this));
  if (menue.ButtonTabOrder >= 0) {
    for (const auto& f : formulare_) {
      if (f.get() == brettElement->window()) {
        f->reiheInFokusfolgeEin(menues_.back()->knopf(), menue.ButtonTabOrder);
      }
    }
  }
}

// The clipboard's text is the system clipboard's, as UTF-8. Qt has already decoded what
// another program put there; bytes that were no valid UTF-8 arrive as replacement
// characters, which a paste skips like any other character that is no digit.
void QtBruecke::verbindeZwischenablage() {
  anwendung_.Clipboard.OnRead = [] {
    const QClipboard* ablage = QGuiApplication::clipboard();
    return ablage != nullptr ? ablage->text(QClipboard::Clipboard).toStdString() : std::string();
  };
  anwendung_.Clipboard.OnWrite = [](const std::string& text) {
    if (QClipboard* ablage = QGuiApplication::clipboard()) {
      ablage->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
                      QClipboard::Clipboard);
    }
  };
}

void QtBruecke::zeige() {
  formulare_.front()->formular().Show();
  spiegle();
  formulare_.front()->fokussiereErstes();
}

void QtBruecke::spiegle() {
  // Mirroring can cause a resize event whose handling mirrors again; the outer run goes
  // on and sees the new state.
  if (spiegelt_) return;
  spiegelt_ = true;
  for (auto& f : formulare_) f->spiegle();
  for (auto& t : taktgeber_) t->spiegle();
  for (auto& m : menues_) m->spiegle();
  spiegelt_ = false;
}

QWidget* QtBruecke::findeFenster(const TForm& formular) const {
  for (const auto& f : formulare_) {
    if (&f->formular() == &formular) return f.get();
  }
  return nullptr;
}

QWidget* QtBruecke::findeElement(const TControl& steuerelement) const {
  for (const auto& f : formulare_) {
    for (const auto& a : f->ansichten()) {
      if (&a->steuerelement() == &steuerelement) return a->element();
    }
  }
  return nullptr;
}

qtansicht::Menueansicht* QtBruecke::findeMenue(const TPopupMenu& menue) const {
  for (const auto& m : menues_) {
    if (&m->menue() == &menue) return m.get();
  }
  return nullptr;
}

QTimer* QtBruecke::findeTaktgeber(const TTimer& taktgeber) const {
  for (const auto& t : taktgeber_) {
    if (&t->taktgeber() == &taktgeber) return t->qtTaktgeber();
  }
  return nullptr;
}

// The message box is modal; the timers go on ticking in its own event loop.
void QtBruecke::zeigeMeldung(const std::string& text) {
  if (anwendung_.Terminated) return;
  spiegle();
  kf::zeigeMeldung(meldendesFenster(), anwendung_.Title, text);
}

// The question over the window the user works in.
bool QtBruecke::stelleFrage(const std::string& text) {
  if (anwendung_.Terminated) return false;
  spiegle();
  return kf::stelleFrage(meldendesFenster(), anwendung_.Title, text);
}

// A line to type in, over the window the user works in.
std::optional<std::string> QtBruecke::frageNachText(const std::string& titel,
                                                    const std::string& frage) {
  if (anwendung_.Terminated) return std::nullopt;
  spiegle();
  return kf::frageNachText(meldendesFenster(), titel, frage);
}

// A box with its own title (the About box): centred over the main window, with the
// program's icon.
void QtBruecke::zeigeKasten(const std::string& text, const std::string& titel) {
  if (anwendung_.Terminated) return;
  spiegle();
  zeigeUeberDialog(meldendesFenster(), titel, text);
}

// The window a message belongs to: the active window of the program, else its main window
// while that is shown.
qtansicht::Formularfenster* QtBruecke::meldendesFenster() const {
  const QWidget* aktiv = QApplication::activeWindow();
  for (const auto& f : formulare_) {
    if (f.get() == aktiv && f->isVisible()) return f.get();
  }
  qtansicht::Formularfenster* haupt = formulare_.front().get();
  return haupt->isVisible() ? haupt : nullptr;
}

// A long computation lets the window system in: the screen shows the state so far and
// the user may press "Stopp" or close the window.
void QtBruecke::verarbeiteEreignisse() {
  spiegle();
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The manual opens beside the main window, wherever that stands now.
void QtBruecke::zeigeAnleitung() {
  if (anwendung_.Terminated) return;
  spiegle();
  if (!anleitung_) anleitung_ = std::make_unique<qtansicht::Anleitungsfenster>();
  const qtansicht::Formularfenster* haupt = formulare_.front().get();
  const QScreen* s = haupt->screen();
  anleitung_->zeige(haupt->frameGeometry(), haupt->rahmenImNormalzustand(),
                    s != nullptr ? s->availableGeometry() : QRect());
}

void QtBruecke::schliesseProgramm() {
  anwendung_.Terminated = true;
  for (auto& f : formulare_) f->formular().Hide();
  if (anleitung_) anleitung_->hide();
  spiegle();
  // Ends the event loop of the program (and any loop nested in it). Without a running
  // loop there is nothing to end, and an exit request would only make every later loop
  // return at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtBruecke::installiereSchriftersatz() {
  // "Times New Roman" comes through fontconfig (Liberation Serif has its metrics); the
  // old bitmap face "MS Sans Serif" has no such twin, so a plain sans face stands in.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

bool QtBruecke::installiereQtUebersetzung() {
  // The translator lives as long as the application; it is German whatever the system's
  // language, as every other text of the program.
  auto* uebersetzung = new QTranslator(QCoreApplication::instance());
  if (!uebersetzung->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete uebersetzung;
    return false;
  }
  return QCoreApplication::installTranslator(uebersetzung);
}

}  // namespace kf
