#include "qt/Bridge.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include "qt/Views.h"

namespace kf {

namespace {

// The message box of the program: centred on the screen once it has its final size.
class Meldung final : public QMessageBox {
 public:
  Meldung(const QString& title, const QString& text)
      : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok) {
    setTextFormat(Qt::PlainText);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (const QScreen* s = screen()) {
      QRect r = frameGeometry();
      r.moveCenter(s->availableGeometry().center());
      move(r.topLeft());
    }
  }
};

}  // namespace

QtBridge::QtBridge(TApplication& application, TForm& mainForm) : application_(application) {
  forms_.push_back(std::make_unique<qtview::FormWindow>(mainForm, *this, true));
  application_.OnMessage = [this](const std::string& text) { showMessage(text); };
  application_.OnProcessMessages = [this] { processMessages(); };
}

QtBridge::~QtBridge() {
  application_.OnMessage = nullptr;
  application_.OnProcessMessages = nullptr;
  timers_.clear();
  forms_.clear();
}

void QtBridge::addForm(TForm& form) {
  forms_.push_back(std::make_unique<qtview::FormWindow>(form, *this, false));
}

void QtBridge::addTimer(TTimer& timer) {
  timers_.push_back(std::make_unique<qtview::TimerView>(timer, *this));
}

void QtBridge::show() {
  forms_.front()->form().Show();
  sync();
  forms_.front()->focusFirst();
}

void QtBridge::sync() {
  // A sync can cause a resize event whose handling syncs again; the outer sync goes on
  // and sees the new state.
  if (syncing_) return;
  syncing_ = true;
  for (auto& f : forms_) f->sync();
  for (auto& t : timers_) t->sync();
  syncing_ = false;
}

QWidget* QtBridge::window(const TForm& form) const {
  for (const auto& f : forms_) {
    if (&f->form() == &form) return f.get();
  }
  return nullptr;
}

QWidget* QtBridge::widget(const TControl& control) const {
  for (const auto& f : forms_) {
    for (const auto& v : f->views()) {
      if (&v->control() == &control) return v->widget();
    }
  }
  return nullptr;
}

QTimer* QtBridge::timer(const TTimer& timer) const {
  for (const auto& t : timers_) {
    if (&t->control() == &timer) return t->timer();
  }
  return nullptr;
}

// The message box is modal; the timers go on ticking in its own event loop.
void QtBridge::showMessage(const std::string& text) {
  if (application_.Terminated) return;
  sync();
  Meldung box(QString::fromStdString(application_.Title), QString::fromStdString(text));
  box.exec();
}

// A long computation lets the window system in: the screen shows the state so far and
// the user may press "Stopp" or close the window.
void QtBridge::processMessages() {
  sync();
  QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void QtBridge::mainWindowClosed() {
  application_.Terminated = true;
  for (auto& f : forms_) f->form().Hide();
  sync();
  // Ends the event loop of the program (and any loop nested in it). Without a running
  // loop there is nothing to end, and an exit request would only make every later loop
  // return at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void QtBridge::installFontSubstitutions() {
  // "Times New Roman" comes through fontconfig (Liberation Serif has its metrics); the
  // old bitmap face "MS Sans Serif" has no such twin, so a plain sans face stands in.
  QFont::insertSubstitutions("MS Sans Serif", {"Liberation Sans", "DejaVu Sans"});
  QFont::insertSubstitutions("Times New Roman", {"Liberation Serif", "DejaVu Serif"});
}

QIcon QtBridge::programIcon() {
  QIcon icon;
  for (const int n : {16, 32, 48, 64, 128}) {
    QPixmap pm(n, n);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double z = n / 48.0;
    p.fillRect(QRectF(2 * z, 2 * z, 44 * z, 44 * z), Qt::white);
    p.setPen(QPen(Qt::red, std::max(1.0, 2 * z)));
    for (const int k : {1, 2}) {
      const double x = 2 * z + k * 44 * z / 3;
      p.drawLine(QPointF(x, 2 * z), QPointF(x, 46 * z));
      p.drawLine(QPointF(2 * z, x), QPointF(46 * z, x));
    }
    p.setPen(QPen(Qt::black, std::max(1.0, 3 * z)));
    p.drawRect(QRectF(2 * z, 2 * z, 44 * z, 44 * z));
    if (n >= 32) {
      QFont f("Times New Roman");
      f.setBold(true);
      f.setPixelSize(std::max(1, static_cast<int>(12 * z)));
      p.setFont(f);
      const char* ziffern[3][3] = {{"5", "", "3"}, {"", "7", ""}, {"1", "", "9"}};
      for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
          p.drawText(QRectF(2 * z + c * 44 * z / 3, 2 * z + r * 44 * z / 3, 44 * z / 3, 44 * z / 3),
                     Qt::AlignCenter, QString::fromLatin1(ziffern[r][c]));
        }
      }
    }
    p.end();
    icon.addPixmap(pm);
  }
  return icon;
}

}  // namespace kf
