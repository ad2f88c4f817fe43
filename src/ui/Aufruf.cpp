// The command line.
#include "ui/Aufruf.h"

namespace kf {

Aufruf leseAufruf(const std::vector<std::string_view>& argumente) {
  Aufruf aufruf;
  bool optionenZuEnde = false;
  for (const std::string_view argument : argumente) {
    if (!optionenZuEnde) {
      // Returning at once drops a file already read: "a --help" gives Hilfe with an empty datei.
      if (argument == "--help") return {Aufruf::Antwort::Hilfe, {}};
      if (argument == "--version") return {Aufruf::Antwort::Version, {}};
      if (argument == "--") {
        optionenZuEnde = true;
        continue;
      }
      // A lone "-" is passed over here too.
      if (argument.starts_with('-')) continue;
    }
    // An empty datei means no name was taken yet, so "a b" keeps "a".
    if (aufruf.datei.empty() && !argument.empty()) aufruf.datei = argument;
  }
  return aufruf;
}

}  // namespace kf
