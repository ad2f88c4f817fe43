// The player's manual in a window of its own: docs/handbuch.md, built into the program,
// beside the main window and not modal, so that the board can be played while it is
// read. Its table of contents leads to its sections; its links to the other documents it
// names open those, built in as well; Esc closes the window.
#pragma once

#include <QRect>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

namespace kf::qtansicht {

class Anleitungsfenster final : public QTextBrowser {
 public:
  Anleitungsfenster();

  // The manual's first page.
  static const QUrl anfang;

  // Shows the window beside `haupt` (the main window with its frame) in `flaeche`, the
  // free area of its screen; one that is open already comes to the front where it is.
  void zeige(const QRect& haupt, const QMargins& rahmen, const QRect& flaeche);

 protected:
  // A picture wider than the page is shown as wide as the page.
  QVariant loadResource(int type, const QUrl& name) override;
  // A page of the manual, or a section of it: a link of a mere "#section" keeps the page
  // a page of Markdown (Qt alone takes it for text of no kind it knows) and leads to the
  // section's heading.
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  // Each heading becomes the anchor its links name: "Das Menü des Spielfelds" is
  // "#das-menü-des-spielfelds".
  void setzeAnker();
};

}  // namespace kf::qtansicht
