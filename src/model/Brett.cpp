// The board, the candidate table and the candidate scan.
#include <bit>

#include "ui/Unit1.h"

namespace kf {

namespace {

// The digit a cell text stands for: 0 empty, 1 to 9 a digit, 10 any other text.
std::uint8_t Inhalt_von(const std::string& text) {
  if (text.empty()) return 0;
  if (text.size() == 1 && text[0] >= '1' && text[0] <= '9') {
    return static_cast<std::uint8_t>(text[0] - '0');
  }
  return 10;
}

}  // namespace

void TForm1::Zelle_geschrieben(int c, int r) {
  auto& code = Inhalt[static_cast<std::size_t>(c * 9 + r)];
  const std::uint8_t neu = Inhalt_von(StringGrid1.Cell(c, r));
  Gefuellt += (neu != 0) - (code != 0);
  code = neu;
}

void TForm1::setzeKandidat(int c, int r, int d, int value) {
  auto& menge = Kandidaten[static_cast<std::size_t>(c * 9 + r)];
  const auto bit = static_cast<Ziffernmenge>(1U << d);
  menge = static_cast<Ziffernmenge>(value != 0 ? (menge | bit) : (menge & ~bit));
}

void TForm1::Zahl_setzen(int c, int r, int d) {
  setzeZelle(c, r, std::string(1, static_cast<char>('0' + d)));
  const auto ohne = static_cast<Ziffernmenge>(~(1U << d));
  for (int i = 0; i < 9; ++i) {
    Kandidaten[static_cast<std::size_t>(i * 9 + r)] &= ohne;  // the row
    Kandidaten[static_cast<std::size_t>(c * 9 + i)] &= ohne;  // the column
  }
  const int c0 = c / 3 * 3;
  const int r0 = r / 3 * 3;
  for (int x = c0; x < c0 + 3; ++x) {
    for (int y = r0; y < r0 + 3; ++y) Kandidaten[static_cast<std::size_t>(x * 9 + y)] &= ohne;
  }
  Kandidaten[static_cast<std::size_t>(c * 9 + r)] = 0;  // the cell itself
}

std::string TForm1::Kandidatentext(int c, int r) const {
  std::string text;
  const Ziffernmenge menge = Kandidatenmenge(c, r);
  for (int d = 1; d <= 9; ++d) {
    if ((menge >> d) & 1U) text.push_back(static_cast<char>('0' + d));
  }
  return text;
}

// Rebuilds the table from the board alone: a digit is a candidate of an empty cell
// exactly when it stands neither in the cell's block nor in its row nor in its column.
void TForm1::scannen() {
  std::array<Ziffernmenge, 9> zeile{};
  std::array<Ziffernmenge, 9> spalte{};
  std::array<Ziffernmenge, 9> block{};
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const int code = Zelleninhalt(c, r);
      if (code >= 1 && code <= 9) {
        const auto bit = static_cast<Ziffernmenge>(1U << code);
        zeile[static_cast<std::size_t>(r)] |= bit;
        spalte[static_cast<std::size_t>(c)] |= bit;
        block[static_cast<std::size_t>(c / 3 * 3 + r / 3)] |= bit;
      }
    }
  }
  for (int c = 0; c < 9; ++c) {
    for (int r = 0; r < 9; ++r) {
      const auto i = static_cast<std::size_t>(c * 9 + r);
      Kandidaten[i] = Inhalt[i] != 0 ? Ziffernmenge{0}
                                     : static_cast<Ziffernmenge>(
                                           alleZiffern & ~(zeile[static_cast<std::size_t>(r)] |
                                                           spalte[static_cast<std::size_t>(c)] |
                                                           block[static_cast<std::size_t>(
                                                               c / 3 * 3 + r / 3)]));
    }
  }
}

}  // namespace kf
