/*
 * Ui() returns the services held in a file-local pointer and aborts when none has been installed.
 * The recording services append each call to events_ before they answer. Answers come from the
 * front of answers_ in call order. A call with no queued answer aborts and names its kind and
 * text. An OK-only message takes no answer, so a test queues one answer for each question, file
 * dialog, printer setup or modal form.
 */
#include "model/UiServices.h"

#include <cstdio>
#include <cstdlib>

namespace {
// The pointer is not owned: SetUiServices only stores it, so the caller must keep the services
// alive while they are installed.
UiServices* g_services = nullptr;
}

UiServices& Ui() {
  if (!g_services) {
    std::fprintf(stderr, "No UiServices installed\n");
    std::abort();
  }
  return *g_services;
}

void SetUiServices(UiServices* services) { g_services = services; }

UiAnswer RecordingUiServices::TakeAnswer(const char* what, const QString& text) {
  if (answers_.empty()) {
    // A test that would open a real modal dialog fails loudly instead of hanging.
    std::fprintf(stderr, "RecordingUiServices: no scripted answer for %s \"%s\"\n", what,
                 text.toUtf8().constData());
    std::abort();
  }
  UiAnswer a = answers_.front();
  answers_.pop_front();
  return a;
}

MsgResult RecordingUiServices::Message(const QString& text, const QString& title, MsgIcon icon,
                                       MsgButtons buttons) {
  events_.push_back({UiEvent::Message, text, title, icon, buttons, {}});
  // An OK-only box has a single outcome, so it consumes no scripted answer.
  if (buttons == MsgButtons::Ok) return MsgResult::Ok;
  return TakeAnswer("question", text).result;
}

QString RecordingUiServices::OpenFileName(const QString& title, const QString& filter,
                                          const QString& dir) {
  events_.push_back({UiEvent::OpenFile, title, filter, MsgIcon::None, MsgButtons::Ok, dir});
  return TakeAnswer("open dialog", title).path;
}

QString RecordingUiServices::SaveFileName(const QString& title, const QString& filter,
                                          const QString& proposedName, const QString&) {
  events_.push_back({UiEvent::SaveFile, title, filter, MsgIcon::None, MsgButtons::Ok, proposedName});
  return TakeAnswer("save dialog", title).path;
}

bool RecordingUiServices::PrinterSetup() {
  events_.push_back({UiEvent::PrinterSetup, {}, {}, MsgIcon::None, MsgButtons::Ok, {}});
  return TakeAnswer("printer setup", {}).accepted;
}

bool RecordingUiServices::RunModal(ModalForm form) {
  events_.push_back({UiEvent::Modal, QString::number(static_cast<int>(form)), {}, MsgIcon::None,
                     MsgButtons::Ok, {}});
  UiAnswer a = TakeAnswer("modal form", {});
  // onModal runs before accepted is returned, so a test can write the form's result into the
  // project first.
  if (onModal) onModal(form, a);
  return a.accepted;
}

QStringList RecordingUiServices::Messages() const {
  QStringList out;
  for (const auto& e : events_)
    if (e.kind == UiEvent::Message) out << e.text;
  return out;
}
