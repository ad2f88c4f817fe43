// The messages of the engine and the session in words: one sentence per kind of value,
// German as written, or the language of `u`.
#pragma once

#include <string>

#include "analyse/Meldung.h"
#include "texte/Uebersetzer.h"

namespace kf {

std::string formuliere(const Meldung& meldung, const Uebersetzer& u);

}  // namespace kf
