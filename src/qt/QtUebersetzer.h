// The program's words through Qt's translation files: the language is the system's as Qt
// reads it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). English comes from the program's own
// translation built into it (i18n/knobelfix_en.ts); German, the source, and any language
// without a translation keep the texts as written, and Qt's own dialogs speak German then.
#pragma once

#include <QLocale>
#include <memory>
#include <string>
#include <string_view>

#include "texte/Uebersetzer.h"

class QTranslator;

namespace kf {

class QtUebersetzer final : public Uebersetzer {
 public:
  // Loads the translations for `sprache` into the running application (after QApplication
  // exists); the translator it returns speaks that language and outlives the windows.
  static std::unique_ptr<QtUebersetzer> installiere(const QLocale& sprache = QLocale());
  // The program's translation for the language `sprache` ("en", "de"), without an
  // application and without installing it: for --help, which answers before any window.
  static std::unique_ptr<QtUebersetzer> lade(std::string_view sprache);
  ~QtUebersetzer() override;
  QtUebersetzer(const QtUebersetzer&) = delete;
  QtUebersetzer& operator=(const QtUebersetzer&) = delete;

  [[nodiscard]] std::string uebersetze(const char* kontext, const char* quelle,
                                       const char* unterscheidung = nullptr,
                                       int anzahl = -1) const override;
  [[nodiscard]] std::string_view sprache() const override { return sprache_; }

 private:
  explicit QtUebersetzer(std::string sprache);
  std::string sprache_;
  // The translation this one asks itself (from `lade`); else the application's.
  std::unique_ptr<QTranslator> eigene_;
};

}  // namespace kf
