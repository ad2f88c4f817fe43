// Reading and writing the clipboard text of a board.
#include "analyse/Zwischenablagetext.h"

namespace kf {

Zwischenablagetext::Gelesen Zwischenablagetext::lese(std::string_view text) {
  Gelesen gelesen;
  for (const char zeichen : text) {
    int ziffer = 0;
    if (zeichen >= '1' && zeichen <= '9') {
      ziffer = zeichen - '0';
    } else if (zeichen != '0' && zeichen != '.') {
      continue;
    }
    if (gelesen.felder < gelesen.brett.size()) gelesen.brett[gelesen.felder] = ziffer;
    ++gelesen.felder;
  }
  return gelesen;
}

std::string Zwischenablagetext::meldeFehlendesSudoku(std::size_t felder) {
  return "Die Zwischenablage enthält kein Sudoku (" + std::to_string(felder) + " Felder statt 81).";
}

std::string Zwischenablagetext::schreibe(const Ziffernbrett& brett) {
  std::string zeile(brett.size(), '.');
  for (std::size_t i = 0; i < brett.size(); ++i) {
    if (brett[i] >= 1 && brett[i] <= 9) zeile[i] = static_cast<char>('0' + brett[i]);
  }
  return zeile;
}

}  // namespace kf
