// The scenario runner: drives the headless program (a fresh main window and its hidden
// candidate window) from a script, one command per line, and prints what the script asks
// for. The runner acts only through the windows' controls and TForm1's handlers, exactly
// as a user (or the window system) would; it has no logic of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace kf {

struct Programm;

// Bounds for a caller that must always come to an end (a fuzzer, say). With the defaults
// nothing is bounded and the program behaves exactly as it does for the user.
struct Szenariooptionen {
  // Handed to every main window the script builds: a solve with "extrem schnell" stops
  // (as by "Stopp") after this many restarts within one run. 0: no bound.
  std::uint64_t neustartgrenze = 0;
  // The timer ticks the whole script may deliver. A command that would deliver one more
  // ends the script with an error and exit status 3. 0: no bound.
  std::uint64_t tickgrenze = 0;
  // Handed to every main window: "eindeutiges Sudoku" at a chosen level makes at most this
  // many puzzles per request. 0: the program's own bound.
  int stufenversuchsgrenze = 0;
  // For invariant checks (a fuzzer, say); both may stay empty. nachBefehl runs after every
  // command that ran to its end, beiMeldung at every message box before its text is
  // printed; each sees the program as it stands at that moment.
  std::function<void(const Programm&)> nachBefehl;
  std::function<void(const Programm&, const std::string& text)> beiMeldung;
  // Where "datei PATH" points the program: the path the next file dialog answers with.
  // Empty: PATH as it stands (a relative PATH from the runner's working folder).
  std::function<std::string(const std::string& pfad)> bildeDateipfad;
};

// Exit statuses of a script.
constexpr int szenarioOk = 0;
constexpr int szenarioFehler = 2;      // a line of the script is not a valid command
constexpr int szenarioTickgrenze = 3;  // Szenariooptionen::tickgrenze was reached

// Runs the whole script read from `in`. What the commands print and every message box go
// to `out`, flushed as they come; an error goes to `err` as "error: line N: WHY" and ends
// the script. Returns the exit status.
int fuehreSzenarioAus(std::istream& in, std::ostream& out, std::ostream& err,
                      const Szenariooptionen& optionen = {});

}  // namespace kf
