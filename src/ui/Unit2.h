// The candidate window: for every board cell, the digits that may still go there.
#pragma once

#include "widgets/Controls.h"

namespace kf {

class TForm2 : public TForm {
 public:
  TForm2();

  TStringGrid StringGrid1{"StringGrid1", 9, 9};
};

}  // namespace kf
