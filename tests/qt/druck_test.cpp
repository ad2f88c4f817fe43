// Printing the puzzle: the sheet written by Qt's PDF writer and read back with pdftotext
// (the line of 81 characters, every given in its cell, the level); a file that cannot be
// written; the file dialog and the print dialog reached from the board's menu.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "QtFenster.h"
#include "hilfen/Puzzles.h"
#include "qt/Blattmaler.h"
#include "qt/Druckansicht.h"

using namespace kf;
using kf::test::Meldungsfaenger;
using kf::test::QtFenster;

namespace {

const std::string& Raetsel = kf::test::top95Erstes;

struct Wort {
  QRectF rahmen;
  QString text;
};

// The words of a PDF with their boxes in points from the page's top left corner, as
// pdftotext gives them.
std::vector<Wort> liesWoerter(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  EXPECT_TRUE(p.waitForFinished(20000));
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  // <word xMin="..." yMin="..." xMax="..." yMax="...">TEXT</word>
  static const QRegularExpression wortMuster(
      "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"
      "([^<]*)</word>");
  std::vector<Wort> woerter;
  for (auto it = wortMuster.globalMatch(html); it.hasNext();) {
    const auto m = it.next();
    const QPointF a(m.captured(1).toDouble(), m.captured(2).toDouble());
    const QPointF b(m.captured(3).toDouble(), m.captured(4).toDouble());
    woerter.push_back({QRectF(a, b), m.captured(5)});
  }
  return woerter;
}

// The text of a PDF as pdftotext reads it.
QString liesText(const QString& pdf) {
  QProcess p;
  p.start("pdftotext", {pdf, "-"});
  EXPECT_TRUE(p.waitForFinished(20000));
  return QString::fromUtf8(p.readAllStandardOutput());
}

// Where the sheet's grid stands on the page, in points.
QRectF gitterInPunkten() {
  const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
  return qtansicht::Blattmaler::berechneGitter(a4.paintRect(QPageLayout::Point), 72.0 / 25.4);
}

// Checks that the PDF shows the puzzle: the line of 81 characters, and in the grid every
// given in its own cell and nothing else.
void pruefeBlatt(const QString& pdf, const std::string& raetsel) {
  const std::vector<Wort> woerter = liesWoerter(pdf);
  const QRectF gitter = gitterInPunkten();
  const double zelle = gitter.width() / 9;
  bool zeileGefunden = false;
  std::string imGitter(81, '.');
  for (const Wort& w : woerter) {
    if (w.text == QString::fromStdString(raetsel)) {
      zeileGefunden = true;
      EXPECT_GT(w.rahmen.top(), gitter.bottom());
      continue;
    }
    if (!gitter.contains(w.rahmen.center())) continue;
    const int c = static_cast<int>((w.rahmen.center().x() - gitter.left()) / zelle);
    const int r = static_cast<int>((w.rahmen.center().y() - gitter.top()) / zelle);
    ASSERT_EQ(w.text.size(), 1) << w.text.toStdString() << " at " << w.rahmen.x() << ","
                                << w.rahmen.y() << " in the grid at " << gitter.x() << ","
                                << gitter.y() << " " << gitter.width();
    auto& platz = imGitter[static_cast<std::size_t>(r * 9 + c)];
    EXPECT_EQ(platz, '.') << "two words in cell " << c << "," << r;
    platz = w.text.toLatin1().at(0);
  }
  EXPECT_TRUE(zeileGefunden) << liesText(pdf).toStdString();
  EXPECT_EQ(imGitter, raetsel);
}

}  // namespace

