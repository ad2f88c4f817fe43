// The program's dialogs: the message box, the question, the line to type in and the About
// box.
#include "qt/Dialoge.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QInputDialog>
#include <QMargins>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QSpacerItem>
#include <QString>
#include <QWindow>
#include <algorithm>

#include "qt/Formularfenster.h"
#include "qt/Programmsymbol.h"
#include "ui/Programmangaben.h"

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

void zeigeMeldung(qtansicht::Formularfenster* fenster, const std::string& titel,
                  const std::string& text) {
  Meldung box(QString::fromStdString(titel), QString::fromStdString(text), fenster);
  box.exec();
}

bool stelleFrage(QWidget* eltern, const std::string& titel, const std::string& text) {
  QMessageBox box(QMessageBox::Question, QString::fromStdString(titel),
                  QString::fromStdString(text), QMessageBox::NoButton, eltern);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  QPushButton* ja =
      box.addButton(QCoreApplication::translate("Dialog", "Ja"), QMessageBox::YesRole);
  QPushButton* nein =
      box.addButton(QCoreApplication::translate("Dialog", "Nein"), QMessageBox::NoRole);
  box.setDefaultButton(nein);
  box.setEscapeButton(nein);
  box.exec();
  return box.clickedButton() == ja;
}

std::optional<std::string> frageNachText(QWidget* eltern, const std::string& titel,
                                         const std::string& frage) {
  QInputDialog dialog(eltern);
  dialog.setObjectName("Eingabedialog");
  dialog.setWindowTitle(QString::fromStdString(titel));
  dialog.setLabelText(QString::fromStdString(frage));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue().toStdString();
}

void zeigeUeberDialog(QWidget* eltern, const std::string& titel, const std::string& text) {
  // A dialog with a parent is placed centred over the parent's window when it shows.
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titel), QString::fromStdString(text),
                  QMessageBox::Ok, eltern);
  box.setObjectName("UeberDialog");
  box.setTextFormat(Qt::PlainText);
  box.setIconPixmap(erzeugeProgrammsymbol().pixmap(64, 64));
  box.exec();
}

void zeigeUeberDialog(QWidget* eltern) { zeigeUeberDialog(eltern, ueberTitel, bildeUeberText()); }

}  // namespace kf
