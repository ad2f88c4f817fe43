// The main window under a window manager (openbox): where it starts, maximising and
// restoring, sizes that the window manager sets (never below the window's smallest size),
// message boxes that stay on screen, and the board and counters of a puzzle being played
// at the smallest and the maximised size.
// The window manager is driven as a user drives it, through its own requests (wmctrl).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTextLayout>
#include <QWindow>
#include <cstdlib>
#include <string>

#include "QtFenster.h"
#include "Zellbild.h"
#include "hilfen/Puzzles.h"
#include "texte/Wegtexte.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

// Asks the window manager, as the user's clicks and drags do.
void wmctrl(const QWidget* fenster, const QStringList& befehl) {
  QStringList argumente{"-i", "-r", QString::number(fenster->winId())};
  argumente += befehl;
  ASSERT_EQ(QProcess::execute("wmctrl", argumente), 0) << argumente.join(' ').toStdString();
}

void maximiere(const QWidget* f) { wmctrl(f, {"-b", "add,maximized_vert,maximized_horz"}); }
void stelleWiederHer(const QWidget* f) {
  wmctrl(f, {"-b", "remove,maximized_vert,maximized_horz"});
}
// The window manager gives the window's client area this size.
void setzeGroesse(const QWidget* f, int breite, int hoehe) {
  // A window that the window manager has only just taken over may miss the first request;
  // the user would drag once more. Sizes the window manager bounds never arrive exactly.
  for (int versuch = 0; versuch < 3; ++versuch) {
    wmctrl(f, {"-e", QStringLiteral("0,-1,-1,%1,%2").arg(breite).arg(hoehe)});
    if (QTest::qWaitFor([&] { return f->size() == QSize(breite, hoehe); }, 1000)) return;
  }
}
void verschiebe(const QWidget* f, int x, int y) {
  wmctrl(f, {"-e", QStringLiteral("0,%1,%2,-1,-1").arg(x).arg(y)});
}

bool rahmenLautFenstermanager(const QWidget* w, QMargins& rand);

// The window with its frame, as the window manager has drawn it.
QRect aussen(const QWidget* w) {
  QMargins rand;
  rahmenLautFenstermanager(w, rand);
  return w->geometry().marginsAdded(rand);
}

// Counts the size changes the window goes through.
struct Groessenzaehler : QObject {
  int anzahl = 0;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) ++anzahl;
    return QObject::eventFilter(o, e);
  }
};

// Lets the window system settle: returns once the window manager has framed the window
// and window and form have shown no change for 400 ms (at most after 8 s).
void warteBisRuhig(const QtFenster& f) {
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        QMargins m;
        return rahmenLautFenstermanager(f.haupt(), m) &&
               f.p.Form1.FrameHeight == m.top() + m.bottom() &&
               f.p.Form1.FrameWidth == m.left() + m.right();
      },
      8000))
      << "the window manager does not frame the window";
  QElapsedTimer gesamt;
  gesamt.start();
  QElapsedTimer ruhig;
  ruhig.start();
  QRect vorher = aussen(f.haupt());
  Qt::WindowStates zustandVorher = f.haupt()->windowState();
  while (ruhig.elapsed() < 400 && gesamt.elapsed() < 8000) {
    QTest::qWait(20);
    const QRect jetzt = aussen(f.haupt());
    if (jetzt != vorher || f.haupt()->windowState() != zustandVorher) {
      vorher = jetzt;
      zustandVorher = f.haupt()->windowState();
      ruhig.restart();
    }
  }
}

// The frame around a window as the window manager announces it (_NET_FRAME_EXTENTS).
bool rahmenLautFenstermanager(const QWidget* w, QMargins& rand) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(w->winId()), "_NET_FRAME_EXTENTS"});
  if (!xprop.waitForFinished(3000)) return false;
  const QString aus = QString::fromLocal8Bit(xprop.readAllStandardOutput());
  const qsizetype gleich = aus.indexOf('=');
  if (gleich < 0) return false;
  const QStringList zahlen = aus.mid(gleich + 1).split(',');
  if (zahlen.size() != 4) return false;
  rand = QMargins(zahlen[0].trimmed().toInt(), zahlen[2].trimmed().toInt(),
                  zahlen[1].trimmed().toInt(), zahlen[3].trimmed().toInt());
  return rand.top() > 0;
}

QRect bildschirm(const QWidget* w) { return w->screen()->availableGeometry(); }

