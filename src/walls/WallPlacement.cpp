#include "walls/WallPlacement.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "draw/Canvas.h"
#include "draw/PlanCoords.h"
#include "plan/TwoPressInput.h"
#include "walls/WallPages.h"

namespace {

int ClampX(int x) { return std::clamp(x, kGridLeft, kGridRight); }
int ClampY(int y) { return std::clamp(y, kGridTop, kGridBottom); }

bool PanelLike(WallKind kind) { return kind == WallKind::PanelWall || kind == WallKind::PanelQuasiWall; }

// Shortest wall, in plan pixels: three input units for panels, one module for
// braces and mud walls.
int MinimumLength(WallKind kind) { return PanelLike(kind) ? 24 : 32; }

const QString& TooShortMessage(WallKind kind) {
  switch (kind) {
    case WallKind::Brace: return kBraceTooShortMessage;
    case WallKind::MudWall: return kMudWallTooShortMessage;
    default: return kPanelTooShortMessage;
  }
}

// Kind, attribute and multiplier of a new wall as read from the tool, before
// anything changes.
struct NewWallFields {
  int Kind = 0;
  int Attribute = 0;
  std::optional<double> Multiplier;  // panel and quasi walls
};

// The opening reduction × 100: the coefficient written out with 15 significant
// digits must read as a whole number (0.39 gives 39, 1.0 gives 100; 0.155 is refused).
std::optional<int> ReductionHundredfold(const QString& text) {
  const std::optional<double> coefficient = ParseNumber(text);
  if (!coefficient) return std::nullopt;
  return ParseInt(QString::number(*coefficient * 100.0, 'g', 15));
}

// Reads the kind (and for quasi walls the reduction) of the tool; the message
// of what cannot be read otherwise.
std::optional<NewWallFields> ReadNewWall(const WallTool& tool, int braceAttribute, QString& message) {
  NewWallFields f;
  switch (tool.Kind) {
    case WallKind::PanelWall:
    case WallKind::PanelQuasiWall: {
      const bool quasi = tool.Kind == WallKind::PanelQuasiWall;
      f.Multiplier = ParseNumber(tool.MultiplierText);
      if (tool.Row < 0 || tool.Row > 3 || !f.Multiplier) {
        message = quasi ? kQuasiMultiplierMessage : kPanelMultiplierMessage;
        return std::nullopt;
      }
      f.Kind = tool.Row + 1;
      if (quasi) {
        const std::optional<int> reduction = tool.ReductionRow >= 0 && tool.ReductionRow <= 4
                                                 ? ReductionHundredfold(tool.ReductionText)
                                                 : std::nullopt;
        if (!reduction) {
          message = kOpeningReductionMessage;
          return std::nullopt;
        }
        f.Attribute = *reduction;
      }
      return f;
    }
    case WallKind::Brace:
      if (tool.Row < 0 || tool.Row > 7) {
        message = kBraceTypeMessage;
        return std::nullopt;
      }
      f.Kind = tool.Row + 1;
      f.Attribute = braceAttribute;
      return f;
    case WallKind::MudWall:
      if (tool.Row < 0 || tool.Row > 2) {
        message = kMudWallTypeMessage;
        return std::nullopt;
      }
      f.Kind = tool.Row + 1;
      return f;
    case WallKind::None:
      break;
  }
  return std::nullopt;
}

bool BandFollows(const ProjectData& p, PageCode pageCode, WallKind tool) {
  return IsWallPageCode(pageCode) && p.ActivePageCode == pageCode && p.ClickCount == 1 && IsToolOfPage(tool, pageCode);
}

}  // namespace

bool IsWallPageCode(PageCode pageCode) {
  return pageCode == PageCode::BearingWalls1F || pageCode == PageCode::BearingWalls2F || pageCode == PageCode::QuasiWalls1F ||
         pageCode == PageCode::QuasiWalls2F;
}

Floor FloorOfWallPage(PageCode pageCode) {
  return pageCode == PageCode::BearingWalls2F || pageCode == PageCode::QuasiWalls2F ? Floor2F : Floor1F;
}

