#pragma once
// The quarter division (1/4法) of a floor: the box round the floor's quarter
// rectangles, the four quarter lines, the floor's pieces of floor area with
// their kind, the pieces of each side-end band and one area table per band.
// Everything is recomputed from the current rectangles on every run and left
// in the project's calculation results (QuarterLine*, QuarterPieces*,
// SideEndPieces*, QuarterAreaTable* and their counts); nothing is drawn here.
//
// The lists keep every piece: cutting that needs more than 40 slots makes the
// lists longer instead of dropping parts, so band areas are never too small.
//
// Named per floor: DecomposeQuarterAreas_1F, DecomposeQuarterAreas_2F ->
// DecomposeQuarterAreas. Named steps: BuildQuarterPieces_1F, CutQuarterPiece,
// ClipPiecesToBand, FillQuarterAreaTable.

#include "model/CalcData.h"
#include "model/Records.h"

struct ProjectData;

// The box round the rectangles that count for a floor and the quarter
// positions in it: yN and yS cut the north and south bands off, xW and xE the
// west and east bands. All 0 when there are no rectangles.
struct QuarterOutline {
  long long XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  long long YN = 0, YS = 0, XW = 0, XE = 0;
  bool operator==(const QuarterOutline&) const = default;
};

// The upper floor: its own rectangles; the lower floor of a one-storey house:
// its own; the lower floor of a two-storey house: the rectangles of both floors.
QuarterOutline FindQuarterOutline(const ProjectData& p, Floor f);

// The whole run for one floor. The lower floor with a storey count other than
// 1 or 2 is only cleared (lists, tables and their counts).
void DecomposeQuarterAreas(ProjectData& p, Floor f);
inline void DecomposeQuarterAreas_1F(ProjectData& p) { DecomposeQuarterAreas(p, Floor1F); }
inline void DecomposeQuarterAreas_2F(ProjectData& p) { DecomposeQuarterAreas(p, Floor2F); }

// The lower floor's pieces of a two-storey house into QuarterPieces_1F, which
// it expects empty: every upper-floor rectangle whole with Kind 2, then every
// lower-floor rectangle with Kind 1, cut against the upper-floor rectangles,
// the gaps closed; sets QuarterPieceCount_1F.
void BuildQuarterPieces_1F(ProjectData& p);

// Replaces the Kind-1 piece in slot b by its parts outside the Kind-2 piece a:
// the first in slot b, the others appended after slot `used` (the last slot
// used so far, which grows by one per part); slot b is emptied when a covers
// it. The list grows where the parts need more slots.
void CutQuarterPiece(QuarterPieceSlots& list, int& used, const QuarterPiece& a, int b);

// Whether two pieces share a part of positive area.
bool QuarterPiecesOverlap(const QuarterPiece& a, const QuarterPiece& b);

// One band's list from the floor's piece list (slots 1..used): every piece cut
// to the band, those without a part in it dropped; on the lower floor of a
// two-storey house (`mixedKinds`) equal pieces are dropped too; each run of
// consecutive pieces sorted by Kind, the gaps closed; and on the mixed floor
// the Kind-2 pieces brought forward and the band made one kind.
QuarterPieceSlots ClipPiecesToBand(const QuarterPieceSlots& pieces, QuarterBand band, const QuarterOutline& box,
                                   bool mixedKinds);

// One band's table from its list; returns the number of occupied rows. The
// table gets as many rows as the list has slots.
int FillQuarterAreaTable(const QuarterPieceSlots& bandList, QuarterAreaRows& table, Floor f, int gridModule);
