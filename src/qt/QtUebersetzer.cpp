// Qt's translators for the program and for Qt's own dialogs.
#include "qt/QtUebersetzer.h"

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <utility>

#include "qt/QtBruecke.h"

namespace kf {

// Looks up the program's texts along one of three paths: German goes to the base class, a
// translation loaded by lade is asked directly, and otherwise the application's installed
// translators answer. The language is fixed at construction and picks the path. Both factories
// give a German object when their translation cannot be loaded, so neither returns null.
QtUebersetzer::QtUebersetzer(std::string sprache) : sprache_(std::move(sprache)) {}
QtUebersetzer::~QtUebersetzer() = default;

std::unique_ptr<QtUebersetzer> QtUebersetzer::lade(std::string_view sprache) {
  auto eigene = std::make_unique<QTranslator>();
  // German is tested first, so no resource is looked up for it; "en" asks for :/i18n/knobelfix_en.
  if (sprache == "de" ||
      !eigene->load(QStringLiteral(":/i18n/knobelfix_") +
                    QString::fromUtf8(sprache.data(), static_cast<qsizetype>(sprache.size())))) {
    return std::unique_ptr<QtUebersetzer>(new QtUebersetzer("de"));
  }
  std::unique_ptr<QtUebersetzer> u(new QtUebersetzer(std::string(sprache)));
  u->eigene_ = std::move(eigene);
  return u;
}

std::unique_ptr<QtUebersetzer> QtUebersetzer::installiere(const QLocale& sprache) {
  // The translator lives as long as the application.
  auto* programm = new QTranslator(QCoreApplication::instance());
  if (programm->load(sprache, QStringLiteral("knobelfix"), QStringLiteral("_"),
                     QStringLiteral(":/i18n")) &&
      QCoreApplication::installTranslator(programm)) {
    // Qt's own texts are English as written.
    return std::unique_ptr<QtUebersetzer>(
        new QtUebersetzer(programm->language().left(2).toStdString()));
  }
  // Also reached when loading worked but installing failed; undeleted, the translator would stay a
  // child of the application until its end.
  delete programm;
  QtBruecke::installiereQtUebersetzung();
  return std::unique_ptr<QtUebersetzer>(new QtUebersetzer("de"));
}

std::string QtUebersetzer::uebersetze(const char* kontext, const char* quelle,
                                      const char* unterscheidung, int anzahl) const {
  if (sprache_ == "de") return Uebersetzer::uebersetze(kontext, quelle, unterscheidung, anzahl);
  QString text;
  if (eigene_) {
    text = eigene_->translate(kontext, quelle, unterscheidung, anzahl);
    if (text.isEmpty()) text = QString::fromUtf8(quelle);
    // QTranslator::translate leaves %n in place, unlike QCoreApplication::translate below, so 3 is
    // put in here; the default -1 means no number.
    if (anzahl >= 0) text.replace(QStringLiteral("%n"), QString::number(anzahl));
  } else {
    text = QCoreApplication::translate(kontext, quelle, unterscheidung, anzahl);
  }
  // A text with a number that has no translation still holds both German forms.
  if (anzahl >= 0 && text.contains(QLatin1Char('|')) &&
      QString::fromUtf8(quelle).contains(QLatin1Char('|'))) {
    // Passes on the source, since %n may already be replaced in text.
    return Uebersetzer::uebersetze(kontext, quelle, unterscheidung, anzahl);
  }
  return text.toStdString();
}

}  // namespace kf
