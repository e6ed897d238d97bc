#pragma once
// The N-value calculation: for each floor and frame direction the elements on
// the frame lines (bearing walls, frame segments, openings), a column record at
// every element start and free element end, its wall-multiplier difference A1,
// outer-corner flag and brace correction, the N-value of the column end by the
// notice method, the joint hardware it needs, the rows of the N-value table, the
// joint marks and the frame names. One calculation is ComputeNValuesX followed
// at once by ComputeNValuesY; only the X run builds the frame segments of both
// directions, sorting the bearing-wall tables and the stored frame lines in place.
//
// One engine serves both floors and directions. The named procedures of the
// calculation and where they live:
//   ComputeNValuesX, ComputeNValuesY                    here
//   BuildFrameSegments_1F, BuildFrameSegments_2F        nvalue/FrameSegments.h
//   FindOuterCorners_1F, FindOuterCorners_2F            nvalue/OuterCorners.h
//   SetBraceCorrectionsX_1F, SetBraceCorrectionsY_1F,
//   SetBraceCorrectionsX_2F, SetBraceCorrectionsY_2F    nvalue/BraceCorrections.h
// The lower floor of a two-storey house adds the pull of the upper columns its
// columns carry: nvalue/UpperColumnLoads.h.

#include <QString>
#include <QStringList>
#include <optional>

#include "model/Records.h"

struct ProjectData;
struct NValueWindowState;

// Rewrites the results of the direction on both floors. With a storey count
// other than 1 or 2 it only clears them (rows, marks, counts, names, findings)
// and builds nothing.
void ComputeNValues(ProjectData& p, Dir d);
void ComputeNValuesX(ProjectData& p);
void ComputeNValuesY(ProjectData& p);

// Joint hardware (告示金物) for an N-value as its row writes it ("0.00"): the
// text of field 15 and the mark's kind. Above the last threshold (10.30) no
// hardware of the table holds the joint: "NG" with kind 0.
struct JointHardware {
  QString Text;
  int Kind = 0;
};
JointHardware HardwareForNValue(const QString& nText);

// Texts of frame lines and column positions: "Y3"/"X2.5" for the 通 field, the
// position field, and the frame name ("Y3通").
QString FrameLineLabel(Dir d, double line);
QString ColumnPositionLabel(Dir d, double position);
QString FrameName(Dir d, int line);

// Findings of the last calculation, X direction first (empty when it was complete).
QStringList NValueFindings(const ProjectData& p);

// Frame buttons: SpeedButton1..24 take FrameNamesX[1..24], SpeedButton25..48
// take FrameNamesY[1..24].
void SetFrameButtonCaptions(const ProjectData& p, NValueWindowState& w);
// Whether the upper-floor joint-plan tab is shown: hidden for one storey, shown
// for two, left as it is (empty) for any other storey count.
std::optional<bool> UpperJointPlanTabShown(int storeyCount);

// One calculation as the N-value button and the table page run it:
// ComputeNValuesX, ComputeNValuesY, then the frame-button captions. Returns the
// findings, which the caller shows once after the table is filled.
QStringList RunNValueCalculation(ProjectData& p, NValueWindowState& w);
// A calculation with findings is incomplete: the N-value done flags of both
// sets are cleared so no N-value sheet prints from it. Run after the caller has
// set the flags its own way.
void ClearNValueDoneOnFindings(ProjectData& p);
