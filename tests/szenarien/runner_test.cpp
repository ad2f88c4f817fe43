// The scenario runner's reading of scripts: errors, awkward input and the bounds a fuzzer
// relies on. The program's behaviour itself is covered by the .scn files beside this one.
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "Szenario.h"

namespace {

// What one run of a script leaves behind: its return value, everything it printed and its error
// text. The initializer in fuehreAus relies on this member order; the two strings have the same
// type, so swapping them here would still compile and mix up output and errors.
struct Ergebnis {
  int status;
  std::string aus;
  std::string fehler;
};

// Runs a whole script in memory, with fresh streams on each call, so a test can compare complete
// texts instead of fragments. The script is a std::string, so it may hold null bytes. Without
// options the run uses the defaults of Szenariooptionen.
Ergebnis fuehreAus(const std::string& skript, const kf::Szenariooptionen& optionen = {}) {
  std::istringstream in(skript);
  std::ostringstream aus;
  std::ostringstream fehler;
  const int status = kf::fuehreSzenarioAus(in, aus, fehler, optionen);
  return {status, aus.str(), fehler.str()};
}

// A script as gtest shows it in a test's name: printable, on one line, short.
std::string macheLesbar(const std::string& bytes) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  // The cut at 40 counts input bytes, not output: with four characters for an escaped byte the
  // result can reach 160. Nothing marks the cut, so long scripts with the same beginning look the
  // same.
  for (const char z : bytes.substr(0, 40)) {
    // Where char is signed, a byte such as 0xC3 is negative, and shifting it would index before
    // the start of hex. As unsigned it gives hex[12] and hex[3], so "\xC3".
    const auto b = static_cast<unsigned char>(z);
    if (z == '\n') {
      out += "\\n";
    } else if (b >= 0x20 && b < 0x7F) {
      out += z;
    } else {
      out += "\\x";
      out += hex[b >> 4];
      out += hex[b & 0xF];
    }
  }
  return out;
}

// The line that "state" prints for a program nobody has touched yet. The closing newline belongs
// to it, so it can be compared with a whole output or joined to itself for two "state" commands. A
// new or renamed field in that line has to be entered here too, or many tests below fail.
const std::string startzustand =
    "Versuche=0 Zufallszahlen=0 Logikzahlen=0 Panels=0/0/0/0 Timer1=off/1 Generiermodus=0 "
    "Sicherung_vorhanden=0 Kandidatenzahl=0 Zufallssaat=0 Edit=1/1/20 Edit4=hidden "
    "Boxes=1000 Label2=shown Form2=hidden\n";

// ---- lines that must be refused ----

struct Fehlerfall {
  // Ends at the first null byte, so a script containing one cannot stand in this table;
  // NullbyteInEinerZeile builds its script with an explicit length instead.
  const char* skript;
  const char* meldung;  // the whole of standard error
};

// gtest finds this overload through the namespace of its argument, so it must stay in the same
// namespace as Fehlerfall. Without it gtest would fall back to dumping the bytes of the struct,
// which are only pointers.
void PrintTo(const Fehlerfall& f, std::ostream* os) { *os << macheLesbar(f.skript); }

class Fehlerzeilen : public testing::TestWithParam<Fehlerfall> {};

