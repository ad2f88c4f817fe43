// The file dialogs of the program's games. The window system asks the user; without a
// window system every dialog is cancelled, and the scenario runner answers them itself.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace kf {

enum class Dateidialog { Speichern, Oeffnen };

class Dateidienst {
 public:
  // Asks for a file to write (starting from the name `vorschlag`) or to read; none when
  // the user cancels.
  std::function<std::optional<std::string>(Dateidialog art, const std::string& vorschlag)>
      beimWaehlen;

  [[nodiscard]] std::optional<std::string> waehle(Dateidialog art,
                                                  const std::string& vorschlag) const {
    return beimWaehlen ? beimWaehlen(art, vorschlag) : std::nullopt;
  }
};

}  // namespace kf
