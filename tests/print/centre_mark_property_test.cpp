// Over random pairs of centres (0 to 3 em apart, any direction) among random walls, multipliers and figures on a
// dense module grid, each character placed reads as its own mark's: clear, nearer its own centre by a quarter em,
// beside its mark where it can be, within a module where it cannot, farther off only where nothing within a module is
// clear, and joined to its ring by a leader wherever it stands more than half an em off it (of centres apart) or
// beyond a module; the leader starts at its cell, ends on its ring, bends once at most, crosses no text and runs along
// no bar or module line. Core only, cells in the sheet's face at 600 dpi, seeded and repeatable.

#include <gtest/gtest.h>

#include <QLineF>
#include <QRectF>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "draw/RecordingCanvas.h"
#include "print/CentreMarkPlace.h"

namespace {

// The torsion plan at 600 dpi: scale 1.4, a module of 32 plan pixels at 3.135 units each.
constexpr double kS = 1.4;
constexpr double kModule = 32 * 3.135 * kS;
const QString kFace = QStringLiteral("MS Pゴシック");

struct Obstacles {
  std::vector<QRectF> bars;
  std::vector<TextCellBox> texts;  // figures, multipliers as they stand, characters placed before
};

double ToBox(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

// Whether a segment meets a box, its edges included: the segment clipped to each of the box's four slabs.
bool SegmentMeets(const QLineF& s, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double d[2] = {s.dx(), s.dy()}, p[2] = {s.x1(), s.y1()};
  const double low[2] = {r.left(), r.top()}, high[2] = {r.right(), r.bottom()};
  for (int k = 0; k < 2; ++k) {
    if (d[k] == 0) {
      if (p[k] < low[k] || p[k] > high[k]) return false;
      continue;
    }
    double a = (low[k] - p[k]) / d[k], b = (high[k] - p[k]) / d[k];
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  }
  return t0 <= t1;
}

// The line from the box's middle to the mark's centre, between where it leaves the box and where it meets the ring.
bool Between(const QRectF& box, const CentreMarkDisc& m, QLineF& out) {
  const QLineF whole(box.center(), m.Centre);
  if (whole.length() <= m.Ring || box.contains(m.Centre)) return false;
  double leave = 0;
  while (leave < 1 && box.contains(whole.pointAt(leave))) leave += 0.5 / whole.length();
  const double ring = 1 - m.Ring / whole.length();
  if (leave >= ring) return false;
  out = QLineF(whole.pointAt(leave), whole.pointAt(ring));
  return true;
}

// A cell placed for mark `own` (the other being `other`), checked `room` pixels strictly: clear of bars, of texts
// by a quarter em, of the other mark's rings and cross, off its own mark, nearer its own centre by a quarter em
// where the two stand more than half an em apart, and its cell nearer its own where more than an em apart.
bool Clear(const QRectF& box, double em, const CentreMarkDisc& own, const CentreMarkDisc& other, const Obstacles& o,
           double room, bool offOwn = true) {
  const QRectF wide = box.adjusted(-room, -room, room, room);
  for (const QRectF& bar : o.bars)
    if (wide.intersects(bar)) return false;
  const double q = em / 4 + room;
  for (const TextCellBox& t : o.texts)
    if (box.adjusted(-q, -q, q, q).intersects(QRectF(t.Box))) return false;
  if (ToBox(other.Centre, box) <= other.Reach + room) return false;
  if (offOwn && ToBox(own.Centre, box) <= own.Reach + room) return false;
  const double apart = QLineF(own.Centre, other.Centre).length();
  // A box moved by d changes the difference of its middle's two distances by up to 2 d.
  if (apart > em / 2 && QLineF(box.center(), other.Centre).length() - QLineF(box.center(), own.Centre).length() <
                            em / 4 + 2 * room)
    return false;
  if (apart > em && ToBox(own.Centre, box) + room >= ToBox(other.Centre, box)) return false;
  return true;
}

bool NothingBetween(const QRectF& box, const CentreMarkDisc& own, const CentreMarkDisc& other, const Obstacles& o,
                    double room) {
  QLineF s;
  if (!Between(box, own, s)) return true;
  for (const QRectF& bar : o.bars)
    if (SegmentMeets(s, bar.adjusted(-room, -room, room, room))) return false;
  for (const TextCellBox& t : o.texts)
    if (SegmentMeets(s, QRectF(t.Box).adjusted(-room, -room, room, room))) return false;
  // The other mark stands between as far as its cross reaches.
  for (int k = 0; k <= 64; ++k)
    if (QLineF(s.pointAt(k / 64.0), other.Centre).length() <= other.Reach + room) return false;
  return true;
}

// Whether a cell of this size could stand within `reach` of its own ring, clear by `room` pixels more than the
// placement asks, with nothing between where `between` asks it. The placement looks on a grid of em / 32 pixels
// beside the mark and em / 16 within a module, a pixel clear: a place clear by that grid's diagonal and a pixel more is
// one it finds. Looked for here on a grid of `step`.
bool PlaceExists(QSize size, double em, const CentreMarkDisc& own, const CentreMarkDisc& other, const Obstacles& o,
                 double reach, bool between, double room, double step) {
  const double span = own.Ring + reach + std::max(size.width(), size.height());
  for (double x = own.Centre.x() - span; x <= own.Centre.x() + span; x += step)
    for (double y = own.Centre.y() - span; y <= own.Centre.y() + span; y += step) {
      const QRectF box(QPointF(x, y), QSizeF(size));
      if (ToBox(own.Centre, box) - own.Ring > reach - room) continue;
      if (!Clear(box, em, own, other, o, room)) continue;
      if (!between || NothingBetween(box, own, other, o, room)) return true;
    }
  return false;
}

// Whether a leader meets the rules: two or three points, the first on the cell, the last on the ring, no stretch
// through a text (its own cell but where it starts) or along a bar or a module line.
std::string LeaderFault(const MarkLeader& l, const QRectF& box, const CentreMarkDisc& own, const Obstacles& o,
                        const std::vector<QLineF>& lines) {
  if (l.size() < 2 || l.size() > 3) return "has " + std::to_string(l.size()) + " points";
  const QPointF start(l.front()), end(l.back());
  if (ToBox(start, box) > 1.5) return "starts off its cell";
  const double r = QLineF(end, own.Centre).length();
  if (r < own.Ring - 3 || r > own.Ring + 0.5) return "ends off its ring (" + std::to_string(r) + " px from the centre)";
  for (std::size_t k = 0; k + 1 < l.size(); ++k) {
    const QLineF s{QPointF(l[k]), QPointF(l[k + 1])};
    const QLineF rest = k == 0 ? QLineF(s.pointAt(std::min(1.0, 1.5 / s.length())), s.p2()) : s;
    if (SegmentMeets(rest, box)) return "runs back through its cell";
    for (const TextCellBox& t : o.texts)
      if (SegmentMeets(s, QRectF(t.Box))) return "crosses a text";
    const auto along = [&](const QRectF& band) {
      double inside = 0;
      for (int i = 0; i < 200; ++i)
        if (band.contains(s.pointAt((i + 0.5) / 200))) inside += s.length() / 200;
      return inside > 2 * std::min(band.width(), band.height()) + 2;
    };
    for (const QRectF& bar : o.bars)
      if (along(bar)) return "runs along a bar";
    for (const QLineF& g : lines)
      if (along(QRectF(QPointF(std::min(g.x1(), g.x2()) - 1, std::min(g.y1(), g.y2()) - 1),
                       QPointF(std::max(g.x1(), g.x2()) + 2, std::max(g.y1(), g.y2()) + 2))))
        return "runs along a module line";
  }
  return {};
}

struct House {
  std::vector<QRectF> bars;
  std::vector<QLineF> lines;
  std::vector<SlidingLabel> labels;
  std::vector<TextCellBox> figures;
  CentreMarkDisc rigidity, gravity;
};

// A grid of 6 x 6 modules from (400, 400), each module's side walled with probability `dense`; every wall a grey
// bar with its multiplier where the sheet sets it; a few figures strewn about; the centre of rigidity within the
// middle two modules, the centre of gravity 0 to 3 em from it in any direction.
House RandomHouse(std::mt19937& rng, RecordingCanvas& c, double em) {
  std::uniform_real_distribution<double> unit(0, 1);
  House h;
  const double dense = 0.2 + 0.8 * unit(rng);
  const QStringList multipliers{QStringLiteral("2.5"), QStringLiteral("4.7"), QStringLiteral("1.0"),
                                QStringLiteral("12.5")};
  const auto node = [](int i) { return std::nearbyint(400 + i * kModule); };
  c.SetFont(CanvasFont{kFace, 7, clBlack});
  for (int i = 0; i <= 6; ++i)
    for (int j = 0; j < 6; ++j) {
      // An X wall along y = node(i) from node(j) to node(j + 1), and a Y wall along x = node(i).
      for (bool alongX : {true, false}) {
        if (unit(rng) >= dense) continue;
        const double line = node(i), a = node(j), b = node(j + 1);
        const QRectF bar = alongX ? QRectF(QPointF(a + 6 * kS - 1, line - 9 * kS - 1), QPointF(b - 6 * kS, line + 9 * kS))
                                  : QRectF(QPointF(line - 6 * kS - 1, a + 6 * kS - 1), QPointF(line + 9 * kS, b - 6 * kS));
        h.bars.push_back(bar);
        const QString text = multipliers[static_cast<int>(unit(rng) * multipliers.size()) % multipliers.size()];
        const QPoint at = alongX ? QPoint(static_cast<int>((a + b) / 2 - 36 * kS), static_cast<int>(line + 12 * kS))
                                 : QPoint(static_cast<int>(line - 66 * kS), static_cast<int>((a + b) / 2 - 27 * kS));
        h.labels.push_back({TextCellAt(c, at.x(), at.y(), text), alongX,
                            static_cast<int>(alongX ? bar.left() : bar.top()),
                            static_cast<int>(alongX ? bar.right() : bar.bottom()), bar});
      }
    }
  for (int i = 0; i <= 6; ++i) {
    h.lines.emplace_back(node(i), node(0), node(i), node(6));
    h.lines.emplace_back(node(0), node(i), node(6), node(i));
  }
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  const int figures = static_cast<int>(unit(rng) * 4);
  for (int k = 0; k < figures; ++k)
    h.figures.push_back(TextCellAt(c, static_cast<int>(node(1) + unit(rng) * 4 * kModule),
                                   static_cast<int>(node(1) + unit(rng) * 4 * kModule), QStringLiteral("1.82")));
  const double pen = 2, reach = 25 * kS + pen + 1;
  const QPointF r(node(2) + unit(rng) * 2 * kModule, node(2) + unit(rng) * 2 * kModule);
  const double apart = unit(rng) * 3 * em, way = unit(rng) * 2 * std::numbers::pi;
  h.rigidity = {r, 20 * kS + pen, reach};
  h.gravity = {r + QPointF(apart * std::cos(way), apart * std::sin(way)), 15 * kS + pen, reach};
  return h;
}

TEST(CentreMarkProperty, RandomCentresAmongRandomWallsReadAsTheirOwnMarks) {
  std::mt19937 rng(20261213);
  RecordingCanvas c{600};
  c.SetFont(CanvasFont{kFace, 8, clBlack});
  const double em = TextCellAt(c, 0, 0, QStringLiteral("剛")).Em;
  std::map<MarkStep, int> taken;
  for (int trial = 0; trial < 70; ++trial) {
    House h = RandomHouse(rng, c, em);
    CentreMarkRoom room;
    room.SetModule(kModule);
    room.SetBounds(QRectF(QPointF(400 - kModule, 400 - kModule), QPointF(400 + 7 * kModule, 400 + 7 * kModule)));
    for (const QRectF& bar : h.bars) room.AddBar(bar);
    for (const QLineF& l : h.lines) room.AddLine(l, false);
    std::vector<int> ids;
    for (const SlidingLabel& l : h.labels) ids.push_back(room.AddLabel(l));
    for (const TextCellBox& t : h.figures) room.AddText(t);
    const int rigidityId = room.AddMark(h.rigidity);
    const int gravityId = room.AddMark(h.gravity);
    c.SetFont(CanvasFont{kFace, 8, clBlack});
    std::vector<TextCellBox> placed;
    const struct {
      const char* name;
      QString text;
      int id;
      const CentreMarkDisc& own;
      const CentreMarkDisc& other;
      QPointF layout;
    } characters[] = {
        {"剛", QStringLiteral("剛"), rigidityId, h.rigidity, h.gravity, h.rigidity.Centre + QPointF(-20 * kS, -60 * kS)},
        {"重", QStringLiteral("重"), gravityId, h.gravity, h.rigidity, h.gravity.Centre + QPointF(-20 * kS, 30 * kS)},
    };
    for (const auto& ch : characters) {
      const TextCellBox layout =
          TextCellAt(c, static_cast<int>(std::nearbyint(ch.layout.x())), static_cast<int>(std::nearbyint(ch.layout.y())),
                     ch.text);
      const MarkPlacement placement = room.Place(layout, ch.id);
      const MarkStep step = placement.Step;
      const QPoint at = placement.At;
      ++taken[step];
      QRect cell = layout.Box;
      cell.moveTopLeft(at);
      const QRectF box(cell);
      // What stood when it was placed: bars, figures, the multipliers as they stand now, the character before it.
      Obstacles o{h.bars, h.figures};
      for (int id : ids) o.texts.push_back(room.Label(id));
      o.texts.insert(o.texts.end(), placed.begin(), placed.end());
      const double fromRing = ToBox(ch.own.Centre, box) - ch.own.Ring;
      const double apart = QLineF(ch.own.Centre, ch.other.Centre).length();
      const std::string where = std::string(ch.name) + " in trial " + std::to_string(trial) + ", centres " +
                                std::to_string(apart / em) + " em apart, step " + std::to_string(static_cast<int>(step)) +
                                ", placed at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
      if (step == MarkStep::Key) {
        EXPECT_TRUE(placement.Leader.empty()) << where;
        continue;
      }
      // The layout place may stand over its own ring (剛 does); every other place keeps off it.
      EXPECT_TRUE(Clear(box, em, ch.own, ch.other, o, 0, step != MarkStep::Layout)) << where;
      if (step == MarkStep::Layout) {
        EXPECT_EQ(at, layout.Box.topLeft()) << where;
      }
      if (step == MarkStep::Farther) {
        EXPECT_GT(fromRing, kModule - 1) << where;
        EXPECT_FALSE(PlaceExists(layout.Box.size(), em, ch.own, ch.other, o, kModule, false, 7, 4) && apart <= em / 2)
            << where << ": a place within a module was clear";
      } else if (step == MarkStep::WithinModule) {
        EXPECT_LE(fromRing, kModule) << where;
        EXPECT_FALSE(PlaceExists(layout.Box.size(), em, ch.own, ch.other, o, em / 2, true, 4, 3)) << where;
      } else {
        EXPECT_LE(fromRing, em / 2) << where;
        EXPECT_TRUE(NothingBetween(box, ch.own, ch.other, o, 0)) << where;
      }
      // A leader wherever the character stands off its ring by more than half an em of centres apart, or beyond a
      // module; none where it reads as its own without one.
      const bool needs = (fromRing > em / 2 && apart > em / 2) || fromRing > kModule;
      if (needs) {
        EXPECT_EQ(LeaderFault(placement.Leader, box, ch.own, o, h.lines), "") << where;
      } else if (fromRing <= em / 2 - 1 || apart <= em / 2 - 1) {
        EXPECT_TRUE(placement.Leader.empty()) << where;
      }
      placed.push_back({cell, layout.Em});
    }
  }
  // The random houses reach every way of placing, the key included.
  for (MarkStep s : {MarkStep::Layout, MarkStep::Beside, MarkStep::Slid, MarkStep::WithinModule, MarkStep::Farther,
                     MarkStep::Key})
    EXPECT_GT(taken[s], 0) << "no character took step " << static_cast<int>(s);
}

}  // namespace