TEST(QtDruck, PdfZeigtZeileJedeGegebeneUndDieSchwierigkeit) {
  const std::vector<std::string> raetsel = {
      Raetsel,
      std::string(81, '.'),
      kf::test::musterloesung,
  };
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  for (const std::string& r : raetsel) {
    SCOPED_TRACE(r);
    Programm p;
    test::eintippen(p, r);
    Druckblatt blatt = p.Form1.bildeRaetselblatt();
    blatt.angabe = "Schwierigkeit: mittel";
    const QString pfad = ordner.filePath("blatt.pdf");
    ASSERT_TRUE(qtansicht::Druckansicht::schreibePdf(blatt, pfad));
    pruefeBlatt(pfad, r);
    const QString text = liesText(pfad);
    EXPECT_TRUE(text.contains("Sudoku Knobelfix"));
    EXPECT_TRUE(text.contains("Schwierigkeit: mittel"));
    // One page.
    EXPECT_EQ(text.count('\f'), 1);
  }
}

// A puzzle of "eindeutiges Sudoku" prints its number beside its level, and a number
// alone where the level is unknown.
TEST(QtDruck, PdfNenntDieRaetselnummer) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  Programm p;
  p.Form1.brettmenue.Click(p.Form1.punkt(Brettbefehl::Eindeutig));
  Druckblatt blatt = p.Form1.bildeRaetselblatt();
  ASSERT_EQ(blatt.nummer, "Rätsel Nr. 20");
  ASSERT_FALSE(blatt.angabe.empty());
  const QString pfad = ordner.filePath("nummer.pdf");
  ASSERT_TRUE(qtansicht::Druckansicht::schreibePdf(blatt, pfad));
  EXPECT_TRUE(liesText(pfad).contains(QString::fromStdString(blatt.angabe + " – Rätsel Nr. 20")))
      << liesText(pfad).toStdString();
  blatt.angabe.clear();
  ASSERT_TRUE(qtansicht::Druckansicht::schreibePdf(blatt, pfad));
  EXPECT_TRUE(liesText(pfad).contains("Rätsel Nr. 20"));
  EXPECT_FALSE(liesText(pfad).contains("–"));
}

// The file chosen in the file dialog gets the sheet; a name without ending gets ".pdf".
TEST(QtDruck, DateidialogSchreibtDieGewaehlteDatei) {
  QtFenster f;
  test::eintippen(f.p, Raetsel);
  f.bruecke.spiegle();
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  QString titel;
  QTimer waehler;
  waehler.setInterval(5);
  QObject::connect(&waehler, &QTimer::timeout, &waehler, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    waehler.stop();
    titel = dialog->windowTitle();
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    dialog->setDirectory(ordner.path());
    dialog->selectFile("mein Blatt");
    static_cast<QDialog*>(dialog)->accept();
  });
  waehler.start();
  f.p.Form1.brettmenue.Click(f.p.Form1.punkt(Brettbefehl::Pdf));
  EXPECT_EQ(titel, "Als PDF speichern");
  const QString pfad = ordner.filePath("mein Blatt.pdf");
  ASSERT_TRUE(QFileInfo::exists(pfad)) << QDir(ordner.path()).entryList().join(' ').toStdString();
  pruefeBlatt(pfad, Raetsel);
}

// A file that cannot be written: a message that names it, and nothing else changes, not
// the board and not what stands at that name.
TEST(QtDruck, UnschreibbareDateiMeldetIhrenNamen) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  QFile datei(ordner.filePath("notiz.txt"));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write("bleibt");
  datei.close();
  ASSERT_TRUE(QDir(ordner.path()).mkdir("Ordner.pdf"));
  struct Fall {
    const char* name;
    QString pfad;
  };
  const Fall faelle[] = {
      {"Ordner fehlt", ordner.filePath("fehlt/Sudoku.pdf")},
      {"unter einer Datei", ordner.filePath("notiz.txt/Sudoku.pdf")},
      {"ein Ordner", ordner.filePath("Ordner.pdf")},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    QtFenster f;
    Meldungsfaenger m;
    test::eintippen(f.p, Raetsel);
    f.bruecke.spiegle();
    // The user's choice in the file dialog.
    f.p.Application.druckdienst.beimWaehlenDerPdfDatei = [&](const std::string&) {
      return std::optional<std::string>(fall.pfad.toStdString());
    };
    f.p.Form1.brettmenue.Click(f.p.Form1.punkt(Brettbefehl::Pdf));
    ASSERT_EQ(m.meldungen.size(), 1U);
    EXPECT_EQ(m.meldungen[0].text,
              QString("Die Datei „%1“ kann nicht geschrieben werden.").arg(fall.pfad));
    EXPECT_EQ(f.brettText(), Raetsel);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList({"notiz.txt", "Ordner.pdf"}));
    EXPECT_TRUE(QFileInfo(ordner.filePath("Ordner.pdf")).isDir());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "bleibt");
    datei.close();
  }
}

