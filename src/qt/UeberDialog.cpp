// The About box: a plain message box with the program's icon and one OK button.
#include "qt/UeberDialog.h"

#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "qt/Bridge.h"
#include "ui/Programmangaben.h"

namespace kf {

void zeigeUeberDialog(QWidget* eltern) {
  QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ueberTitel),
                  QString::fromStdString(bildeUeberText()), QMessageBox::Ok, eltern);
  box.setObjectName("UeberDialog");
  box.setTextFormat(Qt::PlainText);
  box.setIconPixmap(QtBridge::programIcon().pixmap(64, 64));
  box.exec();
}

}  // namespace kf
