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
    zeigeTipptext();
  };
  // Closed, the path window takes the marks and the preview of its chosen step along: the
  // board shows the game as it stands.
  wegfenster.OnClose = [this] {
    if (sitzung_.liesMarkierung().vorschau) sitzung_.loescheMarkierung();
    wegfenster.Wegliste.SelectItem(-1);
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

// The path window opens beside the main window, to its right, level with its top, so
// that it leaves the board in sight.
void TForm1::zeigeLoesungsweg() {
  const auto weg = sitzung_.bildeLoesungsweg();
  if (!weg) return;
  wegfenster.Left = Left + Width() + 8;
  wegfenster.Top = Top;
  wegfenster.zeigeWeg(schreibeWeg(*weg, uebersetzer()));
}

}  // namespace kf
