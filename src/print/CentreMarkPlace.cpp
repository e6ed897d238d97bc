#include "print/CentreMarkPlace.h"

#include <QLineF>
#include <QRectF>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

QRectF Area(const QRect& r) { return QRectF(r); }

double DistanceToBox(QPointF p, const QRectF& r) {
  const double dx = std::max({r.left() - p.x(), 0.0, p.x() - r.right()});
  const double dy = std::max({r.top() - p.y(), 0.0, p.y() - r.bottom()});
  return std::hypot(dx, dy);
}

// The part of a segment within a box (Liang-Barsky clipping), its edges included, as the fractions [t0, t1] of the
// segment; false where it misses the box.
bool Clip(const QLineF& s, const QRectF& r, double& t0, double& t1) {
  t0 = 0;
  t1 = 1;
  const double p[4] = {-s.dx(), s.dx(), -s.dy(), s.dy()};
  const double q[4] = {s.x1() - r.left(), r.right() - s.x1(), s.y1() - r.top(), r.bottom() - s.y1()};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  return t0 <= t1;
}

bool SegmentMeetsBox(const QLineF& s, const QRectF& r) {
  double t0, t1;
  return Clip(s, r, t0, t1);
}

// Whether a segment runs along a bar or a line's band rather than across it: its stretch within is longer than twice
// the band's width (a crossing at less than 30 degrees reads as running along).
// `width`: the band's width where it is not the box's (a bar's, measured within the bar grown by a pixel).
bool RunsAlong(const QLineF& s, const QRectF& band, double width = -1) {
  double t0, t1;
  if (!Clip(s, band, t0, t1)) return false;
  return (t1 - t0) * s.length() > 2 * (width < 0 ? std::min(band.width(), band.height()) : width) + 1;
}

double SegmentDistance(QPointF p, const QLineF& s) {
  const double len2 = s.dx() * s.dx() + s.dy() * s.dy();
  if (len2 <= 0) return QLineF(p, s.p1()).length();
  const double t = std::clamp(((p.x() - s.x1()) * s.dx() + (p.y() - s.y1()) * s.dy()) / len2, 0.0, 1.0);
  return QLineF(p, s.pointAt(t)).length();
}

// What lies between a cell and its mark: the line from the cell's middle to the mark's centre, from where it leaves
// the cell to where it meets the ring; empty where the two meet.
bool BetweenLine(const QRectF& box, const CentreMarkDisc& m, QLineF& out) {
  const QPointF from = box.center();
  const QLineF whole(from, m.Centre);
  const double length = whole.length();
  if (length <= 0 || box.contains(m.Centre)) return false;
  // Where the line leaves the box.
  const auto exit = [](double from, double d, double low, double high) {
    if (d > 0) return (high - from) / d;
    if (d < 0) return (low - from) / d;
    return 1e300;
  };
  const double leave =
      std::min(exit(from.x(), whole.dx(), box.left(), box.right()), exit(from.y(), whole.dy(), box.top(), box.bottom()));
  const double reach = 1 - m.Ring / length;
  if (leave >= reach) return false;
  out = QLineF(whole.pointAt(leave), whole.pointAt(reach));
  return true;
}

// Passed as the label to ignore: every multiplier.
constexpr int kAnyLabel = -2;

// The far side of a mark from the other: first within 45 degrees of straight away from it, then anywhere beyond the
// line through the mark square to the other.
constexpr double kFarCone = 0.7853981633974483;
constexpr double kFarHalf = 1.5707963267948966;

// One pixel of room about bars and texts, so that a place the rule measures in real numbers stays clear of them.
constexpr double kMargin = 1.0;

// How far a stretch runs side by side with a line (a bar's side, a grid line, a dimension line) at less than 30
// degrees to it and within `near` of it, touching included: the length of the line along which it does so. A stretch
// at 30 degrees or more to the line only crosses it (0).
// `sl`: the stretch's length.
double BesideLength(const QLineF& s, double sl, const QLineF& l, double near) {
  // A line across or up and down (all but a few) has its length without a square root.
  const double ll = l.dy() == 0 ? std::abs(l.dx()) : l.dx() == 0 ? std::abs(l.dy()) : l.length();
  if (ll <= 0 || sl <= 0) return 0;
  const QPointF u(l.dx() / ll, l.dy() / ll), n(-u.y(), u.x());
  const double along = s.dx() * u.x() + s.dy() * u.y(), across = s.dx() * n.x() + s.dy() * n.y();
  if (std::abs(across) >= sl / 2) return 0;  // sin 30 degrees
  const QPointF from = s.p1() - l.p1();
  const double x0 = from.x() * u.x() + from.y() * u.y(), y0 = from.x() * n.x() + from.y() * n.y();
  // The part of the stretch within `near` of the line and beside it (not beyond its ends).
  double t0 = 0, t1 = 1;
  const auto keep = [&](double at, double by, double low, double high) {
    if (by == 0) {
      if (at < low || at > high) t1 = -1;
      return;
    }
    double a = (low - at) / by, b = (high - at) / by;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
  };
  keep(y0, across, -near, near);
  keep(x0, along, 0, ll);
  return t1 > t0 ? (t1 - t0) * std::abs(along) : 0;
}

// The four sides of a bar.
std::array<QLineF, 4> Sides(const QRectF& r) {
  return {QLineF(r.topLeft(), r.topRight()), QLineF(r.bottomLeft(), r.bottomRight()), QLineF(r.topLeft(), r.bottomLeft()),
          QLineF(r.topRight(), r.bottomRight())};
}

