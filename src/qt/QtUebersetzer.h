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

namespace kf {

class QtUebersetzer final : public Uebersetzer {
 public:
  // Loads the translations for `sprache` into the running application (after QApplication
  // exists); the translator it returns speaks that language and outlives the windows.
  static std::unique_ptr<QtUebersetzer> installiere(const QLocale& sprache = QLocale());

  [[nodiscard]] std::string uebersetze(const char* kontext, const char* quelle,
                                       const char* unterscheidung = nullptr,
                                       int anzahl = -1) const override;
  [[nodiscard]] std::string_view sprache() const override { return sprache_; }

 private:
  explicit QtUebersetzer(std::string sprache) : sprache_(std::move(sprache)) {}
  std::string sprache_;
};

}  // namespace kf
