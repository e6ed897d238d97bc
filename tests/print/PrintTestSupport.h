#pragma once
// Helpers of the print tests: the recorded calls of a sheet's page.

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "draw/RecordingCanvas.h"
#include "print/RecordingPrintTarget.h"

// A place on the page and a box (left, top, right, bottom) of a recorded call.
using Point = std::array<int, 2>;
using Box = std::array<int, 4>;
inline Point At(const CanvasCall& c) { return {c.X1, c.Y1}; }
inline Box BoxOf(const CanvasCall& c) { return {c.X1, c.Y1, c.X2, c.Y2}; }

// The texts written at one point, in order.
inline QStringList TextsAt(const RecordingCanvas& c, Point p) {
  QStringList out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text))
    if (At(call) == p) out << call.Text;
  return out;
}

// The page of a recorded job.
inline const RecordingCanvas& PageOf(const RecordingPrintTarget& t, int job = 0, int page = 0) {
  return *t.Jobs().at(static_cast<std::size_t>(job)).Pages.at(static_cast<std::size_t>(page));
}

// The text calls whose text is `text`, in order.
inline std::vector<CanvasCall> TextCalls(const RecordingCanvas& c, const QString& text) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text))
    if (call.Text == text) out.push_back(call);
  return out;
}

// The one text call with `text` (an empty call with Text "<missing>" or "<twice>" otherwise).
inline CanvasCall OneText(const RecordingCanvas& c, const QString& text) {
  const auto calls = TextCalls(c, text);
  if (calls.size() == 1) return calls.front();
  CanvasCall none;
  none.Text = calls.empty() ? QStringLiteral("<missing>") : QStringLiteral("<twice>");
  none.X1 = none.Y1 = -1;
  return none;
}

// Lines drawn with a pen of the given style, in order.
inline std::vector<CanvasCall> LinesOf(const RecordingCanvas& c, PenStyle style) {
  std::vector<CanvasCall> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Line))
    if (call.Pen.Style == style) out.push_back(call);
  return out;
}

// A target that hands every call to a recording target the test keeps, so the
// test can look at the run after the run has let its target go.
class ForwardingTarget : public PrintTarget {
 public:
  explicit ForwardingTarget(RecordingPrintTarget& to) : to_(to) {}
  void SetOrientation(SheetOrientation o) override { to_.SetOrientation(o); }
  void ForceA4() override { to_.ForceA4(); }
  int PageWidth() const override { return to_.PageWidth(); }
  int Resolution() const override { return to_.Resolution(); }
  bool BeginSheet() override { return to_.BeginSheet(); }
  Canvas& PageCanvas() override { return to_.PageCanvas(); }
  void NewPage() override { to_.NewPage(); }
  void EndSheet() override { to_.EndSheet(); }
  bool EndRun() override { return to_.EndRun(); }
  QString Failure() const override { return to_.Failure(); }
  QDateTime JobTime() const override { return to_.JobTime(); }

 private:
  RecordingPrintTarget& to_;
};
