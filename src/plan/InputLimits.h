#pragma once
// Input limits of the plan editors. A list that reaches its capacity still takes
// the new element, after a message; one element more is refused. The messages
// are composed in the project's LimitMessage from three pieces of the list: the
// first line (one text for "reached", one for "exceeded") and the last line.

#include <QString>

#include "model/Records.h"

struct ProjectData;

enum class PlacementLimit { Below, Reached, Exceeded };

// Where a list of the capacity given stands with newCount entries.
PlacementLimit LimitFor(int newCount, int capacity);

struct LimitPieces {
  QString ReachedFirst;   // ends "に達しました。\r"
  QString ExceededFirst;  // ends "を越えています。\r" or "を越えました。\r"
  QString Last;           // "不要な…を削除してください！"
};

// Composes the message of the state in p.LimitMessage and shows it; nothing for Below.
//   reached:  ReachedFirst, "これ以上入力するのであれば、", "\r", Last
//   exceeded: ExceededFirst, Last
void ShowLimitMessage(ProjectData& p, const LimitPieces& pieces, PlacementLimit limit);

// Pieces of a list of walls or openings of one floor and direction:
// "<n>階<Ｘ|Ｙ>方向<firstWord>の入力制限100個に…" and "不要な<n>階<Ｘ|Ｙ>方向<lastWord>を削除してください！".
LimitPieces DirectionalLimitPieces(Floor floor, Dir dir, const QString& firstWord, const QString& lastWord);
