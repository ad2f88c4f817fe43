/*
 * Builds a dialog window around a single 9 x 9 text grid.
 */
#include "ui/Unit2.h"

namespace kf {

TForm2::TForm2() : TForm("Form2") {
  Caption = "Form2";
  Left = 375;
  Top = 251;
  BorderStyle = TBorderStyle::Dialog;
  FrameWidth = 6;
  FrameHeight = 29;
  Color = clBtnFace;
  Font = TFont{};
  StringGrid1.SetBounds(8, 8, 737, 193);
  StringGrid1.AccessibleName = "Lösungsraster";
  StringGrid1.DefaultColWidth = 80;
  StringGrid1.DefaultRowHeight = 20;
  StringGrid1.GridLineWidth = 1;
  StringGrid1.ScrollBars = false;
  StringGrid1.Font = Font;
  Controls = {&StringGrid1};
  // Needs both frame values set first: the outer size becomes 752 + 6 = 758 by 205 + 29 = 234.
  SetClientSize(752, 205);
}

}  // namespace kf