// The form follows the window: its outer size is the frame's, and the board is laid out
// for it.
void pruefeFormFolgtFenster(const QtFenster& f) {
  const QRect rahmen = aussen(f.haupt());
  EXPECT_EQ(f.p.Form1.Width(), rahmen.width());
  EXPECT_EQ(f.p.Form1.Height(), rahmen.height());
  EXPECT_EQ(f.p.Form1.ClientWidth(), f.haupt()->width());
  EXPECT_EQ(f.p.Form1.ClientHeight(), f.haupt()->height());
  EXPECT_EQ(f.brett()->geometry().size(),
            QSize(f.p.Form1.StringGrid1.Width, f.p.Form1.StringGrid1.Height));
}

}  // namespace

TEST(QtFenstermanager, StartMitGanzemRahmenAufDemBildschirm) {
  QtFenster f;
  warteBisRuhig(f);
  const QRect rahmen = aussen(f.haupt());
  EXPECT_EQ(rahmen.size(), QSize(662, 551));
  // The frame's corner at 200, 119. A window manager that has only just started keeps
  // now and then the client area where the window was first asked for; the frame is then
  // one border and one title bar further up and left, and still wholly on the screen.
  QMargins m;
  rahmenLautFenstermanager(f.haupt(), m);
  EXPECT_TRUE(rahmen.topLeft() == QPoint(200, 119) ||
              rahmen.topLeft() == QPoint(200 - m.left(), 119 - m.top()))
      << rahmen.x() << "," << rahmen.y();
  EXPECT_GT(f.haupt()->geometry().top(), rahmen.top()) << "the title bar is part of the frame";
  EXPECT_TRUE(bildschirm(f.haupt()).contains(rahmen));
  EXPECT_EQ(f.brett()->geometry(), QRect(224, 80, 408, 408));
  pruefeFormFolgtFenster(f);
}

TEST(QtFenstermanager, MaximierenBleibtUndWiederherstellenGibtDieGroesseZurueck) {
  QtFenster f;
  warteBisRuhig(f);
  const QRect vorher = aussen(f.haupt());

  maximiere(f.haupt());
  warteBisRuhig(f);
  QTest::qWait(300);
  EXPECT_TRUE(f.haupt()->isMaximized());
  const QRect gross = aussen(f.haupt());
  EXPECT_GT(gross.width(), 1500);
  EXPECT_GT(gross.height(), 1100);
  EXPECT_GT(f.p.Form1.StringGrid1.Width, 408);  // the board grows
  EXPECT_EQ(f.brett()->width(), f.p.Form1.StringGrid1.Width);
  pruefeFormFolgtFenster(f);

  stelleWiederHer(f.haupt());
  warteBisRuhig(f);
  EXPECT_FALSE(f.haupt()->isMaximized());
  EXPECT_EQ(aussen(f.haupt()), vorher);
  EXPECT_EQ(f.brett()->geometry(), QRect(224, 80, 408, 408));
  pruefeFormFolgtFenster(f);
}

// The window manager makes the window 800 x 600, frame included: the board and its lines
// take the layout of that size.
TEST(QtFenstermanager, GroesseVomFenstermanager) {
  QtFenster f;
  warteBisRuhig(f);
  const int rahmenBreite = f.p.Form1.FrameWidth;
  const int rahmenHoehe = f.p.Form1.FrameHeight;
  setzeGroesse(f.haupt(), 800 - rahmenBreite, 600 - rahmenHoehe);
  warteBisRuhig(f);
  EXPECT_EQ(aussen(f.haupt()).size(), QSize(800, 600));
  EXPECT_EQ(f.p.Form1.Width(), 800);
  EXPECT_EQ(f.p.Form1.Height(), 600);
  const auto x = [&](const TControl& c) { return f.w(c)->geometry(); };
  EXPECT_EQ(x(f.p.Form1.StringGrid1), QRect(224, 80, 470, 470));
  EXPECT_EQ(f.brett()->horizontalHeader()->sectionSize(4), 49 + 3);
  EXPECT_EQ(f.brett()->font().pixelSize(), 49);
  EXPECT_EQ(x(f.p.Form1.Panel4).left(), 376);
  EXPECT_EQ(x(f.p.Form1.Panel5).left(), 533);
  EXPECT_EQ(x(f.p.Form1.Panel6).left(), 689);
  EXPECT_EQ(x(f.p.Form1.Panel7).top(), 545);
  EXPECT_EQ(x(f.p.Form1.Panel2).top(), 232);
  EXPECT_EQ(x(f.p.Form1.Panel3).top(), 389);
  EXPECT_EQ(x(f.p.Form1.Button1), QRect(104, 128, 75, 25));
}

