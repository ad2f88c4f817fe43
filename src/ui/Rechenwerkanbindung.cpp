// The main window as the engine's window: each operation the engine asks for, done with
// the control that shows it.
#include "ui/Unit1.h"

namespace kf {

// EinzelneSchritte belongs to CheckBox4 and Logikprinzip to CheckBox3, against the order of the
// numbers. setzeKaestchen must keep the same pairs, or a box set there would be read back from
// another.
bool TForm1::liesKaestchen(Kontrollkaestchen kaestchen) const {
  switch (kaestchen) {
    case Kontrollkaestchen::Zufallsschritte:
      return CheckBox1.Checked();
    case Kontrollkaestchen::ExtremSchnell:
      return CheckBox2.Checked();
    case Kontrollkaestchen::EinzelneSchritte:
      return CheckBox4.Checked();
    case Kontrollkaestchen::Logikprinzip:
      return CheckBox3.Checked();
  }
  // Reached only by a value that no case names; it counts as not ticked.
  return false;
}

void TForm1::setzeKaestchen(Kontrollkaestchen kaestchen, bool an) {
  switch (kaestchen) {
    case Kontrollkaestchen::Zufallsschritte:
      CheckBox1.SetChecked(an);
      break;
    case Kontrollkaestchen::ExtremSchnell:
      CheckBox2.SetChecked(an);
      break;
    case Kontrollkaestchen::EinzelneSchritte:
      CheckBox4.SetChecked(an);
      break;
    case Kontrollkaestchen::Logikprinzip:
      CheckBox3.SetChecked(an);
      break;
  }
}

std::int32_t TForm1::liesZahl(Zahlenfeld feld) const {
  switch (feld) {
    case Zahlenfeld::Berechnungen:
      return liesZahl(Edit1, 1);
    case Zahlenfeld::Felder:
      return liesZahl(Edit3, 20);
  }
  return 1;
}

// Panel1 gets its count even while CheckBox1Click keeps it hidden.
void TForm1::zeigeZaehler(Zaehler zaehler, std::int64_t wert) {
  switch (zaehler) {
    case Zaehler::Versuche:
      zeigeZahl(Panel1, wert);
      break;
    case Zaehler::Zufallszahlen:
      zeigeZahl(Panel10, wert);
      break;
    case Zaehler::Logikzahlen:
      zeigeZahl(Panel11, wert);
      break;
    case Zaehler::Gesamt:
      zeigeZahl(Panel12, wert);
      break;
  }
}

// Edit4 starts hidden and is shown by the first call; an empty text leaves it visible too.
void TForm1::zeigePaarpruefung(const std::string& text) {
  Edit4.SetText(text);
  Edit4.Visible = true;
}

// True tells the caller that the program is ending. Terminated is read after the window system is
// served, because an event handled there may set it; read earlier, it would be noticed one call
// late.
bool TForm1::gewaehreFensterzeit(std::chrono::steady_clock::time_point& zuletzt) {
  bedieneFenstersystem(zuletzt);
  return Application.Terminated;
}

}  // namespace kf
