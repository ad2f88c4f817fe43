// The player's manual in a window of its own.
#include "qt/Anleitungsfenster.h"

#include <QImage>
#include <QKeySequence>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "qt/Fensterplatz.h"
#include "ui/Programmangaben.h"

namespace kf::qtansicht {

namespace {

// Wide enough for a picture of the main window at three quarters of its size, and for a
// line of some 80 characters.
constexpr QSize wunschgroesse(620, 720);
// Narrower, the manual's lines get too short to read.
constexpr int schmalste = 420;

// A heading's anchor as the manual's links write it: small letters, each blank a '-',
// every other sign but '-' left out.
QString bildeAnker(const QString& ueberschrift) {
  QString anker;
  for (const QChar zeichen : ueberschrift.trimmed().toLower()) {
    if (zeichen.isLetterOrNumber() || zeichen == u'-' || zeichen == u'_') {
      anker += zeichen;
    } else if (zeichen.isSpace()) {
      anker += u'-';
    }
  }
  return anker;
}

}  // namespace

const QUrl Anleitungsfenster::anfang(QStringLiteral("qrc:/handbuch/handbuch.md"));

Anleitungsfenster::Anleitungsfenster() {
  setObjectName(QStringLiteral("Anleitungsfenster"));
  setWindowTitle(
      QStringLiteral("Handbuch – ") +
      QString::fromUtf8(programmname.data(), static_cast<qsizetype>(programmname.size())));
  setWindowFlag(Qt::Window);
  setAttribute(Qt::WA_DeleteOnClose, false);
  setOpenExternalLinks(true);
  resize(wunschgroesse);
  // Back and forward through the pages go past doSetSource.
  connect(this, &QTextBrowser::sourceChanged, this, [this] { setzeAnker(); });
  auto* schliessen = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(schliessen, &QShortcut::activated, this, &QWidget::close);
  setSource(anfang);
}

void Anleitungsfenster::setzeAnker() {
  QTextCursor cursor(document());
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    if (block.blockFormat().headingLevel() <= 0) continue;
    cursor.setPosition(block.position());
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat anker;
    anker.setAnchor(true);
    anker.setAnchorNames({bildeAnker(block.text())});
    cursor.mergeCharFormat(anker);
  }
  document()->setModified(false);
}

QVariant Anleitungsfenster::loadResource(int type, const QUrl& name) {
  QVariant inhalt = QTextBrowser::loadResource(type, name);
  if (type != QTextDocument::ImageResource) return inhalt;
  QImage bild;
  if (inhalt.typeId() == QMetaType::QByteArray) {
    bild.loadFromData(inhalt.toByteArray());
  } else if (inhalt.canConvert<QImage>()) {
    bild = inhalt.value<QImage>();
  }
  const int seite = viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) -
                    verticalScrollBar()->sizeHint().width();
  if (bild.isNull() || seite <= 0 || bild.width() <= seite) return inhalt;
  return bild.scaledToWidth(seite, Qt::SmoothTransformation);
}

void Anleitungsfenster::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  if (type == QTextDocument::UnknownResource &&
      source().resolved(name).path().endsWith(QLatin1String(".md"))) {
    type = QTextDocument::MarkdownResource;
  }
  QTextBrowser::doSetSource(name, type);
  // Qt reads the page anew also for a link within it, and looks for the section before
  // the page has its anchors.
  setzeAnker();
  if (name.hasFragment()) scrollToAnchor(name.fragment());
}

void Anleitungsfenster::zeige(const QRect& haupt, const QMargins& rahmen, const QRect& flaeche) {
  if (isVisible() && !isMinimized()) {
    raise();
    activateWindow();
    return;
  }
  const QSize groesse = wunschgroesse.grownBy(rahmen);
  const QRect platz = fensterplatz::stelleDaneben(
      haupt, QSize(groesse.width(), std::max(groesse.height(), haupt.height())), flaeche,
      schmalste + rahmen.left() + rahmen.right());
  // The window manager puts the frame where move() asks for it.
  move(platz.topLeft());
  resize(platz.size().shrunkBy(rahmen));
  if (isMinimized()) {
    showNormal();
  } else {
    show();
  }
  raise();
  activateWindow();
}

}  // namespace kf::qtansicht
