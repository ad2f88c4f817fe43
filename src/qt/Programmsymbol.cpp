// The program's icon, from the program's resources.
#include "qt/Programmsymbol.h"

#include <QSize>
#include <QString>

namespace kf {

QIcon erzeugeProgrammsymbol() {
  QIcon symbol;
  for (const int n : {16, 32, 48, 64, 128}) {
    symbol.addFile(
        QStringLiteral(":/programmsymbol/%1x%1/apps/" KNOBELFIX_ANWENDUNGS_ID ".png").arg(n),
        QSize(n, n));
  }
  return symbol;
}

}  // namespace kf
