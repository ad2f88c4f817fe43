// The main window under a window manager (openbox): where it starts, maximising and
// restoring, sizes that the window manager sets, and message boxes that stay on screen.
// The window manager is driven as a user drives it, through its own requests (wmctrl).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QHeaderView>
#include <QProcess>
#include <QScreen>
#include <QWindow>

#include "QtFenster.h"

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
