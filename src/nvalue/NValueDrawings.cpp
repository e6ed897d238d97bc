/*
 * Draws the N-value window's pictures from results already stored in the project.
 * DrawFrameElevation turns the pressed frame button into a direction, draws the grid, then two
 * bands: the upper floor between the top and middle level lines, the lower floor between the
 * middle and bottom lines. Each band draws only the records whose frame name equals the caption.
 * DrawJointPlanMarks draws the bearing walls as grey lines, then the X and Y hardware marks. Each
 * shape sets its own pen, brush and font on the shared Canvas, because earlier shapes leave theirs
 * changed.
 */
#include "nvalue/NValueDrawings.h"

#include <algorithm>
#include <cmath>

#include "draw/Canvas.h"
#include "draw/PlanCoords.h"
#include "model/NValueData.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "model/NValueWindowState.h"
#include "nvalue/NValueCalc.h"

namespace {

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A stored position as whole pixels; a value far off any plan (only a damaged
// project holds one) is bounded so no drawing arithmetic overflows.
int Pixel(double v) {
  // NaN is mapped to 0 here, because clamp cannot bound it.
  if (std::isnan(v)) return 0;
  // 2^28 leaves headroom for pixel offsets added later in int arithmetic.
  constexpr double kFarOff = 1 << 28;
  return static_cast<int>(std::clamp(v, -kFarOff, kFarOff));
}

void SetTextFont(Canvas& c, const QColor& colour) {
  c.SetFont(CanvasFont{kPlanTextFace, 10, colour});
}

// --- Frame elevation ---

constexpr int kElevationLines = 28;  // grid lines 0..27 along the frame
constexpr int kElevationLeft = 32, kElevationRight = 896;
constexpr int kElevationGridTop = 32;

void DrawElevationGrid(Canvas& c, Dir d) {
  c.SetPen(CanvasPen{clNavy, 1, PenStyle::Dot, PenMode::Copy});
  c.SetClearBrush();
  SetTextFont(c, clNavy);
  const QString prefix = d == DirX ? QStringLiteral("X") : QStringLiteral("Y");
  for (int i = 0; i < kElevationLines; ++i) {
    const int x = kElevationLeft + 32 * i;
    c.Line(x, kElevationGridTop, x, kElevationBottom);
    c.TextOut(x - 8, 15, prefix + QString::number(i));
  }
  for (int y : {kElevationTop, kElevationMiddle, kElevationBottom}) c.Line(kElevationLeft, y, kElevationRight, y);
}

// One record between the band's top and bottom; n counts the band's labels.
void DrawElevationRecord(Canvas& c, Dir d, const NValueColumn& r, int top, int bottom, int& n) {
  const int a = ElevationX(d, Pixel(r.X1));
  const int b = ElevationX(d, Pixel(r.X2));
  // An X2 of 0 or less marks a column only: it gets its vertical line but no beam, box or braces.
  const bool element = r.X2 > 0;
  c.SetSolidPen(clBlack, 2);
  c.Line(a, top, a, bottom);
  if (element) {
    c.Line(a, top, b, top);
    if (r.NonWall == 0) {
      c.SetPenStyle(PenStyle::InsideFrame);
      c.SetSolidBrush(clWhite);
      // The braces are drawn after this white fill so they stay visible over it.
      c.Rectangle(a, bottom, b, top);
    }
    // BraceDirection 1 draws the rising diagonal, 2 the falling one, and 3 draws both.
    if (r.BraceDirection == 1 || r.BraceDirection == 3) c.Line(a, bottom, b, top);
    if (r.BraceDirection == 2 || r.BraceDirection == 3) c.Line(a, top, b, bottom);
  }
  ++n;
  c.SetSolidBrush(clBtnFace);
  SetTextFont(c, clBlack);
  // Labels alternate between two heights so that neighbouring labels do not overlap. In the upper
  // band (bottom 140), the first record (n = 1) is labelled at y 90 and the second at y 110.
  c.TextOut(a - 8, n % 2 == 1 ? bottom - 50 : bottom - 30, FormatGeneral(r.A1));
}

void DrawElevationBand(Canvas& c, const ProjectData& p, Floor f, Dir d, const QString& caption, int top,
                       int bottom) {
  // The label count restarts for each band, so each band begins at the higher position.
  int n = 0;
  const NValueColumnList& records = p.NValue.NValueColumns[f][d];
  for (int i = 1; i <= kNValueRowCapacity; ++i) {
    const NValueColumn& r = records[At(i)];
    if (RecordFrameName(d, r.Line) == caption) DrawElevationRecord(c, d, r, top, bottom, n);
  }
}

// --- Joint plans ---

void DrawMarks(Canvas& c, const JointMarkList& marks, Dir d) {
  for (int i = 1; i <= kNValueRowCapacity; ++i) {
    const JointMark& m = marks[At(i)];
    const int x = BoundedPlanValue(m.X), y = BoundedPlanValue(m.Y);
    c.SetSolidPen(clFuchsia, 2);
    c.SetClearBrush();
    // A slot whose x is below 32 is treated as empty; the label test below repeats this check.
    if (x >= 32) c.Rectangle(x - 3, y - 3, x + 4, y + 4);
    const QString label = JointMarkLabel(m.HardwareKind);
    SetTextFont(c, clBlack);
    c.SetClearBrush();
    if (x >= 32 && !label.isEmpty()) {
      if (d == DirX)
        c.TextOut(x - 17, y - 16, label);
      else
        c.TextOut(x + 3, y + 3, label);
    }
  }
}

}  // namespace

Dir FrameButtonDir(int button) { return button <= 24 ? DirX : DirY; }

int ElevationX(Dir d, int planPosition) {
  const int p = BoundedPlanValue(planPosition);
  // For example, plan position 96 gives x 64 on an X frame and x 832 on a Y frame.
  return d == DirX ? p - 32 : 928 - p;
}

QString RecordFrameName(Dir d, double line) { return FrameLineLabel(d, Pixel(line)) + QStringLiteral("通"); }

void DrawFrameElevation(Canvas& c, const ProjectData& p, int downButton, const QString& caption) {
  // Button 0, meaning none is down, and any number out of range draw nothing.
  if (downButton < 1 || downButton > kFrameButtonCount) return;
  const Dir d = FrameButtonDir(downButton);
  DrawElevationGrid(c, d);
  DrawElevationBand(c, p, Floor2F, d, caption, kElevationTop, kElevationMiddle);
  DrawElevationBand(c, p, Floor1F, d, caption, kElevationMiddle, kElevationBottom);
}

QString JointMarkLabel(int kind) {
  static const char* const kLabels[] = {"NG", "釘", "PL", "VP", "羽", "羽ｽｸ", "10", "15",
                                        "20", "25", "30", "35", "40", "45", "50", "55"};
  // Only kinds 0..15 index the 16-entry table.
  if (kind < 0 || kind > 15) return QString();
  return QString::fromUtf8(kLabels[kind]);
}

void DrawJointPlanMarks(Canvas& c, const ProjectData& p, Floor f) {
  for (Dir d : {DirX, DirY}) {
    // The count is clamped so that the loop never indexes past the wall table.
    const int count = std::clamp(p.Calc.BearingWallCount[f][d], 0, kWallTableCapacity);
    for (int i = 1; i <= count; ++i) {
      const WallTableEntry& w = p.Calc.BearingWalls[f][d][At(i)];
      c.SetSolidPen(clGray, 3);
      c.Line(BoundedPlanValue(w.Field(0)), BoundedPlanValue(w.Field(1)), BoundedPlanValue(w.Field(2)),
             BoundedPlanValue(w.Field(3)));
    }
  }
  DrawMarks(c, p.NValue.JointMarks[f][DirX], DirX);
  DrawMarks(c, p.NValue.JointMarks[f][DirY], DirY);
}
