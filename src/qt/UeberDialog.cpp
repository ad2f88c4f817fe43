// The About box: a plain message box with the program's icon and one OK button.
#include "qt/UeberDialog.h"

#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "qt/QtBruecke.h"
#include "ui/Programmangaben.h"

namespace kf {

void zeigeUeberDialog(QWidget* eltern, const std::string& titel, const std::string& text) {
  // A dialog with a parent is placed centred over the parent's window when it shows.
  QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(titel), QString::fromStdString(text),
                  QMessageBox::Ok, eltern);
  box.setObjectName("UeberDialog");
  box.setTextFormat(Qt::PlainText);
  box.setIconPixmap(QtBruecke::erzeugeProgrammsymbol().pixmap(64, 64));
  box.exec();
}

void zeigeUeberDialog(QWidget* eltern) { zeigeUeberDialog(eltern, ueberTitel, bildeUeberText()); }

}  // namespace kf
