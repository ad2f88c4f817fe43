// The items of the board's menu that a scenario can choose with "menu LABEL", by their
// captions. The scenario runner accepts these and no others; the fuzzer draws its menu
// commands from the same list.
#pragma once

#include <array>
#include <string_view>

namespace kf {

inline constexpr std::array<std::string_view, 18> waehlbareMenuepunkte = {"Sudoku einfügen",
                                                                          "Sudoku kopieren",
                                                                          "Lösungen zählen",
                                                                          "eindeutiges Sudoku",
                                                                          "Herkunft zeigen",
                                                                          "Tipp",
                                                                          "Schwierigkeit bestimmen",
                                                                          "Lösungsweg zeigen",
                                                                          "beliebig",
                                                                          "leicht",
                                                                          "mittel",
                                                                          "schwer",
                                                                          "extrem",
                                                                          "Rätsel Nr. …",
                                                                          "Rätsel festhalten",
                                                                          "Notizen",
                                                                          "Rückgängig",
                                                                          "Wiederholen"};

}  // namespace kf
