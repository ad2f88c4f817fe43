// Puzzles the tests name, written once.
#pragma once

#include <string>

namespace kf::test {

// The first puzzle of data/diabolical_top95.txt: stuck after its logic, so a solve needs
// random steps and restarts.
inline const std::string diabolischesErstes =
    ".5.9.86..8....6..7..6.2......9....7.2.3...8.9.1....4......3.7..9..8....4..56.4.3.";

// The first puzzle of the top95 set: 17 givens and exactly one solution.
inline const std::string top95Erstes =
    "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";

// The first puzzle of data/graded_easy.txt, a leicht puzzle: its first hint is a naked
// single in row 7, column 5.
inline const std::string leichtesErstes =
    ".5.7.3.6...7...8.....816.......3......5...1..73..4..869.6...2.484.572.93...4.9...";

// A well-known puzzle that logic alone solves, and its solution.
inline const std::string klassiker =
    "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
inline const std::string klassikerLoesung =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

// The well-known puzzle with a mistyped 1 in row 0, column 2 (its solution has a 4
// there): no digit stands twice, but there is no solution.
inline const std::string klassikerVerschrieben =
    "531.7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// Two fives in row 0 and nothing else: no solution. Logic is stuck at once, so the
// snapshot is this board, and a solve ends at its first restart with the message of
// "Lösungen zählen".
inline const std::string zweiFuenfenInZeile0 =
    "5...5............................................................................";

// Row 0 holds 1 to 8 and its empty cell lacks the 9, which stands in column 8 of row 1:
// no digit twice and no solution, but logic gets stuck before it meets the contradiction,
// so the solve guesses, and its first restart puts back a snapshot without a solution.
inline const std::string ohneNeunInZeile0 =
    "12345678.........9...............................................................";

// Has a solution, but needs 10,388 restarts with "extrem schnell" from the start state of
// the random generator: a long solve (about 0.2 s of an optimised build) that lets the
// window system in many times and can be stopped on the way.
inline const std::string zehntausendNeustarts =
    "........2..1...7...3..5..9......6.4...3.4.8...4.5.9....9..6..3...2...1..7....3...";

// Only hidden singles are left, no cell has a single candidate: the first is the 2 of
// column 7, which has no other place there.
inline const std::string nurVersteckteEiner =
    "293816.7.5817423696745391..3.79658.11.84739.69.6128.377352916..469387.1.812654793";

// A full, correctly solved board built of shifted rows.
inline const std::string musterloesung =
    "123456789456789123789123456214365897365897214897214365531642978642978531978531642";

// A puzzle whose solve needs many guesses.
inline const std::string vieleVersuche =
    "........6..2....4..1...798....79.....8..5......3..8.1...6....2..9...51..4.......8";

}  // namespace kf::test
