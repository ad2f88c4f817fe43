// Turns arbitrary bytes into a script for the scenario runner: clicks on every button and
// check box, texts of every kind for the option fields, selections, keys, puzzles, ticks,
// bounded runs, resizes from 0 x 0 to 100000 x 100000, restarts, and answers to the file
// dialogs of saving and opening a game. Every byte string
// gives a valid script, and every script comes to an end within the bounds below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kf::fuzz {

// At most this many commands per script.
constexpr std::size_t hoechsteBefehle = 64;
// Edit1 says how many solve runs a tick makes; in a long solve many of them restart, so a
// large value makes a single tick take very long (as the program intends).
// Scripts keep it small.
constexpr std::int64_t edit1Grenze = 8;
// The bounds handed to the runner. Under the sanitizers a restart takes about half a
// millisecond, so these keep the slowest script within seconds.
constexpr std::uint64_t neustartgrenze = 50;
constexpr std::uint64_t tickgrenze = 5000;
// "eindeutiges Sudoku" at a level that "Felder" rules out tries this many puzzles, not the
// program's thousand, each of which takes milliseconds under the sanitizers.
constexpr int stufenversuchsgrenze = 20;

// The script for these bytes; it always ends with state, board, candidates and layout.
std::string bildeSkript(const std::uint8_t* daten, std::size_t groesse);

// A script taken as it stands is run only if it has at most this many lines and no line
// (as the runner splits them) sets Edit1 to a number above edit1Grenze.
constexpr std::size_t hoechsteZeilen = 128;
bool istBeschraenkt(const std::string& skript);

}  // namespace kf::fuzz
