// The one place the program's words pass through on their way to the screen. The program
// installs a translator (the Qt program one that asks Qt's translation files); without
// one, every text stays as written, in German, the source language.
//
// A text is written in German where it is used, as a call that Qt's lupdate reads
// (option -tr-function-alias translate+=uebersetze):
//   u.uebersetze("Tipp", "Tipp: In %1 steht die %2.")
//   u.uebersetze("Tipp", "%n weiterer Schritt|%n weitere Schritte", nullptr, n)
// A text with a number has both German forms, singular first, parted by "|"; a
// translation has the forms its language needs. %1, %2, … are filled in by `fuelle`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "brett/Textmarke.h"

namespace kf {

class Uebersetzer {
 public:
  virtual ~Uebersetzer() = default;

  // The text in the language shown, with %n replaced by `anzahl` where it is 0 or more.
  // This one keeps the German source: the singular form for 1, the plural for any other.
  [[nodiscard]] virtual std::string uebersetze(const char* kontext, const char* quelle,
                                               const char* unterscheidung = nullptr,
                                               int anzahl = -1) const;

  // The language's code, "de" or "en": the printed sheet and the help pick by it.
  [[nodiscard]] virtual std::string_view sprache() const { return "de"; }

 protected:
  Uebersetzer() = default;
  Uebersetzer(const Uebersetzer&) = default;
  Uebersetzer& operator=(const Uebersetzer&) = default;
};

// The German source itself, as the scenario runner and the tests speak.
const Uebersetzer& deutsch();

// The German form of a source text for `anzahl`: "a|b" gives a for 1 and b otherwise,
// with %n replaced by the number.
std::string waehleDeutscheForm(std::string_view quelle, int anzahl);

// `vorlage` with %1, %2, … replaced by the values in order (up to 9).
std::string fuelle(std::string_view vorlage, std::initializer_list<std::string_view> werte);

}  // namespace kf