bool IsToolOfPage(WallKind kind, PageCode pageCode) {
  if (pageCode == PageCode::BearingWalls1F || pageCode == PageCode::BearingWalls2F)
    return kind == WallKind::PanelWall || kind == WallKind::Brace || kind == WallKind::MudWall;
  if (pageCode == PageCode::QuasiWalls1F || pageCode == PageCode::QuasiWalls2F) return kind == WallKind::PanelQuasiWall;
  return false;
}

LimitPieces WallLimitPieces(Floor floor, Dir dir, WallKind kind) {
  switch (kind) {
    case WallKind::Brace: return DirectionalLimitPieces(floor, dir, QStringLiteral("筋カイ"), QStringLiteral("筋カイ"));
    case WallKind::MudWall: return DirectionalLimitPieces(floor, dir, QStringLiteral("土壁"), QStringLiteral("土壁"));
    case WallKind::PanelQuasiWall:
      return DirectionalLimitPieces(floor, dir, QStringLiteral("準耐力壁"), QStringLiteral("準耐力壁"));
    default:
      break;
  }
  // The upper floor's panel walls are named 耐力壁, except in the Y list's last line.
  if (floor == Floor2F)
    return DirectionalLimitPieces(floor, dir, QStringLiteral("耐力壁"),
                                  dir == DirY ? QStringLiteral("面材壁") : QStringLiteral("耐力壁"));
  return DirectionalLimitPieces(floor, dir, QStringLiteral("面材壁"), QStringLiteral("面材壁"));
}

SegmentLists<PlacedWall> WallListsOf(ProjectData& p, Floor f, WallKind kind) {
  switch (kind) {
    case WallKind::Brace:
      return ListsOf(p.Braces[f][DirX], p.BraceCount[f][DirX], p.Braces[f][DirY], p.BraceCount[f][DirY]);
    case WallKind::MudWall:
      return ListsOf(p.MudWalls[f][DirX], p.MudWallCount[f][DirX], p.MudWalls[f][DirY], p.MudWallCount[f][DirY]);
    case WallKind::PanelQuasiWall:
      return ListsOf(p.PanelQuasiWalls[f][DirX], p.PanelQuasiWallCount[f][DirX], p.PanelQuasiWalls[f][DirY],
                     p.PanelQuasiWallCount[f][DirY]);
    default:
      return ListsOf(p.PanelWalls[f][DirX], p.PanelWallCount[f][DirX], p.PanelWalls[f][DirY],
                     p.PanelWallCount[f][DirY]);
  }
}

bool CompleteWall(ProjectData& p, Floor floor, const WallTool& tool, int x2, int y2) {
  const WallKind kind = tool.Kind;
  if (kind == WallKind::None) return false;
  p.ClickX2 = x2;
  p.ClickY2 = y2;

  // Along X when |dx| >= |dy| (a tie too); the wall keeps the line of the first
  // press. A single brace's direction is the end pressed first: 1 from the
  // start end (left, or lower on the screen), 2 from the other; crossed 3.
  const Dir dir = std::abs(p.ClickX2 - p.ClickX1) >= std::abs(p.ClickY2 - p.ClickY1) ? DirX : DirY;
  const bool crossed = tool.Row + 1 >= 5;
  int braceAttribute = 0;
  if (dir == DirX) {
    p.ClickY2 = p.ClickY1;
    if (p.ClickX1 < p.ClickX2) braceAttribute = crossed ? 3 : 1;
    if (p.ClickX1 > p.ClickX2) braceAttribute = crossed ? 3 : 2;
    if (p.ClickX1 >= p.ClickX2) std::swap(p.ClickX1, p.ClickX2);
  } else {
    p.ClickX2 = p.ClickX1;
    if (p.ClickY1 > p.ClickY2) braceAttribute = crossed ? 3 : 1;
    if (p.ClickY1 < p.ClickY2) braceAttribute = crossed ? 3 : 2;
    if (p.ClickY1 <= p.ClickY2) std::swap(p.ClickY1, p.ClickY2);
  }

  // The length counts between the ends as stored, so a press in the margin
  // gives no wall shorter than the minimum.
  const int x1s = ClampX(p.ClickX1), y1s = ClampY(p.ClickY1), x2s = ClampX(p.ClickX2), y2s = ClampY(p.ClickY2);
  const int length = dir == DirX ? x2s - x1s : y1s - y2s;
  if (length < MinimumLength(kind)) {
    Ui().ShowMessage(TooShortMessage(kind));
    return true;
  }

  // Kind, multiplier and reduction are read before any older wall is touched.
  QString refusal;
  const std::optional<NewWallFields> fields = ReadNewWall(tool, braceAttribute, refusal);
  if (!fields) {
    Ui().ShowMessage(refusal);
    return true;
  }

  // The overlap rules see the wall before the storage clamp; they run on
  // copies, which are committed only when the wall is stored.
  PlacedWall* slot = PlaceSegment(p, WallListsOf(p, floor, kind), dir,
                                  SegmentEnds{p.ClickX1, p.ClickY1, p.ClickX2, p.ClickY2},
                                  WallLimitPieces(floor, dir, kind));
  if (!slot) return false;
  slot->X1 = x1s;
  slot->Y1 = y1s;
  slot->X2 = x2s;
  slot->Y2 = y2s;
  slot->Kind = fields->Kind;
  if (kind == WallKind::Brace || kind == WallKind::PanelQuasiWall) slot->Attribute = fields->Attribute;
  // The multiplier of the kind just placed is the one its edit shows now.
  if (kind == WallKind::PanelWall) p.PanelWallMultiplier[static_cast<std::size_t>(fields->Kind)] = *fields->Multiplier;
  if (kind == WallKind::PanelQuasiWall)
    p.PanelQuasiWallMultiplier[static_cast<std::size_t>(fields->Kind)] = *fields->Multiplier;
  return true;
}

