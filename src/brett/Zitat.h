// A piece of text the user gave, as a message quotes it: short enough for any message box.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kf {

// The text's first line, and of it at most `hoechstens` bytes, cut before a character (not
// inside one of several bytes) and then followed by "…".
inline std::string zitiere(std::string_view text, std::size_t hoechstens = 40) {
  const std::string_view zitat = text.substr(0, text.find('\n'));
  if (zitat.size() <= hoechstens) return std::string(zitat);
  std::size_t ende = hoechstens;
  while (ende > 0 && (static_cast<unsigned char>(zitat[ende]) & 0xC0U) == 0x80U) --ende;
  return std::string(zitat.substr(0, ende)) + "…";
}

}  // namespace kf
