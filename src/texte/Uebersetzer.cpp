// The German source and the filling of placeholders.
#include "texte/Uebersetzer.h"

#include <cstddef>
#include <vector>

namespace kf {

namespace {

class Deutsch final : public Uebersetzer {};

std::string ersetzeAnzahl(std::string_view text, int anzahl) {
  std::string aus;
  aus.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
      aus += std::to_string(anzahl);
      ++i;
    } else {
      aus += text[i];
    }
  }
  return aus;
}

}  // namespace

std::string Uebersetzer::uebersetze(const char* /*kontext*/, const char* quelle,
                                    const char* /*unterscheidung*/, int anzahl) const {
  if (anzahl < 0) return quelle;
  return waehleDeutscheForm(quelle, anzahl);
}

const Uebersetzer& deutsch() {
  static const Deutsch sprache;
  return sprache;
}

std::string waehleDeutscheForm(std::string_view quelle, int anzahl) {
  const std::size_t trenner = quelle.find('|');
  std::string_view form = quelle;
  if (trenner != std::string_view::npos)
    form = anzahl == 1 ? quelle.substr(0, trenner) : quelle.substr(trenner + 1);
  return ersetzeAnzahl(form, anzahl);
}

std::string fuelle(std::string_view vorlage, std::initializer_list<std::string_view> werte) {
  const std::vector<std::string_view> liste(werte);
  std::string aus;
  aus.reserve(vorlage.size() + 16);
  for (std::size_t i = 0; i < vorlage.size(); ++i) {
    if (vorlage[i] == '%' && i + 1 < vorlage.size() && vorlage[i + 1] >= '1' &&
        vorlage[i + 1] <= '9') {
      const auto k = static_cast<std::size_t>(vorlage[i + 1] - '1');
      if (k < liste.size()) {
        aus += liste[k];
        ++i;
        continue;
      }
    }
    aus += vorlage[i];
  }
  return aus;
}

}  // namespace kf