// Tiny and huge sizes from the window manager: no crash, no resizing of its own by the
// program, and a later normal size brings the layout back.
TEST(QtFenstermanager, ExtremeGroessenOhneEigenesNachregeln) {
  QtFenster f;
  warteBisRuhig(f);
  Groessenzaehler zaehler;
  f.haupt()->installEventFilter(&zaehler);
  const QSize groessen[] = {{1, 1}, {10, 10}, {100, 50}, {254, 130}, {3000, 2500}, {10000, 10000}};
  for (const QSize& g : groessen) {
    zaehler.anzahl = 0;
    setzeGroesse(f.haupt(), g.width(), g.height());
    warteBisRuhig(f);
    EXPECT_LE(zaehler.anzahl, 3) << g.width() << "x" << g.height();
    EXPECT_FALSE(f.p.Application.Terminated);
    pruefeFormFolgtFenster(f);
  }
  setzeGroesse(f.haupt(), 800 - f.p.Form1.FrameWidth, 600 - f.p.Form1.FrameHeight);
  warteBisRuhig(f);
  EXPECT_EQ(f.p.Form1.Width(), 800);
  EXPECT_EQ(f.p.Form1.Height(), 600);
  EXPECT_EQ(f.brett()->geometry(), QRect(224, 80, 470, 470));
  EXPECT_EQ(f.w(f.p.Form1.Panel6)->geometry().left(), 689);
}

// Maximise and restore, 50 times each, every request sent as soon as the one before has
// taken effect: the window ends in the state of the last request, and at its size.
TEST(QtFenstermanager, FuenfzigmalMaximierenUndWiederherstellen) {
  QtFenster f;
  warteBisRuhig(f);
  const QRect vorher = aussen(f.haupt());
  Groessenzaehler zaehler;
  f.haupt()->installEventFilter(&zaehler);
  const auto schalte = [&](bool maximiert) {
    if (maximiert) {
      maximiere(f.haupt());
    } else {
      stelleWiederHer(f.haupt());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.haupt()->isMaximized() == maximiert; }, 3000));
  };
  for (int i = 0; i < 50; ++i) {
    schalte(true);
    schalte(false);
  }
  schalte(true);
  warteBisRuhig(f);
  EXPECT_TRUE(f.haupt()->isMaximized());
  EXPECT_GT(aussen(f.haupt()).width(), 1500);
  pruefeFormFolgtFenster(f);
  schalte(false);
  warteBisRuhig(f);
  EXPECT_FALSE(f.haupt()->isMaximized());
  EXPECT_EQ(aussen(f.haupt()), vorher);
  EXPECT_EQ(f.brett()->geometry(), QRect(224, 80, 408, 408));
  pruefeFormFolgtFenster(f);
  // No size change of the program's own between those of the window manager.
  EXPECT_LE(zaehler.anzahl, 2 * 102);
}