// Boxes filed in square buckets by place, so that a leader's stretch asks only those about it rather than every
// box of the page. A box is filed in every bucket it meets; a question visits each box of the buckets it meets once.
// The buckets are laid out in one block once the boxes are in (again after a box is added).
class Buckets {
 public:
  void Add(const QRectF& box, int id) {
    boxes_.push_back({box, id});
    count_ = std::max(count_, id + 1);
    built_ = false;
  }
  // Calls `f` with the number of each box filed in a bucket that `area` meets, until it returns true; whether it
  // did.
  template <class F>
  bool Any(const QRectF& area, F f) const {
    Build();
    if (boxes_.empty()) return false;
    ++stamp_;
    int i0, i1, j0, j1;
    Span(area, i0, i1, j0, j1);
    for (int i = i0; i <= i1; ++i)
      if (Visit(i, j0, j1, f)) return true;
    return false;
  }
  // The same for the buckets that a stretch, a pixel wider every way, passes through (every box that the stretch
  // meets is filed in one of them).
  template <class F>
  bool Along(const QLineF& s, F f) const {
    Build();
    if (boxes_.empty()) return false;
    ++stamp_;
    const double xa = std::min(s.x1(), s.x2()), xb = std::max(s.x1(), s.x2());
    const int i0 = At(xa - 1), i1 = At(xb + 1);
    for (int i = i0; i <= i1; ++i) {
      // The stretch's run of y over this column of buckets.
      const double left = std::max(xa, i * kSize - 1.0), right = std::min(xb, (i + 1) * kSize + 1.0);
      double ya, yb;
      if (s.dx() == 0) {
        ya = std::min(s.y1(), s.y2());
        yb = std::max(s.y1(), s.y2());
      } else {
        const double at = s.y1() + (left - s.x1()) * s.dy() / s.dx(), to = s.y1() + (right - s.x1()) * s.dy() / s.dx();
        ya = std::max(std::min(at, to), std::min(s.y1(), s.y2()));
        yb = std::min(std::max(at, to), std::max(s.y1(), s.y2()));
      }
      if (Visit(i, At(ya - 1), At(yb + 1), f)) return true;
    }
    return false;
  }

 private:
  static constexpr double kSize = 64;
  static int At(double v) { return static_cast<int>(std::floor(std::clamp(v, -1e8, 1e8) / kSize)); }
  static void Span(const QRectF& r, int& i0, int& i1, int& j0, int& j1) {
    i0 = At(std::min(r.left(), r.right()));
    i1 = At(std::max(r.left(), r.right()));
    j0 = At(std::min(r.top(), r.bottom()));
    j1 = At(std::max(r.top(), r.bottom()));
  }
  template <class F>
  bool Visit(int i, int j0, int j1, F& f) const {
    if (i < i0_ || i >= i0_ + ni_) return false;
    j0 = std::max(j0, j0_);
    j1 = std::min(j1, j0_ + nj_ - 1);
    for (int j = j0; j <= j1; ++j) {
      const std::size_t b = static_cast<std::size_t>(i - i0_) * static_cast<std::size_t>(nj_) + static_cast<std::size_t>(j - j0_);
      for (int k = start_[b]; k < start_[b + 1]; ++k) {
        const int id = ids_[static_cast<std::size_t>(k)];
        unsigned& seen = seen_[static_cast<std::size_t>(id)];
        if (seen == stamp_) continue;
        seen = stamp_;
        if (f(id)) return true;
      }
    }
    return false;
  }
  void Build() const {
    if (built_) return;
    built_ = true;
    seen_.assign(static_cast<std::size_t>(count_), 0);
    stamp_ = 0;
    if (boxes_.empty()) return;
    int a0 = 0, a1 = 0, b0 = 0, b1 = 0;
    bool first = true;
    for (const auto& [box, id] : boxes_) {
      int i0, i1, j0, j1;
      Span(box, i0, i1, j0, j1);
      a0 = first ? i0 : std::min(a0, i0);
      a1 = first ? i1 : std::max(a1, i1);
      b0 = first ? j0 : std::min(b0, j0);
      b1 = first ? j1 : std::max(b1, j1);
      first = false;
    }
    i0_ = a0;
    j0_ = b0;
    ni_ = a1 - a0 + 1;
    nj_ = b1 - b0 + 1;
    start_.assign(static_cast<std::size_t>(ni_) * static_cast<std::size_t>(nj_) + 1, 0);
    const auto each = [&](auto g) {
      for (const auto& [box, id] : boxes_) {
        int i0, i1, j0, j1;
        Span(box, i0, i1, j0, j1);
        for (int i = i0; i <= i1; ++i)
          for (int j = j0; j <= j1; ++j)
            g(static_cast<std::size_t>(i - i0_) * static_cast<std::size_t>(nj_) + static_cast<std::size_t>(j - j0_), id);
      }
    };
    each([&](std::size_t b, int) { ++start_[b + 1]; });
    for (std::size_t b = 1; b < start_.size(); ++b) start_[b] += start_[b - 1];
    ids_.assign(static_cast<std::size_t>(start_.back()), 0);
    std::vector<int> fill(start_.begin(), start_.end() - 1);
    each([&](std::size_t b, int id) { ids_[static_cast<std::size_t>(fill[b]++)] = id; });
  }
  std::vector<std::pair<QRectF, int>> boxes_;
  int count_ = 0;
  mutable bool built_ = false;
  mutable int i0_ = 0, j0_ = 0, ni_ = 0, nj_ = 0;
  mutable std::vector<int> start_, ids_;
  mutable std::vector<unsigned> seen_;
  mutable unsigned stamp_ = 0;
};

// Places scored by their distance from the mark's centre (fromMark) and from the layout place (c.Distance), nearest
// the mark first, then nearest the layout place; of places as near both ways, the one found first (left, then up).
template <class Candidate, class Scored>
std::vector<Candidate> NearestFirst(std::vector<Scored>& found) {
  std::sort(found.begin(), found.end(), [](const Scored& a, const Scored& b) {
    if (a.fromMark != b.fromMark) return a.fromMark < b.fromMark;
    if (a.c.Distance != b.c.Distance) return a.c.Distance < b.c.Distance;
    const QRect &p = a.c.Cell.Box, &q = b.c.Cell.Box;
    return p.left() != q.left() ? p.left() < q.left() : p.top() < q.top();
  });
  std::vector<Candidate> out;
  out.reserve(found.size());
  for (const Scored& f : found) out.push_back(f.c);
  return out;
}

}  // namespace

// What stands about the mark being placed, filed by place: bars, texts and multipliers (numbers of nearBars_,
// nearTexts_ and nearLabels_), each grown by a pixel.
struct CentreMarkRoom::NearFiled {
  Buckets BarsAt, TextsAt, LabelsAt;
};

int CentreMarkRoom::AddLabel(const SlidingLabel& label) {
  labels_.push_back(label);
  return static_cast<int>(labels_.size()) - 1;
}

int CentreMarkRoom::AddMark(const CentreMarkDisc& mark) {
  marks_.push_back(mark);
  return static_cast<int>(marks_.size()) - 1;
}

const TextCellBox& CentreMarkRoom::Label(int label) const { return labels_.at(static_cast<std::size_t>(label)).Cell; }

