// The refusals of files in words: why a saved game or a file of puzzles cannot be read,
// why a file cannot be read, written or removed, and what the automatic save tells;
// German as written, or the language of `u`.
#pragma once

#include <string>

#include "spielstand/Autosicherung.h"
#include "spielstand/Dateifehler.h"
#include "spielstand/Spieldatei.h"
#include "texte/Uebersetzer.h"

namespace kf {

std::string beschreibe(const Lesefehler& fehler, const Uebersetzer& u = deutsch());
// Empty for Art::Keiner.
std::string beschreibe(const Dateifehler& fehler, const Uebersetzer& u = deutsch());
// Empty for Art::Keine.
std::string beschreibe(const Sicherungsmeldung& meldung, const Uebersetzer& u = deutsch());

}  // namespace kf