// A message box opens centred over its window, wide enough for its whole title, and
// wholly on the screen, whatever state the window is in.
TEST(QtFenstermanager, MeldungBleibtAufDemBildschirm) {
  enum class Lage { Normal, Maximiert, Minimiert, HalbDraussen };
  for (const Lage lage : {Lage::Normal, Lage::Maximiert, Lage::Minimiert, Lage::HalbDraussen}) {
    SCOPED_TRACE(static_cast<int>(lage));
    QtFenster f;
    warteBisRuhig(f);
    switch (lage) {
      case Lage::Normal:
        break;
      case Lage::Maximiert:
        maximiere(f.haupt());
        break;
      case Lage::Minimiert:
        f.haupt()->showMinimized();
        break;
      case Lage::HalbDraussen:
        verschiebe(f.haupt(), 1300, 900);
        break;
    }
    warteBisRuhig(f);
    Meldungsfaenger m;
    QRect box;
    int titelbreite = 0;
    m.beimOeffnen = [&] {
      QWidget* w = QApplication::activeModalWidget();
      // Until the window manager has framed and placed the box; the frame as the window
      // manager announces it.
      QMargins rand;
      EXPECT_TRUE(QTest::qWaitFor([&] { return rahmenLautFenstermanager(w, rand); }, 3000));
      QTest::qWait(300);
      rahmenLautFenstermanager(w, rand);
      box = w->geometry().marginsAdded(rand);
      QFont fett = w->font();
      fett.setBold(true);
      titelbreite = QFontMetrics(fett).horizontalAdvance(w->windowTitle());
    };
    f.p.Application.ShowMessage("Sudoku richtig");
    ASSERT_EQ(m.meldungen.size(), 1U);
    EXPECT_EQ(m.meldungen[0].knoepfe, 1);
    EXPECT_EQ(m.meldungen[0].symbol, QMessageBox::NoIcon);
    EXPECT_TRUE(bildschirm(f.haupt()).contains(box))
        << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    EXPECT_GT(box.width(), titelbreite + 80);
    if (lage == Lage::Normal || lage == Lage::Maximiert) {
      const QPoint abstand = box.center() - aussen(f.haupt()).center();
      // Centred to within the difference between the frames of box and window.
      EXPECT_LE(abstand.manhattanLength(), 12)
          << abstand.x() << "," << abstand.y() << " box " << box.x() << "," << box.y() << " "
          << box.width() << "x" << box.height();
    }
  }
}

// ---- playing a puzzle: how the board draws it at every size ----

namespace {

// The three sizes a player meets: the smallest the window manager allows, the size at
// start and the maximised window.
enum class Fenstergroesse { Kleinste, Start, Maximiert };

void stelleEin(const QtFenster& f, Fenstergroesse g) {
  switch (g) {
    case Fenstergroesse::Kleinste:
      setzeGroesse(f.haupt(), 300, 250);
      break;
    case Fenstergroesse::Start:
      break;
    case Fenstergroesse::Maximiert:
      maximiere(f.haupt());
      break;
  }
  warteBisRuhig(f);
}

const char* nenne(Fenstergroesse g) {
  return g == Fenstergroesse::Kleinste ? "kleinste"
         : g == Fenstergroesse::Start  ? "Start"
                                       : "maximiert";
}

// Every visible widget of the window lies wholly inside its client area.
void pruefeAllesGanz(const QtFenster& f) {
  for (const QObject* o : f.haupt()->children()) {
    const auto* w = qobject_cast<const QWidget*>(o);
    if (w == nullptr || !w->isVisible() || w->isWindow()) continue;
    EXPECT_TRUE(f.haupt()->rect().contains(w->geometry()))
        << w->objectName().toStdString() << " at " << w->x() << "," << w->y() << " " << w->width()
        << "x" << w->height() << " in " << f.haupt()->width() << "x" << f.haupt()->height();
  }
}

}  // namespace

// The window manager is asked for less than the smallest size, in both directions and in
// one: the window stays at its smallest size there, and every control stays whole.
TEST(QtFenstermanager, KleinsteGroesseHaeltGegenDenFenstermanager) {
  QtFenster f;
  warteBisRuhig(f);
  const QSize kleinste(f.p.Form1.kleinsteInnenbreite, f.p.Form1.kleinsteInnenhoehe);
  ASSERT_GT(kleinste.width(), 0);
  const QSize verlangt[] = {{300, 250}, {1000, 250}, {300, 900}, {1, 1}};
  for (const QSize& v : verlangt) {
    SCOPED_TRACE(std::to_string(v.width()) + "x" + std::to_string(v.height()));
    setzeGroesse(f.haupt(), v.width(), v.height());
    warteBisRuhig(f);
    EXPECT_EQ(f.haupt()->size(), v.expandedTo(kleinste));
    pruefeFormFolgtFenster(f);
    pruefeAllesGanz(f);
    // The board stays usable: cells of a good size, clear of the left column.
    EXPECT_GE(f.p.Form1.StringGrid1.DefaultColWidth, 36);
    EXPECT_GE(f.w(f.p.Form1.Panel9)->geometry().left(), 215);
  }
}

