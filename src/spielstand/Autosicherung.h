// The automatic save of a game being played: one file in the user's data folder, written
// about a second after a change and when the window closes, and read back at the next
// start. The window drives it: it reports each change (vermerkeAenderung) and starts a
// timer of `wartezeit` when asked to; when the timer falls due, or the window closes, it
// hands over the game to keep (or none, when there is no held, unsolved game: the file
// goes). A file that cannot be read back is moved aside and reported; a file that cannot
// be written is reported once per session, and play goes on.
//
// While another instance of the program keeps the folder's save, this one keeps none: it
// neither reads nor writes the file (a lock on "spielstand.sperre", released by the system
// when that program ends, however it ends). A lock that cannot be taken (a folder or a
// link at its name, a data folder that is none) means the same, and the start says so.
// The instance that holds the lock removes the temporary files a killed save left.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "spielstand/Dateifehler.h"
#include "spielstand/Spieldatei.h"
#include "spielstand/Spielstand.h"

namespace kf {

// What the automatic save tells the user, as a value; the text layer (texte/Dateitexte.h)
// says it in words.
struct Sicherungsmeldung {
  enum class Art : std::uint8_t {
    Keine,
    // This window keeps no save (and says so):
    DatenordnerKeinOrdner,     // `pfad`, the data folder, is something else
    DatenordnerNichtAnlegbar,  // `pfad` cannot be made
    SperreNichtZuNehmen,       // the lock `pfad` cannot be taken, for `fehler`
    AnderesFenster,            // another window keeps the save
    // The saved game at `pfad` cannot be read back, for `lesefehler` or else `fehler`;
    // kept as `beiseite`, or left unchanged where that is empty.
    Beschaedigt,
    NichtZuSichern,  // `pfad` cannot be written or removed, for `fehler`
  };
  Art art = Art::Keine;
  std::string pfad;
  Dateifehler fehler;
  std::optional<Lesefehler> lesefehler;
  std::string beiseite;
  [[nodiscard]] bool istLeer() const { return art == Art::Keine; }
  bool operator==(const Sicherungsmeldung&) const = default;
};

class Autosicherung {
 public:
  static constexpr const char* dateiname = "spielstand.knobelfix";
  static constexpr const char* sperrname = "spielstand.sperre";
  // At most this long after a change the change is on disk.
  static constexpr std::chrono::milliseconds wartezeit{1000};
  // While the clock runs, the playing time is written at least this often.
  static constexpr std::chrono::seconds zeitabstand{5};

  // `ordner`: the data folder (kf::bestimmeDatenordner); made when it is missing.
  explicit Autosicherung(std::filesystem::path ordner);
  ~Autosicherung();
  Autosicherung(const Autosicherung&) = delete;
  Autosicherung& operator=(const Autosicherung&) = delete;

  [[nodiscard]] const std::filesystem::path& datei() const { return datei_; }
  // False while another instance of the program keeps the save.
  [[nodiscard]] bool istAktiv() const { return aktiv_; }

  struct Start {
    std::optional<Spielstand> spiel;
    // What the user is told (a damaged file, another instance); Art::Keine when nothing.
    Sicherungsmeldung meldung;
  };
  // The saved game at program start; a damaged or unreadable file is moved aside.
  Start lade();

  // A change of the game. True when it is the first since the last save: the window then
  // starts its timer.
  bool vermerkeAenderung();
  [[nodiscard]] bool hatUngesichertes() const { return ungesichert_; }

  // Writes the game now. A message the first time in this session that the file cannot
  // be written, else none.
  std::optional<Sicherungsmeldung> sichere(const Brettstand& brett, const Verlauf& verlauf,
                                           const Spielangaben& angaben);
  // There is no game to keep: the file goes.
  std::optional<Sicherungsmeldung> verwerfe();

 private:
  std::optional<Sicherungsmeldung> meldeFehler(const Dateifehler& fehler);
  // This instance keeps no save, for `grund`, which the start tells.
  void legeStill(Sicherungsmeldung grund);
  void raeumeVorlagenAuf() const;
  Sicherungsmeldung stillgelegt_;

  std::filesystem::path ordner_;
  std::filesystem::path datei_;
  int sperre_ = -1;
  bool aktiv_ = true;
  bool ungesichert_ = false;
  bool gemeldet_ = false;
  // The file holds a game (as far as this program knows): removing it is needed.
  bool dateiDa_ = true;
};

}  // namespace kf
