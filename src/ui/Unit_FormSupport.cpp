#include "ui/Unit_FormSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPoint>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>
#include <limits>
#include <optional>

void SetFormColour(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Window, c);
  w->setPalette(pal);
  w->setAutoFillBackground(true);
}

void HoldWholeText(QLineEdit* e) { e->setMaxLength(std::numeric_limits<int>::max()); }

bool SetTabShown(QTabWidget* tabs, int index, bool shown) {
  if (index < 0 || index >= tabs->count() || tabs->isTabVisible(index) == shown) return false;
  tabs->setTabVisible(index, shown);
  return true;
}

bool SetTabShown(QTabWidget* tabs, QWidget* page, bool shown) { return SetTabShown(tabs, tabs->indexOf(page), shown); }

QFont WindowFont(int pixelHeight) {
  QFont f(kPaintBoxFace);
  f.setPixelSize(pixelHeight);
  return f;
}

void InitApplication(QApplication& app) {
  app.setApplicationName(QStringLiteral("ホルンダ"));
  app.setApplicationDisplayName(QString());
  InstallFontSubstitutions();
  app.setFont(WindowFont(12));
}

namespace {

class TKeptPlace : public QObject {
 public:
  explicit TKeptPlace(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A window system's own hide and show (a minimize and its restore) keep
    // the place by themselves.
    if (watched == window_ && !event->spontaneous()) {
      if (event->type() == QEvent::Hide) {
        place_ = window_->pos();
      } else if (event->type() == QEvent::Show && place_) {
        // Sent before the window is mapped: it maps at the place kept. The
        // place is given to the platform window too, even where Qt holds it
        // already: so it goes to the window manager as the program's own
        // (a manager may otherwise centre a dialog on its owner again).
        window_->move(*place_);
        if (QWindow* handle = window_->windowHandle()) handle->setFramePosition(*place_);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  std::optional<QPoint> place_;
};

}  // namespace

void KeepPlaceWhenShownAgain(QWidget* window) { new TKeptPlace(window); }