// "Drucken…" opens Qt's print dialog over the window. Cancelled, it prints nothing and
// says nothing; accepted with output to a file, the file holds the sheet.
TEST(QtDruck, DruckdialogAbbrechenOderInDateiDrucken) {
  QTemporaryDir ordner;
  ASSERT_TRUE(ordner.isValid());
  const QString pfad = ordner.filePath("gedruckt.pdf");
  for (const bool drucken : {false, true}) {
    SCOPED_TRACE(drucken);
    QtFenster f;
    Meldungsfaenger m;
    test::eintippen(f.p, Raetsel);
    f.bruecke.spiegle();
    QString titel;
    QWidget* eltern = nullptr;
    QTimer waehler;
    waehler.setInterval(5);
    QObject::connect(&waehler, &QTimer::timeout, &waehler, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      waehler.stop();
      titel = dialog->windowTitle();
      eltern = dialog->parentWidget();
      if (!drucken) {
        dialog->reject();
        return;
      }
      // Qt's own dialog: its printer list offers printing to a PDF file, whose name stands
      // in the field beside it.
      auto* drucker = dialog->findChild<QComboBox*>("printers");
      auto* name = dialog->findChild<QLineEdit*>("filename");
      ASSERT_NE(drucker, nullptr);
      ASSERT_NE(name, nullptr);
      drucker->setCurrentIndex(drucker->count() - 1);
      name->setText(pfad);
      dialog->accept();
    });
    waehler.start();
    QTest::keyClick(f.brett(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(titel, "Drucken");
    EXPECT_EQ(eltern, f.haupt());
    EXPECT_TRUE(m.meldungen.empty());
    EXPECT_EQ(f.brettText(), Raetsel);
    EXPECT_EQ(QFileInfo::exists(pfad), drucken);
    if (drucken && QFileInfo::exists(pfad)) pruefeBlatt(pfad, Raetsel);
  }
}

namespace {

// An environment variable set for the length of a test, and given back afterwards.
class Umgebungsvariable {
 public:
  Umgebungsvariable(const char* name, const QByteArray& wert)
      : name_(name), vorher_(qgetenv(name)), gesetzt_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, wert);
  }
  ~Umgebungsvariable() {
    if (gesetzt_) {
      qputenv(name_, vorher_);
    } else {
      qunsetenv(name_);
    }
  }
  Umgebungsvariable(const Umgebungsvariable&) = delete;
  Umgebungsvariable& operator=(const Umgebungsvariable&) = delete;

 private:
  const char* name_;
  QByteArray vorher_;
  bool gesetzt_;
};

}  // namespace

