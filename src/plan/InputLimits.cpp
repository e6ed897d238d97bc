/*
 * Classifies a list's new count against its capacity, then composes the matching limit message in
 * the project's LimitMessage and shows it.
 */
#include "plan/InputLimits.h"

#include "model/ProjectData.h"
#include "model/UiServices.h"

// With capacity 100, a new count of 99 is Below, 100 is Reached and 101 is Exceeded.
PlacementLimit LimitFor(int newCount, int capacity) {
  if (newCount > capacity) return PlacementLimit::Exceeded;
  if (newCount == capacity) return PlacementLimit::Reached;
  return PlacementLimit::Below;
}

void ShowLimitMessage(ProjectData& p, const LimitPieces& pieces, PlacementLimit limit) {
  switch (limit) {
    // Below returns before LimitMessage is touched, so the previous text stays.
    case PlacementLimit::Below:
      return;
    case PlacementLimit::Reached:
      p.LimitMessage = pieces.ReachedFirst;
      p.LimitMessage += QStringLiteral("これ以上入力するのであれば、");
      p.LimitMessage += QStringLiteral("\r");
      p.LimitMessage += pieces.Last;
      break;
    case PlacementLimit::Exceeded:
      p.LimitMessage = pieces.ExceededFirst;
      p.LimitMessage += pieces.Last;
      break;
  }
  Ui().ShowMessage(p.LimitMessage);
}

LimitPieces DirectionalLimitPieces(Floor floor, Dir dir, const QString& firstWord, const QString& lastWord) {
  // Any floor but Floor2F reads as 1 and any direction but DirY reads as Ｘ, and the 100 is fixed
  // text whatever the capacity.
  const QString where = QString::number(floor == Floor2F ? 2 : 1) + QStringLiteral("階") +
                        (dir == DirY ? QStringLiteral("Ｙ") : QStringLiteral("Ｘ")) + QStringLiteral("方向");
  return {where + firstWord + QStringLiteral("の入力制限100個に達しました。\r"),
          where + firstWord + QStringLiteral("の入力制限100個を越えています。\r"),
          QStringLiteral("不要な") + where + lastWord + QStringLiteral("を削除してください！")};
}