bool CentreMarkRoom::ClearOf(const TextCellBox& cell, const TextCellBox& other) const {
  // A quarter em of room all round, so the character does not read as part of a figure beside it ("2.0剛").
  const double room = std::max(kMargin, cell.Em / 4.0);
  return !Area(cell.Box).adjusted(-room, -room, room, room).intersects(Area(other.Box)) && !CellsRunInto(cell, other);
}

bool CentreMarkRoom::ClearOfLabel(const TextCellBox& cell, int mark, const TextCellBox& label) const {
  if (!ClearOf(cell, label)) return false;
  QLineF between;
  if (!BetweenLine(Area(cell.Box), marks_[static_cast<std::size_t>(mark)], between)) return true;
  return !SegmentMeetsBox(between, Area(label.Box).adjusted(-kMargin, -kMargin, kMargin, kMargin));
}

bool CentreMarkRoom::Free(const TextCellBox& cell, int mark, bool layout, int ignoredLabel, bool between,
                          bool margin) const {
  const QRectF box = Area(cell.Box);
  const QRectF wide = box.adjusted(-kMargin, -kMargin, kMargin, kMargin);
  // A bar, text or multiplier that keeps the cell from standing here lies within an em of it.
  const double em = std::max(1, cell.Em);
  const QRectF about = box.adjusted(-em, -em, em, em);
  if (nearAt_->BarsAt.Any(about, [&](int i) { return wide.intersects(nearBars_[static_cast<std::size_t>(i)]); }))
    return false;
  const CentreMarkDisc& own = marks_[static_cast<std::size_t>(mark)];
  const QPointF middle = box.center();
  for (std::size_t j = 0; j < marks_.size(); ++j) {
    if (layout && static_cast<int>(j) == mark) continue;
    const double d = DistanceToBox(marks_[j].Centre, box);
    if (d <= marks_[j].Reach + kMargin) return false;
    if (static_cast<int>(j) == mark) continue;
    const double apart = QLineF(own.Centre, marks_[j].Centre).length();
    // Of two marks more than an em apart, the character's cell stands nearer its own.
    if (apart > cell.Em && DistanceToBox(own.Centre, box) + kMargin >= d) return false;
    // Of two more than half an em apart, its middle stands a quarter em nearer its own centre (a pixel more, as
    // the rings' centres are read back from rounded ellipses).
    if (margin && apart > cell.Em / 2.0 - kMargin &&
        QLineF(middle, marks_[j].Centre).length() - QLineF(middle, own.Centre).length() < cell.Em / 4.0 + kMargin)
      return false;
  }
  if (nearAt_->TextsAt.Any(about, [&](int i) { return !ClearOf(cell, nearTexts_[static_cast<std::size_t>(i)]); }))
    return false;
  if (ignoredLabel != kAnyLabel && nearAt_->LabelsAt.Any(about, [&](int k) {
        const std::size_t i = nearLabels_[static_cast<std::size_t>(k)];
        return static_cast<int>(i) != ignoredLabel && !ClearOf(cell, labels_[i].Cell);
      }))
    return false;
  // A leader drawn before is kept clear of as a text is.
  const double room = std::max(kMargin, cell.Em / 4.0);
  for (const QLineF& l : leaders_)
    if (SegmentMeetsBox(l, box.adjusted(-room, -room, room, room))) return false;
  return !between || NothingBetween(cell, mark, ignoredLabel);
}

// Whether the cell's middle stands beyond its own mark from the nearest other mark: the angle at its own centre
// between the way from the other mark and the way to the middle is no wider than `within` (radians).
bool CentreMarkRoom::FarSide(const TextCellBox& cell, int mark, double within) const {
  const QPointF own = marks_[static_cast<std::size_t>(mark)].Centre;
  const CentreMarkDisc* other = nullptr;
  for (std::size_t j = 0; j < marks_.size(); ++j)
    if (static_cast<int>(j) != mark && (!other || QLineF(own, marks_[j].Centre).length() < QLineF(own, other->Centre).length()))
      other = &marks_[j];
  if (!other) return true;
  const QPointF out = Area(cell.Box).center() - own, away = own - other->Centre;
  const double lengths = std::hypot(out.x(), out.y()) * std::hypot(away.x(), away.y());
  return lengths <= 0 || out.x() * away.x() + out.y() * away.y() >= lengths * std::cos(within) - 1e-9;
}

bool CentreMarkRoom::NothingBetween(const TextCellBox& cell, int mark, int ignoredLabel) const {
  QLineF between;
  if (!BetweenLine(Area(cell.Box), marks_[static_cast<std::size_t>(mark)], between)) return true;
  const auto meets = [&](const QRectF& r) { return SegmentMeetsBox(between, r.adjusted(-kMargin, -kMargin, kMargin, kMargin)); };
  for (const QRectF& bar : nearBars_)
    if (meets(bar)) return false;
  for (const TextCellBox& t : nearTexts_)
    if (meets(Area(t.Box))) return false;
  for (std::size_t i : nearLabels_)
    if (ignoredLabel != kAnyLabel && static_cast<int>(i) != ignoredLabel && meets(Area(labels_[i].Cell.Box)))
      return false;
  // Another mark's rings and cross stand between wherever they reach the line, even where they overlap its own
  // (two centres close together): such a mark's characters stand where nothing lies between, else within a module.
  for (std::size_t j = 0; j < marks_.size(); ++j)
    if (static_cast<int>(j) != mark && SegmentDistance(marks_[j].Centre, between) <= marks_[j].Reach + kMargin)
      return false;
  return true;
}