// Fixed givens keep the board's bold face, the player's digits are drawn in their colour
// and the regular weight, and notes stand small in their ninth of the cell, readable at
// every size. Taking the styles away again gives back the board exactly as it was.
TEST(QtFenstermanager, FesteZiffernSpielerfarbeUndNotizenBeiJederGroesse) {
  using test::Spielstil;
  constexpr TColor spielerfarbe = 0x7A1FA2;
  // The first puzzle of top95, fixed; the player has typed the 1 and the 7 of its first
  // row and noted digits in some empty cells and in the current cell (8, 8), all nine in
  // one of them.
  const std::string raetsel = kf::test::top95Erstes;
  std::string brett = raetsel;
  brett[1] = '1';
  brett[2] = '7';
  struct Notiz {
    int c, r;
    const char* ziffern;
  };
  const Notiz notizen[] = {
      {3, 0, "36"}, {4, 0, "369"}, {5, 0, "39"}, {1, 4, "123456789"}, {7, 5, "2"}, {8, 8, "2389"},
  };
  for (const Fenstergroesse g :
       {Fenstergroesse::Kleinste, Fenstergroesse::Start, Fenstergroesse::Maximiert}) {
    SCOPED_TRACE(nenne(g));
    QtFenster f;
    warteBisRuhig(f);
    TForm1& F = f.p.Form1;
    kf::test::eintippen(f.p, brett);
    F.StringGrid1.SelectCell(8, 8);
    Spielstil stil(F);
    f.bruecke.spiegle();
    stelleEin(f, g);
    f.brett()->setFocus();
    QApplication::processEvents();
    const QImage vorher = test::brettbild(f);

    const auto spiele = [&] {
      for (std::size_t i = 0; i < 81; ++i) stil.fest[i] = raetsel[i] != '.';
      stil.farbe[1] = spielerfarbe;
      stil.farbe[2] = spielerfarbe;
      for (const Notiz& n : notizen) {
        stil.notizen[static_cast<std::size_t>(n.r * 9 + n.c)] = n.ziffern;
      }
    };
    spiele();
    f.bruecke.spiegle();
    QApplication::processEvents();
    const QImage gespielt = test::brettbild(f);

    // A fixed given is the board's bold digit as before; the player's 7 is thinner and
    // coloured.
    EXPECT_EQ(test::zelleAusBild(f, gespielt, 0, 0), test::zelleAusBild(f, vorher, 0, 0));
    const QImage spieler = test::zelleAusBild(f, gespielt, 2, 0);
    const int duenn = test::zaehleTinte(spieler);
    const int fett = test::zaehleTinte(test::zelleAusBild(f, vorher, 2, 0));
    EXPECT_LT(duenn, fett * 85 / 100) << duenn << " against " << fett;
    int farbig = 0;
    for (int y = 0; y < spieler.height(); ++y) {
      for (int x = 0; x < spieler.width(); ++x) {
        farbig += spieler.pixelColor(x, y) == QColor(0x7A, 0x1F, 0xA2) ? 1 : 0;
      }
    }
    EXPECT_GT(farbig, duenn / 4);

    const QImage ganzeZiffer = test::zelleAusBild(f, vorher, 0, 0);
    const int zifferhoehe =
        test::tintenrahmen(ganzeZiffer, ganzeZiffer.rect(), test::grundfarbe(ganzeZiffer)).height();
    for (const Notiz& n : notizen) {
      SCOPED_TRACE(n.ziffern);
      const QImage zelle = test::zelleAusBild(f, gespielt, n.c, n.r);
      const QColor grund = test::grundfarbe(zelle);
      const auto felder = test::notizfelder(zelle);
      const std::string ziffern = n.ziffern;
      for (int d = 1; d <= 9; ++d) {
        const QRect feld = felder[static_cast<std::size_t>(d - 1)];
        const QRect tinte = test::tintenrahmen(zelle, feld, grund);
        if (ziffern.find(static_cast<char>('0' + d)) == std::string::npos) {
          EXPECT_TRUE(tinte.isEmpty()) << d;
          continue;
        }
        // Readable: at least 7 pixels high, however small the window; small: within its
        // ninth of the cell and well under the height of a digit of the board.
        EXPECT_GE(tinte.height(), 7) << d;
        EXPECT_LE(tinte.height(), zifferhoehe / 2) << d;
        EXPECT_TRUE(feld.contains(tinte)) << d;
        // Dark enough against the cell's face, the blue mark of the current cell included.
        QColor dunkelste = grund;
        for (int y = tinte.top(); y <= tinte.bottom(); ++y) {
          for (int x = tinte.left(); x <= tinte.right(); ++x) {
            if (zelle.pixelColor(x, y).lightness() < dunkelste.lightness()) {
              dunkelste = zelle.pixelColor(x, y);
            }
          }
        }
        EXPECT_GE(test::kontrast(dunkelste, grund), 4.5)
            << d << " " << dunkelste.name().toStdString() << " on " << grund.name().toStdString();
      }
    }

    // Without the styles the board is drawn exactly as before: every changed cell was
    // repainted.
    stil.leere();
    f.bruecke.spiegle();
    QApplication::processEvents();
    EXPECT_EQ(test::brettbild(f), vorher);
    // A picture of the played board for the documentation, on request.
    if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER")) {
      spiele();
      f.bruecke.spiegle();
      QApplication::processEvents();
      f.haupt()->grab().save(QString::fromUtf8(ordner) + "/spielen-" + nenne(g) + ".png");
    }
  }
}

