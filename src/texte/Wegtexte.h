// The solving path in words: cells, units, techniques, levels, a step as a line of the
// path and as a sentence a player can follow. German as written, or the language of `u`.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "analyse/Loesungsweg.h"
#include "analyse/Technik.h"
#include "brett/Ziffernzaehlung.h"
#include "texte/Uebersetzer.h"

namespace kf {

// "Zeile R, Spalte C" of a cell index, counted from 1.
std::string benenneZelle(std::size_t zelle, const Uebersetzer& u);

// A unit as the messages name it: "Zeile 3", "Spalte 5", "Block 7" (blocks row by row).
std::string benenneEinheit(int einheit, const Uebersetzer& u);
// The same of a unit by its kind and number (1 to 9).
std::string benenneEinheit(Einheitsart art, int nummer, const Uebersetzer& u);

// The technique's name as shown ("Versteckter Einer").
std::string zeigeTechnik(Technik technik, const Uebersetzer& u);

// The level's name as shown; its key in the files stays benenneStufe's.
std::string zeigeStufe(Stufe stufe, const Uebersetzer& u);

// A step as one line of the path, without its number: "Nackter Einer: Zeile 3, Spalte 5 =
// 7", or for a step that only removes candidates its technique, a colon and what it
// removes where and why, with no "=".
std::string beschreibeSchritt(const Loesungsschritt& schritt, const Uebersetzer& u);

// A step in words a player can follow, with the cells named in full: its technique, the
// pattern (a chain as its links in order, a contradiction as its assumption and where it
// breaks) and what it removes: "X-Kette: wenn Zeile 2, Spalte 5 die 4 ist, …; weg fällt
// die 4 in Zeile 2, Spalte 5".
std::string erklaereSchritt(const Loesungsschritt& schritt, const Uebersetzer& u);

// The lines of the path window: "Schwierigkeit: LEVEL.", one numbered line per step, and
// "Weiter nur durch Probieren." where every technique stops before the board is full.
std::vector<std::string> schreibeWeg(const Loesungsweg& weg, const Uebersetzer& u);

}  // namespace kf