// The places about the mark where the cell keeps clear of the mark's rings and cross and within half an em of its
// ring, nearest the layout place first.
std::vector<CentreMarkRoom::Candidate> CentreMarkRoom::Around(const TextCellBox& layout, int mark) const {
  const CentreMarkDisc& m = marks_[static_cast<std::size_t>(mark)];
  const int em = std::max(1, layout.Em);
  const int w = layout.Box.width(), h = layout.Box.height();
  const double near = em / 2.0 - kMargin;
  const int step = std::max(1, em / 32);
  const double span = m.Ring + em / 2.0 + 1;
  std::vector<Candidate> out;
  for (int x = static_cast<int>(std::floor(m.Centre.x() - span - w)); x <= m.Centre.x() + span; x += step)
    for (int y = static_cast<int>(std::floor(m.Centre.y() - span - h)); y <= m.Centre.y() + span; y += step) {
      TextCellBox c = layout;
      c.Box.moveTopLeft(QPoint(x, y));
      const double d = DistanceToBox(m.Centre, Area(c.Box));
      if (d <= m.Reach + kMargin || d - m.Ring > near) continue;
      out.push_back({c, std::hypot(x - layout.Box.left(), y - layout.Box.top())});
    }
  // Of two places as near the layout place, the one farther from the other marks first.
  std::vector<std::pair<double, std::size_t>> order;
  order.reserve(out.size());
  for (std::size_t k = 0; k < out.size(); ++k) {
    double far = 0;
    for (std::size_t j = 0; j < marks_.size(); ++j)
      if (static_cast<int>(j) != mark) far += QLineF(Area(out[k].Cell.Box).center(), marks_[j].Centre).length();
    order.push_back({far, k});
  }
  std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
    const double da = out[a.second].Distance, db = out[b.second].Distance;
    if (da != db) return da < db;
    return a.first > b.first;
  });
  std::vector<Candidate> sorted;
  sorted.reserve(out.size());
  for (const auto& o : order) sorted.push_back(out[o.second]);
  return sorted;
}

// The places off the mark's rings and cross within a module of its ring, nearest the mark's centre first (of two
// as near, the one that moves the least from the layout place).
std::vector<CentreMarkRoom::Candidate> CentreMarkRoom::WithinModule(const TextCellBox& layout, int mark) const {
  const CentreMarkDisc& m = marks_[static_cast<std::size_t>(mark)];
  const int em = std::max(1, layout.Em);
  const int w = layout.Box.width(), h = layout.Box.height();
  const int step = std::max(1, em / 16);
  const double span = m.Ring + module_ + 1;
  struct Scored {
    Candidate c;
    double fromMark;
  };
  std::vector<Scored> found;
  for (int x = static_cast<int>(std::floor(m.Centre.x() - span - w)); x <= m.Centre.x() + span; x += step)
    for (int y = static_cast<int>(std::floor(m.Centre.y() - span - h)); y <= m.Centre.y() + span; y += step) {
      TextCellBox c = layout;
      c.Box.moveTopLeft(QPoint(x, y));
      const double d = DistanceToBox(m.Centre, Area(c.Box));
      if (d <= m.Reach + kMargin || d - m.Ring > module_ - kMargin) continue;
      found.push_back({{c, std::hypot(x - layout.Box.left(), y - layout.Box.top())}, d});
    }
  return NearestFirst<Candidate>(found);
}

bool CentreMarkRoom::LabelMayStand(int label, const TextCellBox& cell) const {
  const QRectF wide = Area(cell.Box).adjusted(-kMargin, -kMargin, kMargin, kMargin);
  for (const QRectF& bar : bars_)
    if (bar != labels_[static_cast<std::size_t>(label)].Bar && wide.intersects(bar)) return false;
  for (const TextCellBox& t : texts_)
    if (!ClearOf(cell, t)) return false;
  for (std::size_t i = 0; i < labels_.size(); ++i)
    if (static_cast<int>(i) != label && !ClearOf(cell, labels_[i].Cell)) return false;
  // A label under a mark may slide from under it; one clear of a mark stays clear.
  const TextCellBox& was = labels_[static_cast<std::size_t>(label)].Cell;
  for (const CentreMarkDisc& m : marks_)
    if (DistanceToBox(m.Centre, Area(was.Box)) > m.Reach + kMargin &&
        DistanceToBox(m.Centre, Area(cell.Box)) <= m.Reach + kMargin)
      return false;
  return true;
}

void CentreMarkRoom::AddLine(const QLineF& line, bool keepOff) { lines_.push_back({line, keepOff}); }

void CentreMarkRoom::Gather(const QRectF& scope) {
  nearBars_.clear();
  nearTexts_.clear();
  nearLabels_.clear();
  for (const QRectF& bar : bars_)
    if (scope.intersects(bar)) nearBars_.push_back(bar);
  for (const TextCellBox& t : texts_)
    if (scope.intersects(Area(t.Box))) nearTexts_.push_back(t);
  for (std::size_t i = 0; i < labels_.size(); ++i)
    if (scope.intersects(Area(labels_[i].Cell.Box))) nearLabels_.push_back(i);
  auto filed = std::make_shared<NearFiled>();
  const auto grown = [](const QRectF& r) { return r.adjusted(-1, -1, 1, 1); };
  for (std::size_t i = 0; i < nearBars_.size(); ++i) filed->BarsAt.Add(grown(nearBars_[i]), static_cast<int>(i));
  for (std::size_t i = 0; i < nearTexts_.size(); ++i)
    filed->TextsAt.Add(grown(Area(nearTexts_[i].Box)), static_cast<int>(i));
  for (std::size_t i = 0; i < nearLabels_.size(); ++i)
    filed->LabelsAt.Add(grown(Area(labels_[nearLabels_[i]].Cell.Box)), static_cast<int>(i));
  nearAt_ = std::move(filed);
}

QRectF CentreMarkRoom::Bounds(int mark) const {
  if (bounds_.isValid()) return bounds_;
  const CentreMarkDisc& m = marks_[static_cast<std::size_t>(mark)];
  const double span = m.Reach + 4 * std::max(module_, 64.0);
  return QRectF(m.Centre - QPointF(span, span), m.Centre + QPointF(span, span));
}

namespace {

// A line's band: a pixel of its pen and two either side.
QRectF Band(const QLineF& l) {
  return QRectF(QPointF(std::min(l.x1(), l.x2()) - 2, std::min(l.y1(), l.y2()) - 2),
                QPointF(std::max(l.x1(), l.x2()) + 3, std::max(l.y1(), l.y2()) + 3));
}

bool Axial(const QLineF& l) { return l.dx() == 0 || l.dy() == 0; }

}  // namespace

// What a leader may meet: what it may not cross (texts, multipliers, dimension dots), the bars it may not run along
// and the bands of the plan's straight lines, each filed grown by the room a leader keeps from it and a pixel.
struct CentreMarkRoom::Obstacles {
  std::vector<QRectF> Crossed;  // grown by the pixel of room a leader keeps
  Buckets CrossedAt;
  Buckets BarsAt;  // numbers of bars_
  std::vector<QRectF> Bands;
  Buckets BandsAt;
  Buckets LinesAt;  // numbers of lines_
  double Em = 1;    // the character's
};

