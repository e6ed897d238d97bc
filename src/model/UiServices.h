#pragma once
// The one seam through which the program shows every message box, question,
// file dialog, the printer-setup dialog and the modal project forms. The real
// services show Qt dialogs; the recording services keep the texts and play
// scripted answers, so tests can drive every path without a display.

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

enum class MsgIcon { None, Information, Warning, Error, Question };

// Buttons of a message box and the answers it can give.
enum class MsgButtons { Ok, YesNo, YesNoCancel, OkCancel };
enum class MsgResult { Ok, Cancel, Yes, No };

// Modal forms of the project that are shown through the seam.
enum class ModalForm { RoomName };

inline const QString kAppTitle = QStringLiteral("ホルンダ");

class UiServices {
 public:
  virtual ~UiServices() = default;

  // A message box. Texts keep their "\r" line breaks; the real services show them as breaks.
  virtual MsgResult Message(const QString& text, const QString& title = kAppTitle,
                            MsgIcon icon = MsgIcon::None, MsgButtons buttons = MsgButtons::Ok) = 0;

  // File dialogs: the chosen full path, or an empty text when cancelled. A
  // save dialog with a default suffix adds it to a name typed without one
  // (before asking whether to replace a file of that name).
  virtual QString OpenFileName(const QString& title, const QString& filter, const QString& dir) = 0;
  virtual QString SaveFileName(const QString& title, const QString& filter, const QString& proposedName,
                               const QString& defaultSuffix = QString()) = 0;

  // The printer-setup dialog; true when the user confirmed it.
  virtual bool PrinterSetup() = 0;

  // A modal project form; returns true for OK.
  virtual bool RunModal(ModalForm form) = 0;

  // Convenience: a plain message with an OK button.
  void ShowMessage(const QString& text) { Message(text); }
};

// What the recording services saw.
struct UiEvent {
  enum Kind { Message, OpenFile, SaveFile, PrinterSetup, Modal } kind;
  QString text;   // message text, dialog title
  QString title;  // message title, dialog filter
  MsgIcon icon = MsgIcon::None;
  MsgButtons buttons = MsgButtons::Ok;
  QString extra;  // proposed file name
};

// A scripted answer: the button for a question, the path for a file dialog,
// the OK/Cancel of a modal form (with the text it leaves, if any).
struct UiAnswer {
  MsgResult result = MsgResult::Ok;
  QString path;
  bool accepted = true;
  QString text;
};

class RecordingUiServices : public UiServices {
 public:
  MsgResult Message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override;
  QString OpenFileName(const QString& title, const QString& filter, const QString& dir) override;
  QString SaveFileName(const QString& title, const QString& filter, const QString& proposedName,
                       const QString& defaultSuffix = QString()) override;
  bool PrinterSetup() override;
  bool RunModal(ModalForm form) override;

  // Queues an answer for the next question, file dialog or modal form.
  void Answer(UiAnswer a) { answers_.push_back(std::move(a)); }
  void AnswerButton(MsgResult r) { Answer(UiAnswer{r, {}, true, {}}); }
  void AnswerPath(const QString& path) { Answer(UiAnswer{MsgResult::Ok, path, !path.isEmpty(), {}}); }

  // Called for a modal form after its answer is taken, so a test can fill in
  // what the form would have left (the chosen room name, say).
  std::function<void(ModalForm, const UiAnswer&)> onModal;

  const std::vector<UiEvent>& Events() const { return events_; }
  QStringList Messages() const;  // texts of the message boxes, in order
  void Clear() {
    events_.clear();
    answers_.clear();
  }
  bool HasPendingAnswers() const { return !answers_.empty(); }

 private:
  UiAnswer TakeAnswer(const char* what, const QString& text);
  std::vector<UiEvent> events_;
  std::deque<UiAnswer> answers_;
};

// The services in force. The program installs the real ones at start; tests
// install recording ones.
UiServices& Ui();
void SetUiServices(UiServices* services);
