#include "calc/InputCheck.h"

#include <algorithm>

#include "calc/WallTables.h"
#include "calc/WallTallies.h"
#include "file/ProjectImageWindows.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "plan/SegmentOverlap.h"

namespace {

// Field positions of a WallTableEntry (0-based).
enum : int { kX1, kY1, kX2, kY2, kMult, kBraceSize, kBraceDir, kMudType, kColumnEnds };

enum class ElementKind { Panel, Brace, Mud };

QString FloorDigit(Floor f) { return f == Floor1F ? QStringLiteral("1") : QStringLiteral("2"); }
QString DirLetter(Dir d) { return d == DirX ? QStringLiteral("X") : QStringLiteral("Y"); }

// The class of a bearing-wall entry, or none. An entry with both brace and
// mud-wall fields (a brace and a mud wall on one span) counts as a brace.
std::optional<ElementKind> ClassOf(const WallTableEntry& e) {
  const int size = e.F[kBraceSize], dir = e.F[kBraceDir], mud = e.F[kMudType];
  if (size == 0 && dir == 0 && mud == 0) return ElementKind::Panel;
  if (size > 0 && dir > 0) return ElementKind::Brace;
  if (size == 0 && dir == 0 && mud > 0) return ElementKind::Mud;
  return std::nullopt;
}

QString ElementTail(Dir d, ElementKind k) {
  static const char* const kNames[] = {"面材壁", "筋カイ", "土壁"};
  return QStringLiteral("を始点とする%1方向%2が柱に接続していません！")
      .arg(DirLetter(d), QString::fromUtf8(kNames[static_cast<int>(k)]));
}

QString OpeningOffColumnTail(Dir d) {
  return d == DirX ? QStringLiteral("を始点とするX方向開口が柱に接続していません！")
                   : QStringLiteral("を始点とするY方向開口壁が柱に接続していません！");
}

QString OpeningOverWallTail(Dir d) {
  return QStringLiteral("を始点とする%1方向開口が壁と重複しています！").arg(DirLetter(d));
}

class Checker {
 public:
  Checker(const ProjectData& p, InputCheckResult& out) : p_(p), out_(out) {}

  int db = 0;  // DirectBelowBlocked
  int wc = 0;  // WallCalcBlocked

  void Add(const QString& line) { out_.Lines << line; }

  // Openings of a floor and direction: off a column (ColumnEnds < 2) or over a wall (Flag 2).
  int OpeningsOffColumns(Floor f, Dir d) { return WalkOpenings(f, d, false); }
  int OpeningsOverWalls(Floor f, Dir d) { return WalkOpenings(f, d, true); }

  // The six walks over the bearing walls of a floor that do not end on two columns.
  int WallsOffColumns(Floor f) {
    int found = 0;
    for (ElementKind k : {ElementKind::Panel, ElementKind::Brace, ElementKind::Mud})
      for (Dir d : {DirX, DirY}) {
        const WallTable& table = p_.Calc.BearingWalls[f][d];
        const int n = std::clamp(p_.Calc.BearingWallCount[f][d], 0, kWallTableCapacity);
        for (int s = 1; s <= n; ++s) {
          const WallTableEntry& e = table[static_cast<std::size_t>(s)];
          if (e.F[kMult] <= 0 || e.F[kColumnEnds] >= 2 || ClassOf(e) != k) continue;
          Add(PositionLine(f, d, e.F[kX1], e.F[kY1], ElementTail(d, k)));
          ++found;
        }
      }
    return found;
  }