bool CentreMarkRoom::KeepsOffLines(const TextCellBox& cell) const {
  const QRectF wide = Area(cell.Box).adjusted(-kMargin, -kMargin, kMargin, kMargin);
  for (const Line& l : lines_)
    if (l.KeepOff && SegmentMeetsBox(l.At, wide)) return false;
  for (const QRectF& spot : spots_)
    if (wide.intersects(spot)) return false;
  return true;
}

bool CentreMarkRoom::NeedsLeader(const TextCellBox& cell, int mark) const {
  const CentreMarkDisc& m = marks_[static_cast<std::size_t>(mark)];
  const double off = DistanceToBox(m.Centre, Area(cell.Box)) - m.Ring;
  if (module_ > 0 && off > module_ - kMargin) return true;
  double apart = 1e300;
  for (std::size_t j = 0; j < marks_.size(); ++j)
    if (static_cast<int>(j) != mark) apart = std::min(apart, QLineF(m.Centre, marks_[j].Centre).length());
  // A lone mark's character reads as its own within a module.
  return off > cell.Em / 2.0 - kMargin && apart > cell.Em / 2.0 - kMargin && apart < 1e300;
}

bool CentreMarkRoom::LeaderClear(const QPoint* leader, int count, const TextCellBox& cell, int mark,
                                 const Obstacles& near, bool firstCleared) const {
  const CentreMarkDisc& own = marks_[static_cast<std::size_t>(mark)];
  const QRectF box = Area(cell.Box);
  const QRectF area = Bounds(mark);
  for (int k = 0; k < count; ++k)
    if (!area.contains(QPointF(leader[k]))) return false;
  if (DistanceToBox(QPointF(leader[0]), box) > 1.5) return false;
  const QPointF end(leader[count - 1]);
  // The last stretch meets the ring from outside.
  const QPointF before(leader[count - 2]);
  if (QPointF::dotProduct(end - before, end - own.Centre) >= 0) return false;
  // A bend stands on no bar.
  if (count == 3) {
    const QPointF bend(leader[1]);
    if (near.BarsAt.Any(QRectF(bend - QPointF(1, 1), bend + QPointF(1, 1)), [&](int i) {
          return bars_[static_cast<std::size_t>(i)].adjusted(-kMargin, -kMargin, kMargin, kMargin).contains(bend);
        }))
      return false;
  }
  for (int k = firstCleared ? 1 : 0; k + 1 < count; ++k)
    if (!StretchClear({leader[k], leader[k + 1], k == 0, k + 2 == count}, cell, mark, near)) return false;
  return true;
}

bool CentreMarkRoom::StretchClear(const Stretch& key, const TextCellBox& cell, int mark, const Obstacles& near) const {
  const QRectF box = Area(cell.Box);
  {
    const QLineF seg{QPointF(key.From), QPointF(key.To)};
    const double length = seg.length();
    if (length < 1) return false;
    // Off its own cell but where it starts.
    const QLineF rest = key.First ? QLineF(seg.pointAt(std::min(1.0, 1.5 / length)), seg.p2()) : seg;
    if (SegmentMeetsBox(rest, box)) return false;
    return StretchOpen(seg, length, key.Last, mark, near);
  }
}

bool CentreMarkRoom::StretchOpen(const QLineF& seg, double length, bool last, int mark, const Obstacles& near) const {
  const CentreMarkDisc& own = marks_[static_cast<std::size_t>(mark)];
  // Half the cross's pen and a pixel.
  constexpr double kArm = 3;
  {
    if (near.CrossedAt.Along(seg, [&](int i) {
          return SegmentMeetsBox(seg, near.Crossed[static_cast<std::size_t>(i)]);
        }))
      return false;
    // A stretch beside a bar's side, a grid line or a dimension line reads as that line's outline: none runs within
    // 30 degrees of one, less than a quarter em from it (touching included; a pixel more, as the lines are drawn
    // with pens), side by side for more than half an em (a pixel less).
    const double close = near.Em / 4 + kMargin, beside = near.Em / 2 - kMargin;
    if (near.BarsAt.Along(seg, [&](int i) {
          const QRectF& bar = bars_[static_cast<std::size_t>(i)];
          if (RunsAlong(seg, bar.adjusted(-kMargin, -kMargin, kMargin, kMargin), std::min(bar.width(), bar.height())))
            return true;
          for (const QLineF& side : Sides(bar))
            if (BesideLength(seg, length, side, close) > beside) return true;
          return false;
        }))
      return false;
    if (near.BandsAt.Along(seg, [&](int i) { return RunsAlong(seg, near.Bands[static_cast<std::size_t>(i)]); }))
      return false;
    if (near.LinesAt.Along(seg, [&](int i) {
          return BesideLength(seg, length, lines_[static_cast<std::size_t>(i)].At, close) > beside;
        }))
      return false;
    for (const QLineF& other : leaders_) {
      if (seg.intersects(other, nullptr) == QLineF::BoundedIntersection) return false;
      if (SegmentDistance(other.p1(), seg) < 3 || SegmentDistance(other.p2(), seg) < 3) return false;
    }
    // The marks, pixel by pixel: off the other marks (but where its own ring lies within one's reach), outside
    // its own ring and clear of its cross (whose arms reach past the ring).
    bool nearMark = last;
    for (const CentreMarkDisc& d : marks_) nearMark = nearMark || SegmentDistance(d.Centre, seg) <= d.Reach + kMargin;
    if (!nearMark) return true;
    const int steps = static_cast<int>(std::ceil(length));
    // Only the points within a few pixels of a mark's reach can fail: the runs of them along the stretch.
    std::vector<std::pair<int, int>> runs;
    for (std::size_t j = 0; j < marks_.size(); ++j) {
      const double r = marks_[j].Reach + kArm + kMargin + 2;
      const QPointF off = seg.p1() - marks_[j].Centre;
      const double a = seg.dx() * seg.dx() + seg.dy() * seg.dy();
      const double b = 2 * (off.x() * seg.dx() + off.y() * seg.dy());
      const double c = off.x() * off.x() + off.y() * off.y() - r * r;
      const double disc = b * b - 4 * a * c;
      if (disc < 0) continue;
      const double t0 = (-b - std::sqrt(disc)) / (2 * a), t1 = (-b + std::sqrt(disc)) / (2 * a);
      const int from = std::max(0, static_cast<int>(std::floor(t0 * steps)) - 1);
      const int to = std::min(steps, static_cast<int>(std::ceil(t1 * steps)) + 1);
      if (from <= to) runs.emplace_back(from, to);
    }
    for (const auto& [from, to] : runs)
    for (int i = from; i <= to; ++i) {
      const QPointF p = seg.pointAt(static_cast<double>(i) / steps);
      const double fromOwn = QLineF(p, own.Centre).length();
      for (std::size_t j = 0; j < marks_.size(); ++j) {
        if (static_cast<int>(j) == mark || QLineF(p, marks_[j].Centre).length() > marks_[j].Reach + kMargin) continue;
        const bool inside = QLineF(own.Centre, marks_[j].Centre).length() + own.Ring <= marks_[j].Reach;
        if (!inside) return false;
      }
      if (last && i == steps) continue;
      if (fromOwn < own.Ring - 1.5 - (last && length - i < 3 ? 2 : 0)) return false;
      const QPointF d = p - own.Centre;
      if ((std::abs(d.y()) < kArm + kMargin && std::abs(d.x()) <= own.Reach) ||
          (std::abs(d.x()) < kArm + kMargin && std::abs(d.y()) <= own.Reach))
        return false;
    }
  }
  return true;
}

