// The program's icon: a 3x3 block of a Sudoku board, the package's icon in five sizes,
// built into the program (src/qt/CMakeLists.txt).
#pragma once

#include <QIcon>

namespace kf {

[[nodiscard]] QIcon erzeugeProgrammsymbol();

}  // namespace kf