  // Records of one placed list of a floor and direction with the same two
  // ends, in either order and whatever their kinds. The editors cut an older
  // wall that a new one covers, so only a file edited outside the program holds
  // such a pair; the tables would count the wall twice. Each later copy gives
  // one line, named by the end the editors put first.
  int DuplicateWalls(Floor f) {
    const struct {
      const PerFloorDir<PlacedWallList> ProjectData::*list;
      const PerFloorDir<int> ProjectData::*count;
      const char* name;
    } lists[] = {
        {&ProjectData::PanelWalls, &ProjectData::PanelWallCount, "面材壁"},
        {&ProjectData::Braces, &ProjectData::BraceCount, "筋カイ"},
        {&ProjectData::MudWalls, &ProjectData::MudWallCount, "土壁"},
        {&ProjectData::PanelQuasiWalls, &ProjectData::PanelQuasiWallCount, "面材準耐力壁"},
    };
    int found = 0;
    for (const auto& l : lists)
      for (Dir d : {DirX, DirY})
        found += Repeats((p_.*l.list)[f][d], (p_.*l.count)[f][d], f, d, QString::fromUtf8(l.name));
    return found;
  }

  // Records 2..count of one list (a floor and direction) with the same two
  // ends as an earlier one, in either order and whatever their kinds: a line
  // each, named by the end the editors put first and by the list's name.
  template <class List>
  int Repeats(const List& list, int count, Floor f, Dir d, const QString& name) {
    const int n = std::clamp(count, 0, static_cast<int>(list.size()) - 1);
    int found = 0;
    for (int j = 2; j <= n; ++j) {
      const auto& b = list[static_cast<std::size_t>(j)];
      const auto same = [&b](const auto& a) {
        return (a.X1 == b.X1 && a.Y1 == b.Y1 && a.X2 == b.X2 && a.Y2 == b.Y2) ||
               (a.X1 == b.X2 && a.Y1 == b.Y2 && a.X2 == b.X1 && a.Y2 == b.Y1);
      };
      if (std::none_of(list.begin() + 1, list.begin() + j, same)) continue;
      // X: the left end; Y: the lower end on the plan.
      const bool firstEnd = d == DirX ? b.X1 <= b.X2 : b.Y1 >= b.Y2;
      Add(PositionLine(f, d, firstEnd ? b.X1 : b.X2, firstEnd ? b.Y1 : b.Y2,
                       QStringLiteral("を始点とする%1方向%2が二重に入力されています！").arg(DirLetter(d), name)));
      ++found;
    }
    return found;
  }

  // Key-plan walls or openings of one list that lie over an earlier record of
  // the list: written twice (the same two ends, whatever their kinds), or over
  // a stretch of it of positive length on the same line. The direct-below
  // calculation would count the stretch twice, and refuses to run. Records
  // that touch at an end, and records of length 0 (the editor stores one for
  // an element drawn wholly in the margin), lie over nothing.
  int ClashingSegments(const KeyPlanList& l) {
    const SegmentList& list = l.Openings ? p_.Openings[l.F][l.D] : p_.PlanWalls[l.F][l.D];
    const QString name = l.Openings ? QStringLiteral("開口") : QStringLiteral("非耐力壁");
    const std::vector<SegmentClashAt> clashes = FindSegmentClashes(p_, l);
    for (const SegmentClashAt& c : clashes) {
      const PlanSegment& s = list[static_cast<std::size_t>(c.Slot)];
      // X: the left end; Y: the lower end on the plan.
      const bool firstEnd = l.D == DirX ? s.X1 <= s.X2 : s.Y1 >= s.Y2;
      const QString how = c.Kind == SegmentClash::Repeat ? QString() : QStringLiteral("一部");
      Add(PositionLine(l.F, l.D, firstEnd ? s.X1 : s.X2, firstEnd ? s.Y1 : s.Y2,
                       QStringLiteral("を始点とする%1方向%2が%3二重に入力されています！").arg(DirLetter(l.D), name, how)));
    }
    return static_cast<int>(clashes.size());
  }

 private:
  int WalkOpenings(Floor f, Dir d, bool overWall) {
    const SegmentList& list = p_.Openings[f][d];
    const int n = std::clamp(p_.OpeningCount[f][d], 0, kSegmentCapacity);
    int found = 0;
    for (int s = 1; s <= n; ++s) {
      const PlanSegment& o = list[static_cast<std::size_t>(s)];
      if (o.X1 <= 0 || o.Y1 <= 0) continue;
      if (overWall ? o.Flag != 2 : o.ColumnEnds >= 2) continue;
      Add(PositionLine(f, d, o.X1, o.Y1, overWall ? OpeningOverWallTail(d) : OpeningOffColumnTail(d)));
      ++found;
    }
    return found;
  }

