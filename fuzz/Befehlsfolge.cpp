#include "Befehlsfolge.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/Brettbefehle.h"

namespace kf::fuzz {

namespace {

// Reads the input byte by byte; past its end every byte reads as 0.
class Leser {
 public:
  Leser(const std::uint8_t* daten, std::size_t groesse) : daten_(daten), groesse_(groesse) {}
  [[nodiscard]] bool istLeer() const { return pos_ >= groesse_; }
  unsigned liesByte() { return pos_ < groesse_ ? daten_[pos_++] : 0U; }
  unsigned liesBis(unsigned n) { return liesByte() % n; }  // 0 to n - 1

 private:
  const std::uint8_t* daten_;
  std::size_t groesse_;
  std::size_t pos_ = 0;
};

// Puzzles worth typing in: empty, one that logic alone solves, one that needs guesses,
// one without a solution (two 5s in row 0), a solved board, a board of fives, one with a
// digit twice in a column, and one almost full.
constexpr std::array<std::string_view, 8> puzzles = {
    ".................................................................................",
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79",
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
    "5...5............................................................................",
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179",
    "555555555555555555555555555555555555555555555555555555555555555555555555555555555",
    "1........1.......................................................................",
    "53467891267219534819834256785976142342685379171392485696153728428741963534528617.",
};

// The commands of the menu the scenario runner knows (ui/Brettbefehle.h, in the order of
// their numbers there), undo and redo each twice, next to each other, so that they come
// up twice as often as the others.
constexpr bool istDoppelt(Brettbefehl befehl) {
  return befehl == Brettbefehl::Rueckgaengig || befehl == Brettbefehl::Wiederholen;
}
constexpr auto bildeMenuebefehle() {
  std::array<Brettbefehl, waehlbareBefehle.size() + 2> befehle{};
  std::size_t k = 0;
  for (const Brettbefehl befehl : waehlbareBefehle) {
    befehle.at(k++) = befehl;
    if (istDoppelt(befehl)) befehle.at(k++) = befehl;
  }
  return befehle;
}
static_assert(std::count_if(waehlbareBefehle.begin(), waehlbareBefehle.end(), istDoppelt) == 2,
              "undo and redo are both among the commands a scenario can choose");

// Outer window sizes at and around the edges of the layout rules.
constexpr std::array<int, 24> seiten = {0,   1,   2,    35,   36,   130,   131,   254,
                                        255, 256, 300,  480,  551,  600,   624,   662,
                                        700, 800, 1000, 1920, 4096, 65535, 99999, 100000};

// Texts that stand out for a decimal field.
constexpr std::array<std::string_view, 32> feldtexte = {"-3",
                                                        "+3",
                                                        "-0",
                                                        "-2147483648",
                                                        "3.0",
                                                        "3,5",
                                                        "1e3",
                                                        "1E3",
                                                        "3a",
                                                        "a3",
                                                        " 3",
                                                        "3 ",
                                                        " ",
                                                        "1 2",
                                                        "0",
                                                        "000",
                                                        "007",
                                                        "2147483647",
                                                        "2147483648",
                                                        "4294967296",
                                                        "4294967297",
                                                        "99999999999999999999",
                                                        "1234567890123456789012345678901234567890",
                                                        "\xC3\xA4",
                                                        "\xEF\xBC\x93",
                                                        "\xD9\xA3",
                                                        "\xF0\x9D\x9F\x93",
                                                        "5\xE2\x80\x8B",
                                                        "\xC2\xA0"
                                                        "5",
                                                        "\t5",
                                                        "5\x01",
                                                        "0x10"};

// Code points whose UTF-8 forms have one to four bytes, controls and digits of other
// scripts among them.
void haengeZeichenAn(std::string& text, unsigned b) {
  static constexpr std::array<std::uint32_t, 16> besondere = {
      0x00,   0x09,   0x7F,   0xA0,   0xE4,    0xDF,    0x663,    0x96B,
      0x200B, 0x20AC, 0xFF13, 0xFEFF, 0x1D7D3, 0x1F600, 0x10FFFF, 0x2028};
  std::uint32_t cp = 0;
  if (b < 0xE0) {
    cp = 0x20 + b % 0x5F;  // printable ASCII, digits among them
  } else {
    cp = besondere[b % besondere.size()];
  }
  if (cp < 0x80) {
    text += static_cast<char>(cp);
  } else if (cp < 0x800) {
    text += static_cast<char>(0xC0 | (cp >> 6));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    text += static_cast<char>(0xE0 | (cp >> 12));
    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (cp >> 18));
    text += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The value of a text of ASCII digits, capped; -1 for any other text.
std::int64_t berechneZiffernwert(std::string_view text) {
  if (text.empty()) return -1;
  std::int64_t wert = 0;
  for (const char z : text) {
    if (z < '0' || z > '9') return -1;
    if (wert < 1000000000000LL) wert = wert * 10 + (z - '0');
  }
  return wert;
}

std::string bildeFeldtext(Leser& l) {
  const unsigned art = l.liesBis(8);
  std::string text;
  switch (art) {
    case 0:  // empty
      break;
    case 1:
    case 2:
      text = std::to_string(l.liesBis(100));
      break;
    case 3:
      text = std::string(1 + l.liesBis(4), '0') + std::to_string(l.liesBis(30));
      break;
    case 4:
    case 5:
      text = feldtexte[l.liesBis(feldtexte.size())];
      break;
    case 6: {  // a run of nines, up to 40 digits
      text = std::string(1 + l.liesBis(40), '9');
      break;
    }
    default: {  // anything, in valid UTF-8
      const unsigned n = l.liesBis(12);
      for (unsigned i = 0; i < n; ++i) haengeZeichenAn(text, l.liesByte());
      break;
    }
  }
  return text;
}

// A key the runner knows: one printable ASCII character or a named key.
std::string bildeTaste(unsigned b) {
  static constexpr std::array<std::string_view, 4> namen = {"space", "backspace", "enter",
                                                            "escape"};
  if (b < namen.size()) return std::string(namen[b]);
  return std::string(1, static_cast<char>(0x21 + (b - namen.size()) % 94));
}

std::string bildePuzzle(Leser& l) {
  const unsigned art = l.liesBis(10);
  if (art < puzzles.size()) return std::string(puzzles[art]);
  // A few digits at places of the input's choosing.
  std::string p(81, '.');
  const unsigned n = l.liesBis(24);
  for (unsigned i = 0; i < n; ++i) {
    const unsigned stelle = l.liesBis(81);
    p[stelle] = static_cast<char>('0' + l.liesBis(10));
  }
  return p;
}

std::string bildeSeite(Leser& l) {
  const unsigned b = l.liesByte();
  if (b < seiten.size()) return std::to_string(seiten[b]);
  return std::to_string((b - seiten.size()) * 5);
}

}  // namespace

std::string bildeSkript(const std::uint8_t* daten, std::size_t groesse) {
  Leser l(daten, groesse);
  std::string s;
  for (std::size_t befehl = 0; befehl < hoechsteBefehle && !l.istLeer(); ++befehl) {
    switch (l.liesBis(19)) {
      case 0:
        s += "click Button" + std::to_string(1 + l.liesBis(8));
        break;
      case 1:
        s += "click CheckBox" + std::to_string(1 + l.liesBis(4));
        break;
      case 2: {
        const unsigned b = l.liesByte();
        s += "set CheckBox" + std::to_string(1 + b % 4) + ((b / 4) % 2 != 0 ? " on" : " off");
        break;
      }
      case 3:
      case 4: {
        const unsigned feld = 1 + l.liesBis(3);
        std::string text = bildeFeldtext(l);
        if (feld == 1 && berechneZiffernwert(text) > edit1Grenze) {
          text = std::to_string(1 + berechneZiffernwert(text) % edit1Grenze);
        }
        const bool ohneBlank = text.empty() && l.liesBis(2) == 0;
        s += "text Edit" + std::to_string(feld) + (ohneBlank ? "" : " ") + text;
        break;
      }
      case 5: {
        const unsigned b = l.liesBis(81);
        s += "select " + std::to_string(b % 9) + " " + std::to_string(b / 9);
        break;
      }
      case 6:
      case 7:
        s += "key " + bildeTaste(l.liesByte());
        break;
      case 8:
        s += "puzzle " + bildePuzzle(l);
        break;
      case 9: {
        const unsigned b = l.liesByte();
        s += b == 255 ? std::string("tick") : "tick " + std::to_string(b % 17);
        break;
      }
      case 10: {
        const unsigned b = l.liesByte();
        s += b == 255 ? std::string("run") : "run " + std::to_string(b % 65);
        break;
      }
      case 11:
        s += "resize " + bildeSeite(l);
        s += " " + bildeSeite(l);
        break;
      case 12:
        s += l.liesBis(4) == 0 ? "restart" : "state";
        break;
      case 13: {
        static constexpr std::array<std::string_view, 7> ausgaben = {
            "board", "candidates", "state", "layout", "marks", "clipboard", "notes"};
        s += ausgaben[l.liesBis(7)];
        break;
      }
      case 14:
        s += "click Button1";
        break;
      case 15: {
        static constexpr auto befehle = bildeMenuebefehle();
        const Brettbefehl gewaehlt = befehle[l.liesBis(befehle.size())];
        // The number dialog is answered now and then, with a place near the stream's start
        // and any "Felder".
        if (gewaehlt == Brettbefehl::RaetselNummer && l.liesBis(2) == 0) {
          const unsigned platz = l.liesByte();
          s += "nummer " + std::to_string(platz * 100 + l.liesBis(100)) + "\n";
        }
        s += "menu " + std::string(brettbefehle::eintragVon(gewaehlt).beschriftung);
        break;
      }
      case 16:
        // A puzzle, a drawn row of it or anything else as the clipboard's text.
        s += l.liesBis(2) == 0 ? "clipboard " + bildePuzzle(l) : "clipboard " + bildeFeldtext(l);
        break;
      case 17: {
        // The next file dialog's answer: one of a few names, so that a game saved under
        // a name may be opened again.
        static constexpr std::array<std::string_view, 3> namen = {"a.knobelfix", "b.knobelfix",
                                                                  "c.sdk"};
        s += "datei " + std::string(namen[l.liesBis(namen.size())]);
        break;
      }
      default:
        s += "click Button4";
        break;
    }
    s += '\n';
  }
  s += "state\nboard\ncandidates\nlayout\n";
  return s;
}

bool istBeschraenkt(const std::string& skript) {
  std::size_t anfang = 0;
  std::size_t zeilen = 0;
  while (anfang < skript.size()) {
    if (++zeilen > hoechsteZeilen) return false;
    std::size_t ende = skript.find('\n', anfang);
    if (ende == std::string::npos) ende = skript.size();
    std::string_view zeile(skript.data() + anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    constexpr std::string_view kopf = "text Edit1 ";
    if (zeile.substr(0, kopf.size()) == kopf &&
        berechneZiffernwert(zeile.substr(kopf.size())) > edit1Grenze) {
      return false;
    }
    anfang = ende + 1;
  }
  return true;
}

}  // namespace kf::fuzz