bool WallMouseDown(ProjectData& p, PageCode pageCode, Qt::MouseButton button, int x, int y, const WallTool& tool) {
  if (button == Qt::MiddleButton) {
    // Counted on every plan whatever the page: its parity picks the wheel's axis at 200 %.
    ++p.MiddleClickCount;
    return false;
  }
  if (!IsWallPageCode(pageCode) || p.ActivePageCode != pageCode) return false;
  const bool toolDown = IsToolOfPage(tool.Kind, pageCode);
  const Floor floor = FloorOfWallPage(pageCode);

  if (button == Qt::RightButton) {
    // With a first point pending nothing is deleted and the point stays.
    if (p.ClickCount != 0 || !toolDown) return false;
    const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
    DeleteWallsAt(p, floor, tool.Kind, s.PlanX, s.PlanY);
    return true;
  }
  if (button != Qt::LeftButton || !toolDown) return false;

  if (p.ClickCount < 0 || p.ClickCount > 1) p.ClickCount = 0;
  ++p.ClickCount;
  const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
  bool repaint = false;
  if (p.ClickCount == 2)
    repaint = CompleteWall(p, floor, tool, s.PlanX, s.PlanY);
  else
    TakeFirstPoint(p, s, x, y);
  // Every second press ends the input, whether the wall was stored or refused.
  if (p.ClickCount == 2) p.ClickCount = 0;
  return repaint;
}

bool WallMouseMove(ProjectData& p, PageCode pageCode, int x, int y, WallKind tool) {
  if (!BandFollows(p, pageCode, tool)) return false;
  p.CursorX = x;
  p.CursorY = y;
  return true;
}

void DrawWallRubberBand(Canvas& c, const ProjectData& p, PageCode pageCode, WallKind tool) {
  if (!BandFollows(p, pageCode, tool)) return;
  c.SetPen(CanvasPen{pageCode == PageCode::QuasiWalls2F ? clGreen : clAqua, 2, PenStyle::Solid, PenMode::Xor});
  c.SetBrush(CanvasBrush{clAqua, BrushStyle::Solid});
  c.Line(p.RubberBandAnchorX, p.RubberBandAnchorY, p.CursorX, p.CursorY);
}

int DeleteWallsAt(ProjectData& p, Floor floor, WallKind kind, int x, int y) {
  if (kind == WallKind::None) return 0;
  const int deleted = DeleteSegmentsAt(WallListsOf(p, floor, kind), x, y);
  if (deleted > 0) MarkEdited(p);
  return deleted;
}