  const ProjectData& p_;
  InputCheckResult& out_;
};

void KeyPlanGroup(const ProjectData& p, Checker& c, InputCheckResult& out) {
  out.ButtonEnabled[5] = true;
  out.SetMemoFont = true;
  const int storeys = p.StoreyCount;
  const bool anyStoreys = storeys == 1 || storeys == 2;
  const bool two = storeys == 2;
  const auto& g = p.GeneralItemsText;

  if (storeys == 0) {
    // Without a storey count no calculation can run.
    c.Add(QStringLiteral("階数の入力がありません"));
    c.db = 1;
    c.wc = 1;
  }
  if (g[3] == QLatin1String("0")) {
    c.Add(QStringLiteral("計画名の入力がありません"));
    c.db = 1;
  }
  if (g[7] == QLatin1String("0") && anyStoreys) {
    c.Add(QStringLiteral("1階壁量算定用床面積の入力忘れ"));
    c.db = 1;
  }
  if (g[8] == QLatin1String("0") && two) {
    c.Add(QStringLiteral("2階壁量算定用床面積の入力忘れ"));
    c.db = 1;
  }
  if (two) {
    const struct {
      Floor f;
      Dir d;
      const char* text;
    } walls[] = {
        {Floor2F, DirX, "２階X方向壁の入力が不十分です"},
        {Floor2F, DirY, "２階Y方向壁の入力が不十分です"},
        {Floor1F, DirX, "１階X方向壁の入力が不十分です"},
        {Floor1F, DirY, "１階Y方向壁の入力が不十分です"},
    };
    for (const auto& w : walls)
      if (p.PlanWallCount[w.f][w.d] < 1) {
        c.Add(QString::fromUtf8(w.text));
        c.db = 1;
      }
    if (c.OpeningsOffColumns(Floor2F, DirX)) c.db = 1;
    if (c.OpeningsOverWalls(Floor2F, DirX)) c.db = 1;
    if (c.OpeningsOffColumns(Floor2F, DirY)) c.db = 1;
    if (c.OpeningsOverWalls(Floor2F, DirY)) c.db = 1;
    for (Dir d : {DirX, DirY})
      if (p.Calc.BearingMultiplierKindCount[Floor2F][d] > 4) {
        c.Add(QStringLiteral("2階%1方向の壁倍率が4種を超えています。4種以内とします！").arg(DirLetter(d)));
        c.db = 1;
      }
  }
  if (anyStoreys) {
    if (c.OpeningsOffColumns(Floor1F, DirX)) c.wc = 1;
    if (c.OpeningsOffColumns(Floor1F, DirY)) c.wc = 1;
    if (c.OpeningsOffColumns(Floor1F, DirX)) c.db = 1;
    if (c.OpeningsOverWalls(Floor1F, DirX)) c.db = 1;
    if (c.OpeningsOffColumns(Floor1F, DirY)) c.db = 1;
    if (c.OpeningsOverWalls(Floor1F, DirY)) c.db = 1;
    for (Dir d : {DirX, DirY})
      if (p.Calc.BearingMultiplierKindCount[Floor1F][d] > 4) {
        c.Add(QStringLiteral("1階%1方向の壁倍率が4種を超えています。4種以内とします！").arg(DirLetter(d)));
        c.db = 1;
      }
  }
  // Key-plan walls and openings written twice, wholly or in part; only the
  // direct-below calculation of a two-storey house reads their lengths.
  if (two)
    for (const KeyPlanList& l : KeyPlanListsInCheckOrder())
      if (c.ClashingSegments(l)) c.db = 1;
}

void BearingWallGroup(const ProjectData& p, Checker& c) {
  const int storeys = p.StoreyCount;
  const bool anyStoreys = storeys == 1 || storeys == 2;
  const bool two = storeys == 2;
  const CalcResults& r = p.Calc;

  // W1-W4: many kinds are only a warning; they never lift another finding's block.
  const struct {
    Dir d;
    Floor f;
  } kindOrder[] = {{DirX, Floor1F}, {DirX, Floor2F}, {DirY, Floor1F}, {DirY, Floor2F}};
  for (const auto& k : kindOrder)
    if (r.BearingMultiplierKindCount[k.f][k.d] > 4)
      c.Add(QStringLiteral("%1方向%2階の耐力壁種別数が4種を超えています。しかし、")
                .arg(DirLetter(k.d), FloorDigit(k.f)));

  const struct {
    Floor f;
    Dir d;
    const char* text;
  } bearing[] = {
      {Floor2F, DirX, "２階X方向耐力壁の入力が不十分です"},
      {Floor2F, DirY, "２階Y方向耐力壁の入力が不十分です"},
      {Floor1F, DirX, "１階X方向耐力壁の入力が不十分です"},
      {Floor1F, DirY, "１階Y方向耐力壁の入力が不十分です"},
  };
  for (const auto& b : bearing)
    if (r.BearingWallCount[b.f][b.d] < 1 && (b.f == Floor2F ? two : anyStoreys)) {
      c.Add(QString::fromUtf8(b.text));
      c.wc = 1;
    }

  // W9-W12: missing quasi-bearing walls are only a warning as well.
  const struct {
    Floor f;
    Dir d;
    const char* text;
  } quasi[] = {
      {Floor1F, DirX, "１階X方向準耐力壁等の入力が不十分です。しかし"},
      {Floor1F, DirY, "１階Y方向準耐力壁等の入力が不十分です。しかし"},
      {Floor2F, DirX, "2階X方向準耐力壁等の入力が不十分です。しかし"},
      {Floor2F, DirY, "2階Y方向準耐力壁等の入力が不十分です。しかし"},
  };
  for (const auto& q : quasi)
    if (r.QuasiWallCount[q.f][q.d] < 1 && (q.f == Floor2F ? two : anyStoreys)) c.Add(QString::fromUtf8(q.text));

  if (p.QuarterRectCount[Floor2F] < 1 && two) {
    c.Add(QStringLiteral("2階1/4矩形の入力が不十分です"));
    c.wc = 1;
  }
  if (p.QuarterRectCount[Floor1F] < 1 && anyStoreys) {
    c.Add(QStringLiteral("1階1/4矩形の入力が不十分です"));
    c.wc = 1;
  }
  if (p.CentroidRectCount[Floor2F] < 1 && two) {
    c.Add(QStringLiteral("2階重心矩形の入力が不十分です"));
    c.wc = 1;
  }
  if (p.CentroidRectCount[Floor1F] < 1 && anyStoreys) {
    c.Add(QStringLiteral("1階重心矩形の入力が不十分です"));
    c.wc = 1;
  }
  if (storeys == 1 && c.db == 0 && c.wc == 0) c.Add(QStringLiteral("平屋建では直下率計算書は不要"));
  if (two && c.WallsOffColumns(Floor2F)) c.wc = 1;
  // A ratio of 0 stands for "not computed" until this project's direct-below
  // calculation has run; after it, 0 is a real ratio (nothing over a frame).
  // With no counted upper column the column ratio is no number at all.
  const BalanceResults& b = p.Balance;
  const bool ratiosComputed = p.Calc.CalcDone_2Storey[6] == 1;
  const bool wallJudged = ratiosComputed ? b.WallDirectBelowRatio >= 0 : b.WallDirectBelowRatio > 0;
  const bool columnJudged =
      b.DirectBelowColumnTotal != 0 && (ratiosComputed ? b.ColumnDirectBelowRatio >= 0 : b.ColumnDirectBelowRatio > 0);
  if (two && wallJudged && b.WallDirectBelowRatio < 0.6)
    c.Add(QStringLiteral("壁直下率が60%未満です。プラン修正が必要です。しかし"));
  if (two && columnJudged && b.ColumnDirectBelowRatio < 0.5)
    c.Add(QStringLiteral("柱直下率が50%未満です。プラン修正が必要です。しかし"));
  if (anyStoreys && c.WallsOffColumns(Floor1F)) c.wc = 1;

  // Walls written twice block the calculation: the tables would count them twice.
  if (two && c.DuplicateWalls(Floor2F)) c.wc = 1;
  if (anyStoreys && c.DuplicateWalls(Floor1F)) c.wc = 1;

  // Tables that kept only their first 100 entries.
  for (Floor f : {Floor2F, Floor1F}) {
    if (f == Floor2F && storeys == 1) continue;  // not rebuilt by this request
    for (Dir d : {DirX, DirY})
      if (r.BearingWallOverflow[f][d]) {
        c.Add(QStringLiteral("%1階%2方向の耐力壁等が100を超えています。100以内とします！")
                  .arg(FloorDigit(f), DirLetter(d)));
        c.wc = 1;
      }
  }
}

}  // namespace

