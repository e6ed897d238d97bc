#include "nvalue/OuterCorners.h"

#include <algorithm>

#include "model/ProjectData.h"

namespace {

// Clears the flags of the corners of b that a covers: a lies against one of the
// two edges of b that meet at the corner, from outside, its facing edge on the
// same line, and the corner lies on that edge (end points included).
void ClearCoveredCorners(const CornerRect& a, CornerRect& b) {
  auto within = [](int lo, int v, int hi) { return lo <= v && v <= hi; };
  const bool above = a.Y1 == b.Y2, below = a.Y2 == b.Y1;
  const bool left = a.X2 == b.X1, right = a.X1 == b.X2;
  if ((above && within(a.X1, b.X1, a.X2)) || (left && within(a.Y2, b.Y2, a.Y1))) b.FlagX1Y2 = 0;
  if ((above && within(a.X1, b.X2, a.X2)) || (right && within(a.Y2, b.Y2, a.Y1))) b.FlagX2Y2 = 0;
  if ((below && within(a.X1, b.X1, a.X2)) || (left && within(a.Y2, b.Y1, a.Y1))) b.FlagX1Y1 = 0;
  if ((below && within(a.X1, b.X2, a.X2)) || (right && within(a.Y2, b.Y1, a.Y1))) b.FlagX2Y1 = 0;
}

}  // namespace

void FindOuterCorners(ProjectData& p, Floor f) {
  NValueResults& n = p.NValue;
  CornerRectList& rects = n.CornerRects[f];
  int& count = n.CornerRectCount[f];

  count = 0;
  for (int i = 1; i <= kCornerRectCapacity; ++i)
    rects[static_cast<std::size_t>(i)] = CornerRect{0, 0, 0, 0, 1, 1, 1, 1};
  count = std::clamp(p.QuarterRectCount[f], 0, kCornerRectCapacity);
  for (int i = 1; i <= kCornerRectCapacity; ++i) {
    const PlacedRect& r = p.QuarterRects[f][static_cast<std::size_t>(i)];
    CornerRect& c = rects[static_cast<std::size_t>(i)];
    c.X1 = r.X1;
    c.Y1 = r.Y1;
    c.X2 = r.X2;
    c.Y2 = r.Y2;
  }

  // Close gaps: a row whose X1 is 0 is empty; later rows move up over it.
  for (int pass = 0; pass < kCornerRectCapacity; ++pass)
    for (int i = 1; i < kCornerRectCapacity; ++i) {
      CornerRect& upper = rects[static_cast<std::size_t>(i)];
      CornerRect& lower = rects[static_cast<std::size_t>(i + 1)];
      if (upper.X1 == 0 && lower.X1 > 0) {
        upper = lower;
        lower = CornerRect{};
      }
    }

  for (int a = 1; a <= count; ++a)
    for (int b = 1; b <= count; ++b)
      if (a != b) ClearCoveredCorners(rects[static_cast<std::size_t>(a)], rects[static_cast<std::size_t>(b)]);

  CornerPointList& points = n.OuterCorners[f];
  int found = 0;
  auto write = [&](int flag, int x, int y) {
    if (flag == 1 && found < kOuterCornerCapacity) points[static_cast<std::size_t>(++found)] = CornerPoint{x, y, 1};
  };
  for (int i = 1; i <= count; ++i) {
    const CornerRect& r = rects[static_cast<std::size_t>(i)];
    write(r.FlagX1Y1, r.X1, r.Y1);
    write(r.FlagX2Y1, r.X2, r.Y1);
    write(r.FlagX2Y2, r.X2, r.Y2);
    write(r.FlagX1Y2, r.X1, r.Y2);
  }
  for (int i = found + 1; i <= kOuterCornerCapacity; ++i) points[static_cast<std::size_t>(i)] = CornerPoint{};
}
