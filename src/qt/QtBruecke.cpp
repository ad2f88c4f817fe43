// The bridge: its windows and timers, the message box and the program's icon.
#include "qt/QtBruecke.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QSpacerItem>
#include <QString>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <algorithm>
#include <stdexcept>

#include "qt/Anleitungsfenster.h"
#include "qt/Dateiansicht.h"
#include "qt/Druckansicht.h"
#include "qt/Formularfenster.h"
#include "qt/Menueansicht.h"
#include "qt/Taktgeberansicht.h"
#include "qt/UeberDialog.h"
#include "qt/Zugaenglichkeit.h"

namespace kf {

namespace {

// The message box of the program: modal, one OK button, no icon, centred over the window
// that shows it and wholly on that window's screen, and wide enough for its whole title.
class Meldung final : public QMessageBox {
 public:
  Meldung(const QString& titel, const QString& text, qtansicht::Formularfenster* fenster)
      : QMessageBox(QMessageBox::NoIcon, titel, text, QMessageBox::Ok, fenster), fenster_(fenster) {
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
    // The title bar shows the title in a bold face beside the window manager's icon and
    // buttons; the box leaves room for some five of those, so that no part of the title
    // is cut. The box takes the width of its layout.
    QFont titelschrift = font();
    titelschrift.setBold(true);
    const int titelbreite = QFontMetrics(titelschrift).horizontalAdvance(titel) + 5 * 24;
    if (auto* raster = qobject_cast<QGridLayout*>(layout())) {
      raster->addItem(new QSpacerItem(titelbreite, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      raster->rowCount(), 0, 1, raster->columnCount());
    }
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    platziere();
  }

 private:
  void platziere() {
    const QScreen* s = fenster_ != nullptr ? fenster_->screen() : screen();
    if (s == nullptr) return;
    const QRect flaeche = s->availableGeometry();
    // The frame is known once the window system has framed the box; until then the frame
    // of the window that shows it, as it is in its normal state, is the best guess.
    QMargins rand = windowHandle() != nullptr ? windowHandle()->frameMargins() : QMargins();
    if (rand.isNull() && fenster_ != nullptr) rand = fenster_->rahmenImNormalzustand();
    QRect r(QPoint(0, 0), size().grownBy(rand));
    r.moveCenter(fenster_ != nullptr ? fenster_->frameGeometry().center() : flaeche.center());
    r.moveLeft(std::clamp(r.left(), flaeche.left(),
                          std::max(flaeche.left(), flaeche.right() + 1 - r.width())));
    r.moveTop(std::clamp(r.top(), flaeche.top(),
                         std::max(flaeche.top(), flaeche.bottom() + 1 - r.height())));
    // Placed by its client area: before the box is framed, Qt could not subtract a frame
    // that it does not know yet.
    setGeometry(QRect(r.topLeft() + QPoint(rand.left(), rand.top()), size()));
  }

  qtansicht::Formularfenster* fenster_;
};

}  // namespace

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
  Meldung box(QString::fromStdString(anwendung_.Title), QString::fromStdString(text),
              meldendesFenster());
  box.exec();
}

// A question with "Ja" and "Nein", "Nein" first in the focus: nothing is lost by a key
// pressed too soon.
bool QtBruecke::stelleFrage(const std::string& text) {
  if (anwendung_.Terminated) return false;
  spiegle();
  QMessageBox box(QMessageBox::Question, QString::fromStdString(anwendung_.Title),
                  QString::fromStdString(text), QMessageBox::NoButton, meldendesFenster());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* ja = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
  QPushButton* nein = box.addButton(QStringLiteral("Nein"), QMessageBox::NoRole);
  box.setDefaultButton(nein);
  box.setEscapeButton(nein);
  box.exec();
  return box.clickedButton() == ja;
}

// A dialog with a line to type in, OK and Cancel, over the window the user works in.
std::optional<std::string> QtBruecke::frageNachText(const std::string& titel,
                                                    const std::string& frage) {
  if (anwendung_.Terminated) return std::nullopt;
  spiegle();
  QInputDialog dialog(meldendesFenster());
  dialog.setObjectName("Eingabedialog");
  dialog.setWindowTitle(QString::fromStdString(titel));
  dialog.setLabelText(QString::fromStdString(frage));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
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

QIcon QtBruecke::erzeugeProgrammsymbol() {
  QIcon symbol;
  for (const int n : {16, 32, 48, 64, 128}) {
    symbol.addFile(
        QStringLiteral(":/programmsymbol/%1x%1/apps/" KNOBELFIX_ANWENDUNGS_ID ".png").arg(n),
        QSize(n, n));
  }
  return symbol;
}

}  // namespace kf
