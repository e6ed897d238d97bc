#pragma once
// Small helpers the forms share: the window font and the start-up set-up of
// the application. The named colours are in draw/Style.h.

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QObject>
#include <functional>
#include <map>
#include <utility>

#include "draw/Style.h"

class QApplication;
class QLineEdit;
class QTabWidget;
class QWidget;

// Fills the widget's background with a solid colour.
void SetFormColour(QWidget* w, const QColor& c);

// Lets an edit that a project file fills hold the whole text the file gives it
// (a QLineEdit keeps 32,767 characters unless told otherwise, and would cut a
// longer one without a word).
void HoldWholeText(QLineEdit* e);

// "ＭＳ Ｐゴシック" at the given pixel height (the font of every window).
QFont WindowFont(int pixelHeight = 12);

// Application title, font substitutions and the window font. Called once by the
// program and by the test programs before any window exists.
void InitApplication(QApplication& app);

// Shows or hides the tab of a tab widget's page (by index, or the page
// itself); a tab that already stands so is left alone. Every window shows and
// hides its tabs through this. Told to give a tab the visibility it has
// already, the toolkit's tab bar forgets the re-layout it still owes for an
// earlier change made while the bar was out of view: shown again, the bar
// would keep its old tab places, a tab shown in the meantime 0 pixels wide.
// Returns whether the tab changed. The caller blocks the widget's signals
// where hiding the current tab is no page change by the user.
bool SetTabShown(QTabWidget* tabs, int index, bool shown);
bool SetTabShown(QTabWidget* tabs, QWidget* page, bool shown);

// Keeps a separate window where it stood when it was hidden: shown again, it
// comes back to that place (its frame's top-left corner). Under a window
// manager Qt would otherwise map it again a frame's height lower, or the
// manager would centre it on its owner again, wherever the user had put it.
// The first showing is left to the window system.
void KeepPlaceWhenShownAgain(QWidget* window);

// Runs a function on chosen events of chosen controls and lets every event go
// on to its control (a press before the control acts on it, a focus leaving).
class TControlEvents : public QObject {
 public:
  using Handler = std::function<void(QObject*, QEvent*)>;
  explicit TControlEvents(QObject* owner) : QObject(owner) {}

  void On(QObject* control, QEvent::Type type, Handler handler) {
    handlers_[{control, type}] = std::move(handler);
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto it = handlers_.find({watched, event->type()});
    if (it != handlers_.end()) it->second(watched, event);
    return false;
  }

 private:
  std::map<std::pair<QObject*, QEvent::Type>, Handler> handlers_;
};
