// The numeric option fields: each holds a positive whole number or falls back to its
// default at once.
#include <climits>

#include "ui/Unit1.h"

namespace kf {

namespace {

// The value of a text of ASCII digits alone; -1 for any other text and for values
// beyond the 32-bit range.
std::int64_t berechneWert(const std::string& text) {
  if (text.empty()) return -1;
  std::int64_t wert = 0;
  for (const char z : text) {
    if (z < '0' || z > '9') return -1;
    wert = wert * 10 + (z - '0');
    if (wert > INT32_MAX) return -1;
  }
  return wert;
}

// The validation every field runs on each change of its text. Returns the accepted
// value, or 0 when the default was put back.
std::int32_t pruefen(TEdit& feld, const std::string& standard) {
  if (feld.Text().empty()) feld.SetText(standard);
  const std::int64_t wert = berechneWert(feld.Text());
  if (wert <= 0) {
    feld.SetText(standard);
    return 0;
  }
  return static_cast<std::int32_t>(wert);
}

}  // namespace

std::int32_t TForm1::liesZahl(const TEdit& feld, std::int32_t ersatz) {
  const std::int64_t wert = berechneWert(feld.Text());
  return wert > 0 ? static_cast<std::int32_t>(wert) : ersatz;
}

void TForm1::Edit1Change() { pruefen(Edit1, "1"); }

void TForm1::Edit2Change() {
  const std::int32_t ms = pruefen(Edit2, "1");
  if (ms > 0) Timer1.SetInterval(static_cast<unsigned>(ms));
}

void TForm1::Edit3Change() { pruefen(Edit3, "20"); }

}  // namespace kf