// A counter of 12 digits is whole on screen at the smallest and the maximised window, in
// a size that reads, apart from every other control; and it stays readable while a long
// run disables the window. A counter whose number fits looks as it always did.
TEST(QtFenstermanager, ZwoelfstelligeZaehlerGanzUndLesbar) {
  for (const Fenstergroesse g : {Fenstergroesse::Kleinste, Fenstergroesse::Maximiert}) {
    SCOPED_TRACE(nenne(g));
    QtFenster f;
    warteBisRuhig(f);
    stelleEin(f, g);
    TForm1& F = f.p.Form1;
    TPanel* zaehler[] = {&F.Panel1, &F.Panel10, &F.Panel11, &F.Panel12};
    for (TPanel* p : zaehler) p->Caption = "123456789012";
    f.bruecke.spiegle();
    QApplication::processEvents();
    for (const TPanel* p : zaehler) {
      SCOPED_TRACE(p->Name);
      const auto* l = static_cast<const QLabel*>(f.w(*p));
      EXPECT_EQ(l->text(), "123456789012");
      EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width());
      EXPECT_GE(l->font().pixelSize(), 9);
      EXPECT_TRUE(f.haupt()->rect().contains(l->geometry()));
      for (const TControl* c : F.Controls) {
        if (c == p || !f.w(*c)->isVisible()) continue;
        EXPECT_FALSE(f.w(*c)->geometry().intersects(l->geometry())) << c->Name;
      }
    }
    // As a long run leaves the window: every control disabled but "Stopp".
    for (TControl* c : F.Controls) c->Enabled = c == &F.Button4;
    f.bruecke.spiegle();
    QApplication::processEvents();
    for (const TPanel* p : zaehler) {
      SCOPED_TRACE(p->Name);
      auto* l = static_cast<QLabel*>(f.w(*p));
      EXPECT_FALSE(l->isEnabled());
      const QImage bild = l->grab().toImage();
      const QColor grund = bild.pixelColor(bild.width() / 2, 2);
      QColor dunkelste = grund;
      for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
          if (bild.pixelColor(x, y).lightness() < dunkelste.lightness()) {
            dunkelste = bild.pixelColor(x, y);
          }
        }
      }
      EXPECT_GE(test::kontrast(dunkelste, grund), 7.0) << dunkelste.name().toStdString();
    }
    for (TControl* c : F.Controls) c->Enabled = true;
    for (TPanel* p : zaehler) p->Caption = "0";
    f.bruecke.spiegle();
    EXPECT_EQ(f.w(F.Panel12)->geometry(), QRect(160, 352, 49, 25));
    EXPECT_EQ(f.w(F.Panel1)->geometry(), QRect(88, 320, 33, 25));
    EXPECT_EQ(static_cast<QLabel*>(f.w(F.Panel12))->font().pixelSize(), 16);
  }
}

// ---- any font: the labels stay whole and leave the board its clicks ----

namespace {

// The lines a text takes, wrapped at `breite` as a label wraps it.
int zaehleZeilen(const QFont& schrift, const QString& text, int breite) {
  QTextLayout satz(text, schrift);
  satz.beginLayout();
  int zeilen = 0;
  for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
    zeile.setLineWidth(breite);
    ++zeilen;
  }
  satz.endLayout();
  return zeilen;
}

// Clicks the left mouse button at a point of a widget, through the X server as the user's
// mouse does: the click goes to whatever lies on top there.
void klickeUeberX(const QWidget* w, QPoint punkt) {
  const QPoint p = w->mapToGlobal(punkt);
  ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", QString::number(p.x()),
                                          QString::number(p.y()), "click", "1"}),
            0);
}

}  // namespace