MarkLeader CentreMarkRoom::Leader(const TextCellBox& cell, int mark) const {
  return Leader(cell, mark, Filed(cell.Em));
}

CentreMarkRoom::Obstacles CentreMarkRoom::Filed(int em) const {
  Obstacles near;
  near.Em = std::max(1, em);
  const double close = near.Em / 4 + kMargin;
  const auto grown = [](const QRectF& r, double by) { return r.adjusted(-by, -by, by, by); };
  for (const TextCellBox& t : texts_) near.Crossed.push_back(Area(t.Box));
  for (const SlidingLabel& l : labels_) near.Crossed.push_back(Area(l.Cell.Box));
  near.Crossed.insert(near.Crossed.end(), spots_.begin(), spots_.end());
  for (std::size_t i = 0; i < near.Crossed.size(); ++i) {
    near.Crossed[i] = grown(near.Crossed[i], kMargin);
    near.CrossedAt.Add(grown(near.Crossed[i], 1), static_cast<int>(i));
  }
  for (std::size_t i = 0; i < bars_.size(); ++i) near.BarsAt.Add(grown(bars_[i], close + 1), static_cast<int>(i));
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const QLineF& l = lines_[i].At;
    near.LinesAt.Add(grown(QRectF(QPointF(std::min(l.x1(), l.x2()), std::min(l.y1(), l.y2())),
                                  QPointF(std::max(l.x1(), l.x2()), std::max(l.y1(), l.y2()))),
                           close + 1),
                     static_cast<int>(i));
  }
  for (const Line& l : lines_)
    if (Axial(l.At)) {
      near.Bands.push_back(Band(l.At));
      near.BandsAt.Add(grown(near.Bands.back(), 1), static_cast<int>(near.Bands.size()) - 1);
    }
  return near;
}

MarkLeader CentreMarkRoom::Leader(const TextCellBox& cell, int mark, const Obstacles& near) const {
  const CentreMarkDisc& m = marks_[static_cast<std::size_t>(mark)];
  const QRectF box = Area(cell.Box);
  const QPointF middle = box.center();
  const double em = std::max(1, cell.Em);
  const double radius = m.Ring - 1;  // within the ring's ink
  const auto round = [](QPointF p) { return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y()))); };
  const auto onRing = [&](QPointF toward) {
    const QLineF way(m.Centre, toward);
    return round(way.pointAt(radius / way.length()));
  };
  // Where the line from the cell's middle towards a point leaves the cell.
  const auto leaving = [&](QPointF toward) {
    const QLineF way(middle, toward);
    const auto exit = [](double from, double d, double low, double high) {
      if (d > 0) return (high - from) / d;
      if (d < 0) return (low - from) / d;
      return 1e300;
    };
    const double t = std::min(exit(middle.x(), way.dx(), box.left(), box.right()),
                              exit(middle.y(), way.dy(), box.top(), box.bottom()));
    return round(way.pointAt(std::min(1.0, t)));
  };
  // Every leader looked at with its length (a bend counts half an em), then tried shortest first (of two as long,
  // the one looked at first): taken from a heap one by one, so that the first clear one ends the search.
  // A candidate whose first stretch is already known to be clear says so (Cleared); one known not to be is left out.
  struct Try {
    double Score;
    int Order, Count;
    bool Cleared;
    QPoint At[3];
  };
  std::vector<Try> candidates;
  candidates.reserve(1024);
  int order = 0;
  const auto length = [](QPoint a, QPoint b) {
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    return std::sqrt(dx * dx + dy * dy);
  };
  const auto consider = [&](std::initializer_list<QPoint> l, bool cleared = false) {
    Try t{l.size() == 3 ? em / 2 : 0, order++, static_cast<int>(l.size()), cleared, {}};
    int k = 0;
    for (const QPoint& p : l) t.At[k++] = p;
    for (int j = 0; j + 1 < t.Count; ++j) t.Score += length(t.At[j], t.At[j + 1]);
    candidates.push_back(t);
  };
  if (box.contains(m.Centre)) return {};
  std::vector<QPointF> ends{m.Centre + (middle - m.Centre)};
  for (int a = 0; a < 360; a += 5) {
    const double r = a * 3.14159265358979323846 / 180;
    ends.push_back(m.Centre + QPointF(std::cos(r), std::sin(r)) * 100);
  }
  for (const QPointF& toward : ends) {
    const QPoint e = onRing(toward);
    consider({leaving(QPointF(e)), e});
    // Straight up or down, or straight across, from the cell's edge.
    if (e.x() > box.left() && e.x() < box.right())
      consider({QPoint(e.x(), static_cast<int>(std::lround(e.y() < box.top() ? box.top() : box.bottom()))), e});
    if (e.y() > box.top() && e.y() < box.bottom())
      consider({QPoint(static_cast<int>(std::lround(e.x() < box.left() ? box.left() : box.right())), e.y()), e});
    // Across, then up or down to the ring; up or down, then across.
    if (e.x() < box.left() || e.x() > box.right()) {
      const QPoint s(static_cast<int>(std::lround(e.x() < box.left() ? box.left() : box.right())),
                     static_cast<int>(std::lround(middle.y())));
      consider({s, QPoint(e.x(), s.y()), e});
    }
    if (e.y() < box.top() || e.y() > box.bottom()) {
      const QPoint s(static_cast<int>(std::lround(middle.x())),
                     static_cast<int>(std::lround(e.y() < box.top() ? box.top() : box.bottom())));
      consider({s, QPoint(s.x(), e.y()), e});
    }
  }
  // A bend anywhere about the two, the last stretch straight to the centre.
  const QRectF scope = (box | QRectF(m.Centre - QPointF(m.Reach, m.Reach), m.Centre + QPointF(m.Reach, m.Reach)))
                           .adjusted(-2 * em, -2 * em, 2 * em, 2 * em);
  const double step = std::max(2.0, em / 3);
  for (double x = scope.left(); x <= scope.right(); x += step)
    for (double y = scope.top(); y <= scope.bottom(); y += step) {
      const QPointF bend(std::round(x), std::round(y));
      if (box.adjusted(-1, -1, 1, 1).contains(bend) || QLineF(bend, m.Centre).length() <= m.Reach + 2) continue;
      // The three leaders through this bend share their first stretch: asked once, here.
      const QPoint from = leaving(bend), at = round(bend);
      const QPointF off = bend - m.Centre;
      const int tries = 1 + (std::abs(off.x()) < radius) + (std::abs(off.y()) < radius);
      if (!StretchClear({from, at, true, false}, cell, mark, near)) {
        order += tries;
        continue;
      }
      consider({from, at, onRing(bend)}, true);
      // Or from the bend straight up or down, or straight across, to the ring.
      if (std::abs(off.x()) < radius) {
        const double rise = std::sqrt(radius * radius - off.x() * off.x());
        consider({from, at, round(m.Centre + QPointF(off.x(), off.y() < 0 ? -rise : rise))}, true);
      }
      if (std::abs(off.y()) < radius) {
        const double run = std::sqrt(radius * radius - off.y() * off.y());
        consider({from, at, round(m.Centre + QPointF(off.x() < 0 ? -run : run, off.y()))}, true);
      }
    }
  const auto later = [](const Try& a, const Try& b) { return a.Score != b.Score ? a.Score > b.Score : a.Order > b.Order; };
  std::make_heap(candidates.begin(), candidates.end(), later);
  for (auto last = candidates.end(); last != candidates.begin(); --last) {
    std::pop_heap(candidates.begin(), last, later);
    const Try& c = *(last - 1);
    if (LeaderClear(c.At, c.Count, cell, mark, near, c.Cleared)) return MarkLeader(c.At, c.At + c.Count);
  }
  return {};
}

