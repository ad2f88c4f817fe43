// The rater's commands on the board's menu as the window shows them: the level
// "eindeutiges Sudoku" makes as the submenu's check, and the solving path in its window,
// whose chosen line the session marks on the board. The hint and the level are the
// session's alone.
#include <array>
#include <utility>

#include "texte/Wegtexte.h"
#include "ui/Brettbefehle.h"
#include "ui/Unit1.h"

namespace kf {

void TForm1::baueBewertungsbefehleAuf() {
  wegfenster.Wegliste.OnClick = [this] {
    sitzung_.markiereWegschritt(wegfenster.Wegliste.ItemIndex());
  };
}

void TForm1::waehleStufe(std::optional<Stufe> stufe) {
  sitzung_.waehleStufe(stufe);
  const std::array<std::pair<Brettbefehl, std::optional<Stufe>>, 6> punkte{{
      {Brettbefehl::Beliebig, std::nullopt},
      {Brettbefehl::Leicht, Stufe::Leicht},
      {Brettbefehl::Mittel, Stufe::Mittel},
      {Brettbefehl::Schwer, Stufe::Schwer},
      {Brettbefehl::Teuflisch, Stufe::Teuflisch},
      {Brettbefehl::Extrem, Stufe::Extrem},
  }};
  for (const auto& [befehl, s] : punkte) punkt(befehl).Checked = s == stufe;
}

void TForm1::zeigeLoesungsweg() {
  if (const auto weg = sitzung_.bildeLoesungsweg())
    wegfenster.zeigeWeg(schreibeWeg(*weg, uebersetzer()));
}

}  // namespace kf