QString PositionLine(Floor f, Dir d, int x1, int y1, const QString& tail) {
  const QString gx = FormatGeneral((x1 - 64) / 32.0);
  const QString gy = FormatGeneral((896 - y1) / 32.0);
  const QString floor = FloorDigit(f) + QStringLiteral("階　");
  if (d == DirX) return floor + QStringLiteral("Y") + gy + QStringLiteral("通 X") + gx + tail;
  return floor + QStringLiteral("X") + gx + QStringLiteral("通 Y") + gy + tail;
}

InputCheckResult CheckInput(ProjectData& p, const GeneralItemsInput& generalItems) {
  InputCheckResult out;
  // Preparation.
  BuildProjectImage(p, generalItems);
  TallyBearingWallsX_2F(p);
  TallyBearingWallsY_2F(p);
  TallyBearingWallsX_1F(p);
  TallyBearingWallsY_1F(p);

  Checker c(p, out);
  if (p.CheckKeyPlanFlag == 1) KeyPlanGroup(p, c, out);
  if (p.CheckWallPlanFlag == 1) BearingWallGroup(p, c);

  // Closing.
  if (p.CheckKeyPlanFlag == 1 && p.StoreyCount == 1) out.ButtonEnabled[5] = false;
  if (p.CheckKeyPlanFlag == 1 && p.StoreyCount == 2 && c.db == 1) {
    c.Add(QStringLiteral("直下率計算結果を中止します！"));
    out.ButtonEnabled[6] = true;
  }
  if (p.CheckWallPlanFlag == 1) {
    const bool run = c.wc == 0;
    c.Add(run ? QStringLiteral("壁量・四分割法・柱小径計算結果を表示します！")
              : QStringLiteral("壁量・四分割法・柱小径計算結果を中止します！"));
    for (int b : {1, 3, 4, 5}) out.ButtonEnabled[static_cast<std::size_t>(b)] = run;
    out.ButtonEnabled[6] = true;
    if (run && p.StoreyCount == 1) out.ButtonEnabled[5] = false;
  }
  out.DirectBelowBlocked = p.Calc.DirectBelowBlocked = c.db;
  out.WallCalcBlocked = p.Calc.WallCalcBlocked = c.wc;
  return out;
}

CheckRequestResult RunCheckRequest(ProjectData& p, const GeneralItemsInput& generalItems) {
  CheckRequestResult r;
  r.Refusal = CheckPlacedMultipliers(p);
  if (!r.Refusal.isEmpty()) {
    for (int b : {1, 3, 4, 5}) r.Check.ButtonEnabled[static_cast<std::size_t>(b)] = false;
    r.Check.ButtonEnabled[6] = true;
    return r;
  }
  BuildWallTables_2F(p);
  BuildWallTables_1F(p);
  r.Check = CheckInput(p, generalItems);
  return r;
}

bool CheckEnablesCalculation(const CheckRequestResult& request, int button) {
  if (!request.Refusal.isEmpty() || button < 1 || button > 5) return false;
  return request.Check.ButtonEnabled[static_cast<std::size_t>(button)].value_or(false);
}