// Whatever faces the system gives the window's fonts (the test runs a second time with
// fontconfig hiding the Liberation fonts): every label's text is whole, inside the label
// and apart from every other control; labels lie below the board and let the mouse
// through, so every pixel of the board's cells is the board's; and a click on every cell
// of the first column selects that cell, at the smallest, the start and the maximised
// size.
TEST(QtFenstermanager, BeschriftungenGanzUndJedeZelleNimmtIhrenKlick) {
  const bool ohneLiberation = std::getenv("KNOBELFIX_OHNE_LIBERATION") != nullptr;
  for (const Fenstergroesse g :
       {Fenstergroesse::Kleinste, Fenstergroesse::Start, Fenstergroesse::Maximiert}) {
    SCOPED_TRACE(nenne(g));
    QtFenster f;
    warteBisRuhig(f);
    stelleEin(f, g);
    TForm1& F = f.p.Form1;
    const QObjectList& stapel = f.haupt()->children();
    const qsizetype brettPlatz = stapel.indexOf(f.brett());

    int gezeigt = 0;
    for (const TControl* c : F.Controls) {
      const auto* b = dynamic_cast<const TLabel*>(c);
      if (b == nullptr || !b->Visible) continue;
      SCOPED_TRACE(b->Name);
      ++gezeigt;
      const auto* l = static_cast<const QLabel*>(f.w(*b));
      const QString text = l->text();
      EXPECT_EQ(text.toStdString(), b->Caption);
      if (ohneLiberation) {
        EXPECT_FALSE(QFontInfo(l->font()).family().startsWith("Liberation"))
            << QFontInfo(l->font()).family().toStdString();
      }
      const QFontMetrics m(l->font());
      EXPECT_GE(l->font().pixelSize(), 9);
      // The text inside the label: on one line, or wrapped with every word inside its width
      // and every line inside its height.
      QRect textrahmen;
      if (l->wordWrap()) {
        for (const QString& wort : text.split(' ', Qt::SkipEmptyParts)) {
          EXPECT_LE(m.horizontalAdvance(wort), l->width()) << wort.toStdString();
        }
        EXPECT_LE(zaehleZeilen(l->font(), text, l->width()) * m.lineSpacing(), l->height());
        textrahmen = l->geometry();
      } else {
        EXPECT_LE(m.horizontalAdvance(text), l->contentsRect().width());
        textrahmen = QRect(l->pos(), QSize(m.horizontalAdvance(text), m.height()));
      }
      // ... inside the window and apart from every other control, but where the label was
      // laid out overlapping it.
      EXPECT_TRUE(f.haupt()->rect().contains(textrahmen));
      const QRect angelegt(b->Left, b->Top, b->Width, b->Height);
      for (const QObject* o : stapel) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w == nullptr || w == l || !w->isVisible() || w->isWindow()) continue;
        if (textrahmen.intersects(w->geometry())) {
          EXPECT_TRUE(angelegt.intersects(w->geometry())) << w->objectName().toStdString();
        }
      }
      // Below the board, and no target for the mouse.
      EXPECT_LT(stapel.indexOf(l), brettPlatz);
      EXPECT_TRUE(l->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
    EXPECT_GE(gezeigt, 10);

    // Every third pixel of the board's cells belongs to the board, the block lines drawn
    // over them included.
    const QWidget* zellen = f.brett()->viewport();
    const QRect flaeche(zellen->mapTo(f.haupt(), QPoint(0, 0)), zellen->size());
    int fremd = 0;
    for (int y = flaeche.top(); y <= flaeche.bottom(); y += 3) {
      for (int x = flaeche.left(); x <= flaeche.right(); x += 3) {
        if (f.haupt()->childAt(x, y) != zellen) ++fremd;
      }
    }
    EXPECT_EQ(fremd, 0);

    // A click at the centre and at the top left corner of every cell of the first column,
    // each time with the opposite corner of the board selected before.
    for (int r = 0; r < 9; ++r) {
      const QRect zelle = f.brett()->visualRect(f.brett()->model()->index(r, 0));
      for (const QPoint punkt : {zelle.center(), zelle.topLeft() + QPoint(2, 2)}) {
        SCOPED_TRACE("Zeile " + std::to_string(r + 1) + " bei " + std::to_string(punkt.x()) + "," +
                     std::to_string(punkt.y()));
        F.StringGrid1.SelectCell(8, 8);
        f.bruecke.spiegle();
        klickeUeberX(zellen, punkt);
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return F.StringGrid1.Col() == 0 && F.StringGrid1.Row() == r; }, 3000))
            << "selected: column " << F.StringGrid1.Col() + 1 << ", row "
            << F.StringGrid1.Row() + 1;
      }
    }
    // A picture of the window for the documentation, on request.
    if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER")) {
      f.haupt()->grab().save(QString::fromUtf8(ordner) + "/schrift-" +
                             (ohneLiberation ? "ohne-Liberation-" : "") + nenne(g) + ".png");
    }
  }
}