// The places beyond a module of the mark's ring within the plan's area, nearest the mark's centre first (of two as
// near, the one that moves the least from the layout place).
std::vector<CentreMarkRoom::Candidate> CentreMarkRoom::Farther(const TextCellBox& layout, int mark, double from,
                                                               double to) const {
  const CentreMarkDisc& m = marks_[static_cast<std::size_t>(mark)];
  const int em = std::max(1, layout.Em);
  const int w = layout.Box.width(), h = layout.Box.height();
  const int step = std::max(1, em / 8);
  const QRectF area = Bounds(mark);
  struct Scored {
    Candidate c;
    double fromMark;
  };
  std::vector<Scored> found;
  // The places on the plan's lattice of steps; of them only those whose cell comes nearer the centre than `to`.
  const int left = static_cast<int>(std::ceil(area.left())), top = static_cast<int>(std::ceil(area.top()));
  const auto first = [&](int start, double least) {
    return least <= start ? start : start + static_cast<int>(std::floor((least - start) / step)) * step;
  };
  const int x0 = first(left, m.Centre.x() - to - w - step), y0 = first(top, m.Centre.y() - to - h - step);
  for (int x = x0; x + w <= area.right() && x <= m.Centre.x() + to + step; x += step) {
    // The places of this column nearer than `from` (a pixel within, so that none of them is passed over) were
    // looked at in the rings before: stepped over.
    const double dx = std::max({x - m.Centre.x(), 0.0, m.Centre.x() - (x + w)});
    const double inner = dx < from ? std::sqrt(from * from - dx * dx) - 1 : -1;
    for (int y = y0; y + h <= area.bottom() && y <= m.Centre.y() + to + step; y += step) {
      if (inner > 0 && y > m.Centre.y() - inner - h && y < m.Centre.y() + inner) {
        y += static_cast<int>(std::floor((m.Centre.y() + inner - y) / step)) * step;
        continue;
      }
      TextCellBox c = layout;
      c.Box.moveTopLeft(QPoint(x, y));
      const double d = DistanceToBox(m.Centre, Area(c.Box));
      if (d < from || d >= to || d - m.Ring <= module_ - kMargin) continue;
      found.push_back({{c, std::hypot(x - layout.Box.left(), y - layout.Box.top())}, d});
    }
  }
  return NearestFirst<Candidate>(found);
}

