// The face behind each of the program's font names: the first of the name and its
// substitutes (QFont::substitutes, see QtBruecke::installiereSchriftersatz) that this
// system has, looked up once per name. Asked for a face the system lacks ("Times New
// Roman", "MS Sans Serif"), Qt would go through fontconfig's list of fallbacks for every
// size and weight it loads, the largest single cost of the program's start.
#pragma once

#include <QFont>
#include <QString>
#include <map>
#include <string>

#include "widgets/Controls.h"

namespace kf::qtansicht {

class Schriftwahl {
 public:
  // Our font as Qt's, in the face found for its name.
  [[nodiscard]] QFont wandle(const TFont& schrift);
  // The face for a font name: the name itself or its first substitute this system has;
  // the name where it has none of them (Qt then finds what it can).
  [[nodiscard]] QString waehleFamilie(const std::string& name);

 private:
  std::map<std::string, QString> familien_;
};

}  // namespace kf::qtansicht