// A hint that names a chain draws it over the board: its candidates as small digits on
// discs at their places, its links as lines, the candidate it removes crossed out in red;
// the next change of the board takes the drawing away, and a board without a chain looks
// as it did.
TEST(QtFenstermanager, KetteAufDemBrett) {
  // The chain state of the published diabolical set that the rater's tests use; its hint
  // explains a Kette that removes the 2 of row 5, column 6.
  const std::string raetsel =
      "3..6....5.2975.36.6...93.4..37..6.54..6.3.7..28..476...6.31.5...9.46512.51..794.6";
  for (const bool maximiert : {false, true}) {
    SCOPED_TRACE(maximiert);
    QtFenster f;
    warteBisRuhig(f);
    if (maximiert) {
      maximiere(f.haupt());
      warteBisRuhig(f);
    }
    TForm1& F = f.p.Form1;
    kf::test::eintippen(f.p, raetsel);
    F.StringGrid1.SelectCell(8, 8);
    f.bruecke.spiegle();
    QApplication::processEvents();
    const QImage ohne = test::brettbild(f);

    Meldungsfaenger m;
    F.brettmenue.Click(F.punkt(Brettbefehl::Tipp));
    ASSERT_EQ(m.meldungen.size(), 1U);
    ASSERT_FALSE(F.sitzung().liesMarkierung().kette.empty());
    f.bruecke.spiegle();
    QApplication::processEvents();
    const QImage mit = test::brettbild(f);
    auto zaehle = [&](const QImage& zelle, const QColor& farbe) {
      int n = 0;
      for (int y = 0; y < zelle.height(); ++y) {
        for (int x = 0; x < zelle.width(); ++x) {
          const QColor p = zelle.pixelColor(x, y);
          n += std::abs(p.red() - farbe.red()) + std::abs(p.green() - farbe.green()) +
                           std::abs(p.blue() - farbe.blue()) <
                       40
                   ? 1
                   : 0;
        }
      }
      return n;
    };
    const QColor blau(0x1A, 0x3F, 0x9E);
    const QColor rot(0xC6, 0x28, 0x28);
    // Every candidate of the chain stands in its cell, in the chain's blue (a disc and its
    // digit, a few pixels at the smallest size).
    for (const Kettenglied& g : F.sitzung().liesMarkierung().kette) {
      EXPECT_GT(zaehle(test::zelleAusBild(f, mit, liesSpalte(g.zelle), liesZeile(g.zelle)), blau),
                4)
          << kf::benenneZelle(g.zelle, kf::deutsch());
    }
    // The removed candidate is crossed out in red, and no red is drawn without the chain.
    const Streichung& weg = F.sitzung().liesMarkierung().streichungen.front();
    EXPECT_GT(zaehle(test::zelleAusBild(f, mit, liesSpalte(weg.zelle), liesZeile(weg.zelle)), rot),
              5);
    EXPECT_EQ(zaehle(ohne, rot), 0);
    EXPECT_EQ(zaehle(ohne, blau), 0);
    if (const char* ordner = std::getenv("KNOBELFIX_TESTBILDER")) {
      f.haupt()->grab().save(QString::fromUtf8(ordner) + "/kette-" +
                             (maximiert ? "Maximiert" : "Start") + ".png");
    }

    // The next change of the board (a digit typed into an empty cell) ends the drawing.
    F.StringGrid1.SelectCell(1, 0);
    F.StringGrid1.KeyPress('4');
    f.bruecke.spiegle();
    QApplication::processEvents();
    const QImage danach = test::brettbild(f);
    EXPECT_EQ(zaehle(danach, rot), 0);
    EXPECT_EQ(zaehle(danach, blau), 0);
  }
}