// "Als PDF speichern…" opens its dialog in the user's documents folder (the home folder
// where there is none), later in the folder of the last file written, and never in a
// folder whose write failed; a folder that has gone since gives way to the documents
// folder again.
TEST(QtDruck, DateidialogBeginntImDokumentenordnerOderBeiDerLetztenGeschriebenenDatei) {
  for (const bool mitDokumenten : {true, false}) {
    SCOPED_TRACE(mitDokumenten ? "mit Dokumentenordner" : "ohne Dokumentenordner");
    QTemporaryDir heim;
    QTemporaryDir ablage;
    ASSERT_TRUE(heim.isValid() && ablage.isValid());
    const Umgebungsvariable home("HOME", heim.path().toUtf8());
    // No user-dirs.dirs: the documents folder is ~/Documents.
    const Umgebungsvariable konfiguration("XDG_CONFIG_HOME", heim.filePath("konfig").toUtf8());
    if (mitDokumenten) {
      ASSERT_TRUE(QDir(heim.path()).mkdir("Documents"));
    }
    const QString dokumente = mitDokumenten ? heim.filePath("Documents") : heim.path();
    QFile notiz(ablage.filePath("notiz.txt"));
    ASSERT_TRUE(notiz.open(QIODevice::WriteOnly));
    notiz.close();
    const QString gut = ablage.filePath("gut");
    ASSERT_TRUE(QDir(ablage.path()).mkdir("gut"));

    struct Schritt {
      const char* was;
      QString datei;  // empty: the dialog is cancelled
      bool geschrieben;
      QString startordner;  // where the dialog opens
    };
    const Schritt schritte[] = {
        {"ein Ordner, den es nicht gibt", ablage.filePath("fehlt/Sudoku.pdf"), false, dokumente},
        {"ein guter Ordner", gut + "/eins.pdf", true, dokumente},
        {"unter einer Datei", ablage.filePath("notiz.txt/Sudoku.pdf"), false, gut},
        {"/proc", "/proc/x.pdf", false, gut},
        {"abgebrochen", "", false, gut},
        {"wieder der gute", gut + "/zwei.pdf", true, gut},
    };
    QtFenster f;
    test::eintippen(f.p, Raetsel);
    f.bruecke.spiegle();
    for (const Schritt& s : schritte) {
      SCOPED_TRACE(s.was);
      Meldungsfaenger m;
      QString geoeffnetIn;
      QTimer waehler;
      waehler.setInterval(5);
      QObject::connect(&waehler, &QTimer::timeout, &waehler, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        waehler.stop();
        geoeffnetIn = dialog->directory().absolutePath();
        if (s.datei.isEmpty()) {
          dialog->reject();
          return;
        }
        // Typed into the name field, as a user types a whole path.
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(s.datei);
        static_cast<QDialog*>(dialog)->accept();
      });
      waehler.start();
      f.p.Form1.brettmenue.Click(f.p.Form1.punkt(Brettbefehl::Pdf));
      EXPECT_EQ(geoeffnetIn, s.startordner);
      EXPECT_EQ(QFileInfo::exists(s.datei), s.geschrieben);
      EXPECT_EQ(m.meldungen.size(), !s.datei.isEmpty() && !s.geschrieben ? 1U : 0U);
    }
    // The folder of the last file written is gone: the documents folder again.
    ASSERT_TRUE(QDir(gut).removeRecursively());
    QString geoeffnetIn;
    QTimer waehler;
    waehler.setInterval(5);
    QObject::connect(&waehler, &QTimer::timeout, &waehler, [&] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      waehler.stop();
      geoeffnetIn = dialog->directory().absolutePath();
      dialog->reject();
    });
    waehler.start();
    f.p.Form1.brettmenue.Click(f.p.Form1.punkt(Brettbefehl::Pdf));
    EXPECT_EQ(geoeffnetIn, dokumente);
  }
}

// Qt's own dialogs answer in German: the file dialog's fields and buttons, the question
// before a file is overwritten, the buttons of a dialog.
TEST(QtDruck, QtsEigeneDialogeSprechenDeutsch) {
  QFileDialog dialog(nullptr, "Als PDF speichern");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  auto* namensfeld = dialog.findChild<QLabel*>("fileNameLabel");
  ASSERT_NE(namensfeld, nullptr);
  EXPECT_EQ(namensfeld->text(), "Datei&name:");
  auto* knoepfe = dialog.findChild<QDialogButtonBox*>("buttonBox");
  ASSERT_NE(knoepfe, nullptr);
  EXPECT_EQ(knoepfe->button(QDialogButtonBox::Cancel)->text(), "Abbrechen");
  EXPECT_EQ(knoepfe->button(QDialogButtonBox::Save)->text(), "S&peichern");
  EXPECT_EQ(
      QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?"),
      "Die Datei %1 existiert bereits.\nSoll sie überschrieben werden?");
}
