// The program as it starts: the application object, the main window and the hidden
// candidate window, every state as at program start.
#pragma once

#include "ui/Programmangaben.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

namespace kf {

struct Programm {
  // `u` speaks the windows' words and outlives the program; German without one.
  explicit Programm(const Uebersetzer& u = deutsch()) : Form1{Application, Form2, u} {
    Application.Title = programmname;
  }

  TApplication Application;
  TForm2 Form2;
  TForm1 Form1;
};

}  // namespace kf