MarkPlacement CentreMarkRoom::Place(const TextCellBox& layout, int mark) {
  const auto take = [&](const TextCellBox& c, MarkStep how, const MarkLeader& leader = {}) {
    texts_.push_back(c);
    for (std::size_t k = 0; k + 1 < leader.size(); ++k) leaders_.emplace_back(QPointF(leader[k]), QPointF(leader[k + 1]));
    return MarkPlacement{c.Box.topLeft(), how, leader};
  };
  // Only what stands within reach of the places looked at counts (a multiplier slid here stays within its wall).
  const CentreMarkDisc& m = marks_[static_cast<std::size_t>(mark)];
  const double span = m.Ring + std::max<double>(module_, layout.Em) + std::max(layout.Box.width(), layout.Box.height()) +
                      layout.Em;
  const QRectF scope = QRectF(m.Centre - QPointF(span, span), m.Centre + QPointF(span, span)) |
                       Area(layout.Box).adjusted(-layout.Em, -layout.Em, layout.Em, layout.Em);
  Gather(scope);

  if (Free(layout, mark, true, -1)) return take(layout, MarkStep::Layout);
  const std::vector<Candidate> around = Around(layout, mark);
  // The least move that clears all but the quarter em: where it also keeps the quarter em, it is the place; where
  // it would leave the character by the other mark, the far side of its own mark comes first.
  const auto least = std::find_if(around.begin(), around.end(),
                                  [&](const Candidate& c) { return Free(c.Cell, mark, false, -1, true, false); });
  if (least != around.end() && Free(least->Cell, mark, false, -1)) return take(least->Cell, MarkStep::Beside);
  if (least != around.end())
    for (const double within : {kFarCone, kFarHalf})
      for (const Candidate& c : around)
        if (FarSide(c.Cell, mark, within) && Free(c.Cell, mark, false, -1)) return take(c.Cell, MarkStep::Beside);
  for (const Candidate& c : around)
    if (Free(c.Cell, mark, false, -1)) return take(c.Cell, MarkStep::Beside);
  // No side free: slide the multiplier that frees one the least distance; the layout place counts among them.
  std::vector<Candidate> places{{layout, 0}};
  places.insert(places.end(), around.begin(), around.end());
  QRectF reach;
  for (const Candidate& c : places) reach |= Area(c.Cell.Box);
  // The places that no multiplier but one can close: clear of all but the multipliers.
  std::vector<const Candidate*> open;
  for (const Candidate& c : places)
    if (Free(c.Cell, mark, &c == &places.front(), kAnyLabel)) open.push_back(&c);
  const double room = std::max(kMargin, layout.Em / 4.0) + kMargin;
  reach.adjust(-room, -room, room, room);
  const int step = std::max(1, layout.Em / 32);
  int bestLabel = -1, bestSlide = 0;
  TextCellBox bestCell, bestLabelCell;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    const SlidingLabel& l = labels_[i];
    if (!reach.intersects(Area(l.Cell.Box))) continue;
    std::vector<const Candidate*> freed;
    for (const Candidate* c : open)
      if (Free(c->Cell, mark, c == &places.front(), static_cast<int>(i))) freed.push_back(c);
    if (freed.empty()) continue;
    for (int way : {-1, 1})
      for (int by = step; bestLabel < 0 || by < bestSlide; by += step) {
        TextCellBox moved = l.Cell;
        moved.Box.translate(l.AlongX ? way * by : 0, l.AlongX ? 0 : way * by);
        const double middle = l.AlongX ? Area(moved.Box).center().x() : Area(moved.Box).center().y();
        if (middle < l.From || middle > l.To) break;
        if (!LabelMayStand(static_cast<int>(i), moved)) continue;
        const auto found = std::find_if(freed.begin(), freed.end(), [&](const Candidate* c) {
          return ClearOfLabel(c->Cell, mark, moved);
        });
        if (found == freed.end()) continue;
        bestLabel = static_cast<int>(i);
        bestSlide = by;
        bestCell = (*found)->Cell;
        bestLabelCell = moved;
        break;
      }
  }
  if (bestLabel >= 0) {
    labels_[static_cast<std::size_t>(bestLabel)].Cell = bestLabelCell;
    return take(bestCell, MarkStep::Slid);
  }

  // Closed in: the clear place nearest the mark within a module of its ring, one with nothing between where two are
  // as near.
  const std::vector<Candidate> within = WithinModule(layout, mark);
  const int fine = std::max(1, layout.Em / 16);
  const Candidate* chosen = nullptr;
  for (auto c = within.begin(); c != within.end() && !chosen; ++c) {
    if (!Free(c->Cell, mark, false, -1, false)) continue;
    const double nearest = DistanceToBox(m.Centre, Area(c->Cell.Box));
    chosen = &*c;
    for (auto d = c; d != within.end(); ++d) {
      if (DistanceToBox(m.Centre, Area(d->Cell.Box)) > nearest + fine) break;
      if (Free(d->Cell, mark, false, -1)) {
        chosen = &*d;
        break;
      }
    }
  }
  std::optional<Obstacles> filed;
  const auto leaderFor = [&](const TextCellBox& c) {
    if (!filed) filed.emplace(Filed(layout.Em));
    return Leader(c, mark, *filed);
  };
  if (chosen) {
    if (!NeedsLeader(chosen->Cell, mark)) return take(chosen->Cell, MarkStep::WithinModule);
    const MarkLeader leader = leaderFor(chosen->Cell);
    if (!leader.empty()) return take(chosen->Cell, MarkStep::WithinModule, leader);
  }

  // Then every other clear place, nearest the mark first, within a module and farther off within the plan (kept off
  // the dimension lines there), until one takes a leader; places within half an em of one tried are passed over.
  Gather(Bounds(mark) | scope);
  std::vector<QPoint> tried;
  if (chosen) tried.push_back(chosen->Cell.Box.topLeft());
  const auto fresh = [&](const TextCellBox& c) {
    const int near = std::max(1, c.Em / 2);
    for (const QPoint& t : tried)
      if (std::abs(t.x() - c.Box.left()) < near && std::abs(t.y() - c.Box.top()) < near) return false;
    return true;
  };
  constexpr std::size_t kTries = 96;
  for (const Candidate& c : within) {
    if (tried.size() >= kTries) break;
    if (&c == chosen || !fresh(c.Cell) || !Free(c.Cell, mark, false, -1, false)) continue;
    if (!NeedsLeader(c.Cell, mark)) return take(c.Cell, MarkStep::WithinModule);
    tried.push_back(c.Cell.Box.topLeft());
    const MarkLeader leader = leaderFor(c.Cell);
    if (!leader.empty()) return take(c.Cell, MarkStep::WithinModule, leader);
  }
  // In rings of a module about the centre, nearest first, the plan's corners the last.
  const QRectF area = Bounds(mark);
  double farthest = 0;
  for (const QPointF& corner : {area.topLeft(), area.topRight(), area.bottomLeft(), area.bottomRight()})
    farthest = std::max(farthest, QLineF(m.Centre, corner).length());
  const double ring = std::max({module_, static_cast<double>(layout.Em), 1.0});
  for (double from = 0; from <= farthest && tried.size() < kTries; from += ring) {
    for (const Candidate& c : Farther(layout, mark, from, from + ring)) {
      if (tried.size() >= kTries) break;
      if (!fresh(c.Cell) || !KeepsOffLines(c.Cell) || !Free(c.Cell, mark, false, -1, false)) continue;
      tried.push_back(c.Cell.Box.topLeft());
      const MarkLeader leader = leaderFor(c.Cell);
      if (!leader.empty()) return take(c.Cell, MarkStep::Farther, leader);
    }
  }
  // No place takes a leader: the character goes to the key.
  return MarkPlacement{layout.Box.topLeft(), MarkStep::Key, {}};
}
