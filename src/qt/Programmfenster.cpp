// The program's windows as the bridge shows them.
#include "qt/Programmfenster.h"

namespace kf {

void verbindeProgramm(QtBruecke& bruecke, Programm& programm) {
  bruecke.fuegeFormularHinzu(programm.Form2);
  bruecke.fuegeFormularHinzu(programm.Form1.wegfenster);
  bruecke.fuegeTaktgeberHinzu(programm.Form1.Timer1);
  bruecke.fuegeTaktgeberHinzu(programm.Form1.sicherungstakt);
  bruecke.fuegeTaktgeberHinzu(programm.Form1.Uhrtakt);
  // The bridge looks up the grid's widget among the forms it already has and throws
  // std::logic_error if there is none.
  bruecke.fuegeMenueHinzu(programm.Form1.brettmenue, programm.Form1.StringGrid1, menueknopfRahmen);
}

}  // namespace kf