// Compares the error text as a whole, so a second message or a missing newline fails as well.
TEST_P(Fehlerzeilen, EndenMitStatus2UndZeilennummer) {
  const auto& fall = GetParam();
  const Ergebnis e = fuehreAus(fall.skript);
  EXPECT_EQ(e.status, kf::szenarioFehler);
  EXPECT_EQ(e.fehler, fall.meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Skripte, Fehlerzeilen,
    testing::Values(
        Fehlerfall{"jump\n", "error: line 1: unknown command 'jump'\n"},
        Fehlerfall{"\n# x\n  \nBoard\n", "error: line 4: unknown command 'Board'\n"},
        Fehlerfall{"click\n", "error: line 1: missing argument\n"},
        Fehlerfall{"click Button1 Button2\n", "error: line 1: extra argument\n"},
        Fehlerfall{"click Edit1\n",
                   "error: line 1: unknown control 'Edit1' (Button1 to Button8, CheckBox1 to "
                   "CheckBox4)\n"},
        Fehlerfall{"set Button1 on\n",
                   "error: line 1: unknown control 'Button1' (CheckBox1 to CheckBox4)\n"},
        Fehlerfall{"set CheckBox1 yes\n", "error: line 1: expected on or off, not 'yes'\n"},
        Fehlerfall{"set CheckBox1\n", "error: line 1: missing argument\n"},
        Fehlerfall{"text\n", "error: line 1: missing argument\n"},
        Fehlerfall{"text \n", "error: line 1: missing argument\n"},
        Fehlerfall{"text  5\n", "error: line 1: words must be separated by single blanks\n"},
        Fehlerfall{"text Edit5 1\n", "error: line 1: unknown control 'Edit5' (Edit1 to Edit3)\n"},
        Fehlerfall{"select 0\n", "error: line 1: missing argument\n"},
        Fehlerfall{"select 0 9\n", "error: line 1: number out of range: '9' (0 to 8)\n"},
        Fehlerfall{"select -1 0\n", "error: line 1: not a number: '-1'\n"},
        Fehlerfall{"select +1 0\n", "error: line 1: not a number: '+1'\n"},
        Fehlerfall{"select 1 0 0\n", "error: line 1: extra argument\n"},
        Fehlerfall{"key\n", "error: line 1: missing argument\n"},
        Fehlerfall{"key ab\n",
                   "error: line 1: unknown key 'ab' (one printable character, space, "
                   "backspace, enter or escape)\n"},
        Fehlerfall{"key \xC3\xA4\n",
                   "error: line 1: unknown key '?\?' (one printable character, space, "
                   "backspace, enter or escape)\n"},
        Fehlerfall{"key  \n", "error: line 1: words must be separated by single blanks\n"},
        Fehlerfall{"puzzle 123\n", "error: line 1: a puzzle has 81 characters, not 3\n"},
        Fehlerfall{"puzzle 1234567890"
                   "...................................."
                   "..................................x\n",
                   "error: line 1: a puzzle holds 1 to 9, . and 0 only, not 'x'\n"},
        Fehlerfall{"tick 1000000000000\n",
                   "error: line 1: number out of range: '1000000000000' (0 to 999999999999)\n"},
        Fehlerfall{"run 1.5\n", "error: line 1: not a number: '1.5'\n"},
        Fehlerfall{"resize 100001 5\n",
                   "error: line 1: number out of range: '100001' (0 to 100000)\n"},
        Fehlerfall{"resize 800\n", "error: line 1: missing argument\n"},
        Fehlerfall{"restart now\n", "error: line 1: extra argument\n"},
        Fehlerfall{" board\n", "error: line 1: words must be separated by single blanks\n"},
        Fehlerfall{"board \n", "error: line 1: words must be separated by single blanks\n"},
        Fehlerfall{"select 1  1\n", "error: line 1: words must be separated by single blanks\n"},
        Fehlerfall{"state\tx\n", "error: line 1: unknown command 'state?x'\n"}));

// Invalid UTF-8 is refused on any line, comments included; valid text of every length is not.
struct Utf8fall {
  const char* bytes;
  bool gueltig;
};

void PrintTo(const Utf8fall& f, std::ostream* os) { *os << macheLesbar(f.bytes); }

class Utf8 : public testing::TestWithParam<Utf8fall> {};

TEST_P(Utf8, WirdGeprueft) {
  const auto& fall = GetParam();
  const Ergebnis e = fuehreAus(std::string("state\n# ") + fall.bytes + "\nstate\n");
  if (fall.gueltig) {
    EXPECT_EQ(e.status, kf::szenarioOk) << e.fehler;
    EXPECT_EQ(e.aus, startzustand + startzustand);
  } else {
    EXPECT_EQ(e.status, kf::szenarioFehler);
    EXPECT_EQ(e.fehler, "error: line 2: invalid UTF-8\n");
    EXPECT_EQ(e.aus, startzustand);
  }
}

// The valid cases cover sequences of two, three and four bytes. F4 8F BF BF is the last code point
// allowed, and F4 90 80 80 would be the next, U+110000. C0 AF and E0 80 AF both work out to 0x2F,
// which has to be written as one byte, and ED A0 80 works out to U+D800, the first surrogate.
INSTANTIATE_TEST_SUITE_P(Folgen, Utf8,
                         testing::Values(Utf8fall{"\xC3\xA4\xC3\xB6\xC3\x9F", true},  // äöß
                                         Utf8fall{"\xE2\x82\xAC", true},              // €
                                         Utf8fall{"\xF0\x9D\x84\x9E", true},          // U+1D11E
                                         Utf8fall{"\xF4\x8F\xBF\xBF", true},          // U+10FFFF
                                         Utf8fall{"\x80", false},              // lone continuation
                                         Utf8fall{"\xFF", false},              // never in UTF-8
                                         Utf8fall{"\xC3", false},              // cut short
                                         Utf8fall{"\xE2\x82", false},          // cut short
                                         Utf8fall{"\xC0\xAF", false},          // overlong '/'
                                         Utf8fall{"\xE0\x80\xAF", false},      // overlong '/'
                                         Utf8fall{"\xED\xA0\x80", false},      // surrogate
                                         Utf8fall{"\xF4\x90\x80\x80", false},  // > U+10FFFF
                                         Utf8fall{"\xC3\x41", false}));        // bad continuation

// ---- how lines are read ----

TEST(Skript, AusgabeVorDemFehlerBleibtStehen) {
  const Ergebnis e = fuehreAus("state\nkey 5\nboard\nfoo\nstate\n");
  EXPECT_EQ(e.status, kf::szenarioFehler);
  EXPECT_EQ(e.aus, startzustand +
                       "5........\n.........\n.........\n.........\n.........\n.........\n"
                       ".........\n.........\n.........\n");
  EXPECT_EQ(e.fehler, "error: line 4: unknown command 'foo'\n");
}

TEST(Skript, CrLfUndFehlendesLetztesZeilenende) {
  const Ergebnis lf = fuehreAus("text Edit3 35\nselect 2 3\nkey 7\nstate\nboard\n");
  // Differs from the script above only in its line ends, and the last line has none at all. "text"
  // takes the rest of the line as its value, so a carriage return left there would end up in
  // Edit3.
  const Ergebnis crlf = fuehreAus("text Edit3 35\r\nselect 2 3\r\nkey 7\r\nstate\r\nboard");
  EXPECT_EQ(crlf.status, kf::szenarioOk) << crlf.fehler;
  EXPECT_EQ(crlf.aus, lf.aus);
  // Equal outputs alone would also result if both runs ignored "text"; this makes sure that the 35
  // arrived.
  EXPECT_NE(lf.aus.find("Edit=1/1/35 "), std::string::npos);
}

TEST(Skript, LeeresSkriptUndNurKommentare) {
  // An indented comment and a line with only a tab are skipped, although blanks before a command
  // are refused.
  for (const char* skript : {"", "\n\n", "# nothing\n   # indented\n\t\n"}) {
    const Ergebnis e = fuehreAus(skript);
    EXPECT_EQ(e.status, kf::szenarioOk);
    EXPECT_EQ(e.aus, "");
    EXPECT_EQ(e.fehler, "");
  }
}

// "text NAME VALUE": the value is the rest of the line, blanks and all, in one change.
TEST(Skript, TextNimmtDenRestDerZeile) {
  struct Fall {
    const char* zeile;
    // The part of the state line with the three edit fields. The trailing blank ends the last
    // value, so 20 does not match 200.
    const char* felder;
  };
  for (const Fall& f :
       {Fall{"text Edit2 25", "Edit=9/25/20 "}, Fall{"text Edit2 2 5", "Edit=9/1/20 "},
        Fall{"text Edit3 30 ", "Edit=9/1/20 "}, Fall{"text Edit3 ", "Edit=9/1/20 "},
        Fall{"text Edit1", "Edit=1/1/20 "}, Fall{"text Edit1 0042", "Edit=0042/1/20 "}}) {
    // Edit1 starts at 9 so that a return to its default shows: "text Edit1" without a value brings
    // back 1, which would otherwise look like no change. In the same way "2 5" for Edit2 and "30 "
    // for Edit3 end at the defaults 1 and 20, because the blank is part of the value.
    const Ergebnis e = fuehreAus(std::string("text Edit1 9\n") + f.zeile + "\nstate\n");
    EXPECT_EQ(e.status, kf::szenarioOk) << f.zeile << ": " << e.fehler;
    EXPECT_NE(e.aus.find(f.felder), std::string::npos) << f.zeile << ": " << e.aus;
  }
}

// CheckBox1 is on from the start, so the first "set" must change nothing; a click there would
// switch it off. The digits after "Boxes=" stand for CheckBox1 to CheckBox4 in order, so switching
// on 4 and 3 gives 0011.
TEST(Skript, SetLoestDenKlickNurBeiAenderungAus) {
  const Ergebnis e = fuehreAus(
      "set CheckBox1 on\nstate\nset CheckBox1 off\nstate\nset CheckBox4 on\n"
      "set CheckBox3 on\nstate\n");
  ASSERT_EQ(e.status, kf::szenarioOk) << e.fehler;
  std::istringstream zeilen(e.aus);
  std::string a;
  std::string b;
  std::string c;
  std::getline(zeilen, a);
  std::getline(zeilen, b);
  std::getline(zeilen, c);
  // getline drops the newline that startzustand includes.
  EXPECT_EQ(a + "\n", startzustand);
  EXPECT_NE(b.find("Boxes=0000 Label2=hidden"), std::string::npos) << b;
  EXPECT_NE(c.find("Boxes=0011 Label2=hidden"), std::string::npos) << c;
}

TEST(Skript, TickNullUndRunNullTunNichts) {
  // Button5 switches the timer on first, since with the timer off no tick would be delivered
  // anyway. "run 0" must not be taken for "run" without a number, which keeps going.
  const Ergebnis e = fuehreAus("click Button5\ntick 0\nrun 0\nstate\n");
  ASSERT_EQ(e.status, kf::szenarioOk) << e.fehler;
  EXPECT_NE(e.aus.find("Zufallszahlen=1 Logikzahlen=0 "), std::string::npos) << e.aus;
  EXPECT_NE(e.aus.find("Timer1=on/1 "), std::string::npos) << e.aus;
}

// "restart" builds a new program: every state as at start, the random generator included.
TEST(Skript, RestartBeginntVonVorn) {
  // Changes a check box, an edit field and the board and uses up random numbers, so that leftovers
  // of each kind could show after "restart".
  const std::string schritte = "click CheckBox1\ntext Edit2 9\nclick Button6\nclick Button5\nrun\n";
  const Ergebnis e =
      fuehreAus(schritte + "board\nrestart\nstate\nlayout\nclick Button5\nrun\nboard\n");
  ASSERT_EQ(e.status, kf::szenarioOk) << e.fehler;
  const Ergebnis frisch = fuehreAus("click Button5\nrun\nboard\n");
  const Ergebnis start = fuehreAus("state\nlayout\n");
  // The output after "restart" must end exactly like that of a fresh run. The boards only agree if
  // the random generator starts again from the same point.
  EXPECT_EQ(e.aus.substr(e.aus.size() - frisch.aus.size()), frisch.aus);
  // The steps before "restart" print neither state nor layout, so a match can only come from the
  // new program.
  EXPECT_NE(e.aus.find(start.aus), std::string::npos);
}

// ---- long lines and binary input ----

TEST(Eingabe, ZeilenVonHunderttausendZeichen) {
  const std::string lang(100000, '7');
  struct Fall {
    std::string skript;
    int status;
    std::string fehler;
  };
  // Error messages quote at most 40 characters of a word and then add "...": "board" and 35 sevens
  // make 40. For numbers the value counts and not the length, so 100000 zeros are a valid 0 and
  // "tick" does nothing.
  const Fall faelle[] = {
      {"# " + lang + "\nstate\n", kf::szenarioOk, ""},
      {"board" + lang + "\n", kf::szenarioFehler,
       "error: line 1: unknown command 'board" + std::string(35, '7') + "...'\n"},
      {"tick " + lang + "\n", kf::szenarioFehler,
       "error: line 1: number out of range: '" + std::string(40, '7') +
           "...' (0 to 999999999999)\n"},
      {"tick " + std::string(100000, '0') + "\nstate\n", kf::szenarioOk, ""},
      {"puzzle " + lang + "\n", kf::szenarioFehler,
       "error: line 1: a puzzle has 81 characters, not 100000\n"},
      // Beyond the 32-bit range: the field falls back to its default.
      {"text Edit1 " + lang + "\nstate\n", kf::szenarioOk, ""},
  };
  for (const Fall& f : faelle) {
    const Ergebnis e = fuehreAus(f.skript);
    EXPECT_EQ(e.status, f.status) << f.skript.substr(0, 12);
    EXPECT_EQ(e.fehler, f.fehler) << f.skript.substr(0, 12);
    if (f.status == kf::szenarioOk) {
      EXPECT_EQ(e.aus, startzustand) << f.skript.substr(0, 12);
    }
  }
}

TEST(Eingabe, NullbyteInEinerZeile) {
  // The length is needed because a std::string made from the bare literal would stop at the null
  // byte. It counts 6 for the first line, 7 for "board", the null byte and the newline, and 6 for
  // the last line.
  const Ergebnis e = fuehreAus(std::string("state\nboard\0\nstate\n", 19));
  EXPECT_EQ(e.status, kf::szenarioFehler);
  EXPECT_EQ(e.fehler, "error: line 2: unknown command 'board?'\n");
  EXPECT_EQ(e.aus, startzustand);
}

// Random bytes: the runner ends cleanly, with status 0 or 2, and an error names a line.
TEST(Eingabe, ZufaelligeBytes) {
  // The fixed seed gives the same scripts on each run, so a failure can be repeated. The standard
  // prescribes the numbers of mt19937 but not those of the distribution classes, so plain % and &
  // keep the bytes alike across standard libraries.
  std::mt19937 zufall(12345);
  for (int durchlauf = 0; durchlauf < 200; ++durchlauf) {
    // Lengths run from 0 to 399, so an empty script can occur too.
    std::string bytes(static_cast<std::size_t>(zufall() % 400), '\0');
    for (char& b : bytes) b = static_cast<char>(zufall() & 0xFF);
    const Ergebnis e = fuehreAus(bytes);
    if (e.status == kf::szenarioOk) {
      EXPECT_EQ(e.fehler, "");
    } else {
      EXPECT_EQ(e.status, kf::szenarioFehler);
      // Searching backwards from position 0 can only match at the very start, so this tests for a
      // prefix.
      EXPECT_EQ(e.fehler.rfind("error: line ", 0), 0U) << e.fehler;
      // The first newline must be the last character, so the message is one line whatever bytes it
      // quotes. For an empty text both sides would be npos; the check above catches that case.
      EXPECT_EQ(e.fehler.find('\n'), e.fehler.size() - 1) << e.fehler;
    }
  }
}

// ---- the bounds for a fuzzer ----

TEST(Grenzen, TickgrenzeBeendetDasSkript) {
  kf::Szenariooptionen o;
  // Button5 starts the timer, and "run" would need more than five ticks. The limit ends the whole
  // script with a status of its own, so "state" is never reached and the output stays empty.
  o.tickgrenze = 5;
  const Ergebnis e = fuehreAus("click Button5\nrun\nstate\n", o);
  EXPECT_EQ(e.status, kf::szenarioTickgrenze);
  EXPECT_EQ(e.fehler, "error: line 2: tick limit reached\n");
  EXPECT_EQ(e.aus, "");
  // Ticks that are not delivered (the timer is off) do not count.
  const Ergebnis aus = fuehreAus("tick 999999999999\nrun\nstate\n", o);
  // If undelivered ticks counted, 999999999999 of them would be far beyond the limit of 5.
  EXPECT_EQ(aus.status, kf::szenarioOk);
  EXPECT_EQ(aus.aus, startzustand);
}

// A solve of thousands of restarts with "extrem schnell": with a bound it ends like
// "Stopp", the timer off.
TEST(Grenzen, NeustartgrenzeBeendetEinenLangenLauf) {
  kf::Szenariooptionen o;
  // Unlike the tick limit, this bound ends only the solve: the status stays szenarioOk and the
  // script goes on to "state".
  o.neustartgrenze = 50;
  const std::string langerLauf =
      "puzzle ........2..1...7...3..5..9......6.4...3.4.8...4.5.9....9..6..3...2...1..7....3..."
      "\nclick CheckBox2\nclick Button1\nstate\n";
  // After "restart" the new window is bounded in the same way.
  const Ergebnis e = fuehreAus(langerLauf + "restart\n" + langerLauf, o);
  ASSERT_EQ(e.status, kf::szenarioOk) << e.fehler;
  EXPECT_EQ(e.aus.find("message:"), std::string::npos) << e.aus;
  // Expects one hit for each of the two windows. The blank after 50 keeps 500 from matching, and
  // the ASSERT must come before the second search, because npos + 1 wraps to 0 and would search
  // from the start again.
  const auto erste = e.aus.find("Versuche=50 ");
  ASSERT_NE(erste, std::string::npos) << e.aus;
  EXPECT_NE(e.aus.find("Versuche=50 ", erste + 1), std::string::npos) << e.aus;
  EXPECT_NE(e.aus.find("Timer1=off/1 "), std::string::npos) << e.aus;
}

}  // namespace
