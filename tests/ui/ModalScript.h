#pragma once
// Answers the real modal dialogs a command opens, as a user would: each step
// waits until its dialog is the active modal widget, then acts on it (types,
// clicks, presses keys). The steps are polled from the event loops the
// dialogs run; a modal widget still up when the script's time is over (its
// steps not done, or a step that failed half-way) is closed, so a dialog that
// takes no input fails the test instead of hanging it.

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>
#include <vector>

class ModalScript {
 public:
  struct Step {
    std::function<bool(QWidget*)> ready;  // is this the dialog the step answers?
    std::function<void(QWidget*)> act;
  };

  // A step for the modal widget of type T.
  template <class T>
  ModalScript& Then(std::function<void(T*)> act) {
    state_->steps.push_back({[](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                             [act](QWidget* w) { act(qobject_cast<T*>(w)); }});
    return *this;
  }

  // Starts polling; call before the command that opens the first dialog.
  void Start(int timeoutMs = 15000) {
    state_->timeoutMs = timeoutMs;
    state_->clock.start();
    QTimer::singleShot(0, [s = state_] { Poll(s); });
  }

  bool Done() const { return state_->next == state_->steps.size(); }
  bool TimedOut() const { return state_->timedOut; }
  std::size_t StepsTaken() const { return state_->next; }

  ~ModalScript() { state_->stopped = true; }

 private:
  struct State {
    std::vector<Step> steps;
    std::size_t next = 0;
    bool timedOut = false;
    bool stopped = false;
    int timeoutMs = 15000;
    QElapsedTimer clock;
  };

  static void Poll(const std::shared_ptr<State>& s) {
    if (s->stopped) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (s->clock.elapsed() > s->timeoutMs) {
      if (!modal) return;
      s->timedOut = true;
      if (auto* d = qobject_cast<QDialog*>(modal))
        d->reject();
      else
        modal->close();
    }
    // A fresh timer each time, so the next poll also runs inside a dialog
    // that this step opens.
    QTimer::singleShot(20, [s] { Poll(s); });
    if (s->next >= s->steps.size()) return;
    // Acted on once it is on the screen, laid out as the user sees it.
    if (!modal || !modal->isVisible() || !modal->windowHandle() || !modal->windowHandle()->isExposed() ||
        !s->steps[s->next].ready(modal))
      return;
    const Step step = s->steps[s->next++];
    step.act(modal);
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};
