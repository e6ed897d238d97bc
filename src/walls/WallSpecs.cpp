#include "walls/WallSpecs.h"

#include <optional>

#include "file/ProjectImage.h"
#include "model/GeneralItems.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "walls/WallPages.h"
#include "model/WallWindowState.h"

namespace {

constexpr int kFirstFace = 20, kFirstTotal = 36, kLastTotal = 43;

bool IsFaceOrTotal(int n) { return n >= kFirstFace && n <= kLastTotal; }

// A face text that is neither a number nor on its way to one ("", "-", ".",
// "2e" are on their way).
bool HoldsLetters(const QString& text) {
  return !ParseNumber(text) && !IsPartialNumber(text);
}

QString FaceMessage(const WallWindowState& w, int face) {
  const int row = WallRowOfEdit(face);
  return QStringLiteral("%1 片面(%2)の倍率「%3」が数値ではありません。\r基準壁倍率計は前の値のままです。")
      .arg(WallTotalRowName(WallTotalEdit(row)))
      .arg((face - kFirstFace) % 2 + 1)
      .arg(w.Edit(face));
}

// One event on the definitions: texts set by the handlers run the handlers of
// the edits they change, as edits do. A face that is no number stops the whole
// event, the way a conversion error leaves every handler it passes through.
// Only the edit whose change began the event is reported, only for letters,
// and only when its text before the change held none: a face is reported once,
// not at every keystroke while it stays wrong.
class FaceSumRun {
 public:
  FaceSumRun(WallWindowState& w, int origin, bool originHadLetters = false)
      : w_(w), origin_(origin), originHadLetters_(originHadLetters) {}

  void SetText(int n, const QString& text) {
    if (stopped_ || w_.Edit(n) == text) return;  // an unchanged text raises no change
    w_.Edit(n) = text;
    if (IsFaceOrTotal(n)) FaceSum(WallRowOfEdit(n), n >= kFirstTotal);
  }

  // The face sum of a row. The handlers of the totals of 面材壁倍率-2 and -3
  // also take a face reading "0" as "0.0".
  void FaceSum(int row, bool fromTotal) {
    const int a = WallFaceEdit(row, 1), b = WallFaceEdit(row, 2);
    const bool zeroToo = fromTotal && (row == 1 || row == 2);
    for (int face : {a, b}) {
      if (stopped_) return;
      const QString& t = w_.Edit(face);
      if (t.isEmpty() || (zeroToo && t == QLatin1String("0"))) SetText(face, QStringLiteral("0.0"));
    }
    if (stopped_) return;
    const std::optional<double> va = ParseNumber(w_.Edit(a));
    const std::optional<double> vb = ParseNumber(w_.Edit(b));
    if (!va || !vb) {
      stopped_ = true;
      if ((origin_ == a && !va) || (origin_ == b && !vb))
        if (HoldsLetters(w_.Edit(origin_)) && !originHadLetters_) message_ = FaceMessage(w_, origin_);
      return;
    }
    SetText(WallTotalEdit(row), FormatFixed(*va + *vb, 1));
  }

  QString Message() const { return message_; }

 private:
  WallWindowState& w_;
  int origin_;
  bool originHadLetters_;
  bool stopped_ = false;
  QString message_;
};

QString ReductionRowName(int row) {
  static const char* const names[6] = {"", "全開口（天井まで開口）", "掃出し開口", "腰窓開口",
                                       "小開口", "準耐力壁"};
  return row >= 1 && row <= 5 ? QString::fromUtf8(names[row]) : QString();
}

}  // namespace

int WallFaceEdit(int row, int face) { return kFirstFace + 2 * row + face - 1; }
int WallTotalEdit(int row) { return kFirstTotal + row; }

int WallRowOfEdit(int n) {
  if (n >= kFirstFace && n < kFirstTotal) return (n - kFirstFace) / 2;
  if (n >= kFirstTotal && n <= kLastTotal) return n - kFirstTotal;
  return -1;
}

int WallFaceEditOfCombo(int k) {
  if (k >= 1 && k <= 6) return 19 + k;
  if (k >= 7 && k <= 12) return 21 + k;
  return -1;
}

QString SetWallDefinitionText(WallWindowState& w, int n, const QString& text) {
  if (!IsFaceOrTotal(n)) {
    w.Edit(n) = text;
    return {};
  }
  FaceSumRun run(w, n, HoldsLetters(w.Edit(n)));
  run.SetText(n, text);
  return run.Message();
}

Reports WallDefinitionChanged(WallWindowState& w, int n, const QString& previous) {
  MarkEdited(w);
  if (!IsFaceOrTotal(n)) return {};
  FaceSumRun run(w, n, HoldsLetters(previous));
  run.FaceSum(WallRowOfEdit(n), n >= kFirstTotal);
  const QString message = run.Message();
  if (message.isEmpty()) return {};
  return {Report{message, ReportKind::Warning, false}};
}

void WallTotalClicked(WallWindowState& w, int n) {
  if (n < kFirstTotal || n > kLastTotal) return;
  const WallWindowState before = w;
  {
    FaceSumRun run(w, n);
    run.FaceSum(WallRowOfEdit(n), true);
  }
  if (!(w == before)) MarkEdited(w);
}

void PickWallSpec(WallWindowState& w, int k, int index) {
  if (index < 0 || index >= WallSpecItemCount(k)) return;
  const WallWindowState before = w;
  const WallSpecItem item = WallSpecItemAt(k, index);
  w.ComboIndex[static_cast<std::size_t>(k)] = index;
  w.ComboText[static_cast<std::size_t>(k)] = item.Text;
  // The empty item of ComboBox3 writes no multiplier. A face that holds
  // letters has been reported when it was typed; the text picked here is a number.
  if (!item.Multiplier.isEmpty()) SetWallDefinitionText(w, WallFaceEditOfCombo(k), item.Multiplier);
  if (!(w == before)) MarkEdited(w);
}

void PickFirstWallSpecs(WallWindowState& w, bool allLists) {
  for (int k = 1; k <= kWallComboCount; ++k) {
    int& index = w.ComboIndex[static_cast<std::size_t>(k)];
    if (!allLists && index >= 0) continue;
    index = 0;
    w.ComboText[static_cast<std::size_t>(k)] = WallSpecItemAt(k, 0).Text;
  }
}

void TypeWallSpecName(WallWindowState& w, int k, const QString& text) {
  if (k < 1 || k > kWallComboCount) return;
  const auto kk = static_cast<std::size_t>(k);
  if (w.ComboIndex[kk] == -1 && w.ComboText[kk] == text) return;
  w.ComboIndex[kk] = -1;
  w.ComboText[kk] = text;
  MarkEdited(w);
}

void TakeMultiplier(ProjectData& p, double& multiplier, double value) {
  // A value the file would hold otherwise is an edit, whoever takes it.
  if (FileRealText(multiplier) != FileRealText(value)) MarkEdited(p);
  multiplier = value;
}

bool TakeWallTotal(ProjectData& p, int row) {
  if (row < 0 || row >= kWallSpecRows) return false;
  const std::optional<double> v = ParseNumber(p.WallWindow.Edit(WallTotalEdit(row)));
  if (!v) return false;
  TakeMultiplier(p, row < 4 ? p.PanelWallMultiplier[static_cast<std::size_t>(row + 1)]
                            : p.PanelQuasiWallMultiplier[static_cast<std::size_t>(row - 3)],
                 *v);
  return true;
}

int WallRowOfCombo(int k) {
  const int face = WallFaceEditOfCombo(k);
  return face < 0 ? -1 : WallRowOfEdit(face);
}

Reports LeaveWallMultiplierEdit(ProjectData& p, int edit, const QString& text) {
  const bool bearing = edit >= 1 && edit <= 4;
  const bool quasi = edit >= 7 && edit <= 10;
  if (!bearing && !quasi) return {};
  const std::optional<double> v = ParseNumber(text);
  if (!v)
    return {Report{bearing ? QStringLiteral("面材の壁倍率が正しくありません！")
                           : QStringLiteral("面材の準耐力壁倍率が正しくありません！"),
                   ReportKind::Plain, true}};
  double& m = bearing ? p.PanelWallMultiplier[static_cast<std::size_t>(edit)]
                     : p.PanelQuasiWallMultiplier[static_cast<std::size_t>(edit - 6)];
  if (m != *v) MarkEdited(p);
  m = *v;
  return {};
}

Reports RefreshQuasiMultiplier(ProjectData& p, int selectedKind, const QString& text) {
  if (selectedKind < 1 || selectedKind > 4) return {};
  const std::optional<double> v = ParseNumber(text);
  if (!v)
    return {Report{QStringLiteral("面材準耐-%1の倍率「%2」が数値ではありません。").arg(selectedKind).arg(text),
                   ReportKind::Warning, true}};
  double& m = p.PanelQuasiWallMultiplier[static_cast<std::size_t>(selectedKind)];
  if (m != *v) MarkEdited(p);
  m = *v;
  return {};
}

Reports CheckReductionCoefficient(int selectedRow, const QString& text) {
  static const char* const captions[6] = {"", "全開口", "掃出し開口", "腰窓", "小開口", "全壁"};
  if (selectedRow < 1 || selectedRow > 5 || ParseNumber(text)) return {};
  return {Report{QStringLiteral("開口低減「%1」の係数「%2」が数値ではありません。")
                     .arg(QString::fromUtf8(captions[selectedRow]), text),
                 ReportKind::Warning, true}};
}

int OpeningReductionEdit(int floor, int row, int column) {
  if (floor < 0 || floor > 1 || row < 1 || row > 5 || column < 0 || column > 2) return -1;
  return 44 + 15 * floor + 5 * column + row - 1;
}

bool BelowEightyPercent(const QString& h, const QString& H) {
  // h / H < 4 / 5, that is 5 h < 4 H for H > 0, in integer units of the last
  // decimal the two texts write.
  for (int scale = 0; scale <= 6; ++scale) {
    const std::optional<long long> sh = ParseScaled(h, scale), sH = ParseScaled(H, scale);
    if (!sh || !sH) continue;
    const __int128 a = static_cast<__int128>(*sh) * 5, b = static_cast<__int128>(*sH) * 4;
    // The sign of H decides the direction; callers pass H > 0.
    return *sH > 0 ? a < b : a > b;
  }
  // An exponent or more decimals than a length is written with.
  const std::optional<double> vh = ParseNumber(h), vH = ParseNumber(H);
  return vh && vH && *vH != 0 && *vh / *vH < 0.8;
}

QString OpeningReductionText(double h, double H) { return FormatFixed(0.6 * h / H, 2); }

Reports ComputeOpeningReductionRow(WallWindowState& w, int checkBox) {
  if (checkBox < 1 || checkBox > 10) return {};
  const int floor = checkBox <= 5 ? 0 : 1;
  const int row = (checkBox - 1) % 5 + 1;
  const QString& hText = w.Edit(OpeningReductionEdit(floor, row, 0));
  const QString& HText = w.Edit(OpeningReductionEdit(floor, row, 1));
  auto notANumber = [&](const char* what, const QString& text) {
    return Report{QStringLiteral("%1階 %2の%3「%4」が数値ではありません。")
                      .arg(floor + 1)
                      .arg(ReductionRowName(row), QString::fromUtf8(what), text),
                  ReportKind::Warning, true};
  };

  const std::optional<double> H = ParseNumber(HText);
  if (!H) return {notANumber("横架材間H", HText)};
  if (*H <= 0) return {};
  Reports reports;
  const std::optional<double> h = ParseNumber(hText);
  if (!h) return {notANumber("面材高さ計", hText)};
  // The panel is still computed: the warning does not stop the row.
  if (row == 5 && BelowEightyPercent(hText, HText))
    reports.push_back(Report{kQuasiWallHeightWarning, ReportKind::Plain, false});
  QString& coefficient = w.Edit(OpeningReductionEdit(floor, row, 2));
  const QString text = OpeningReductionText(*h, *H);
  if (coefficient != text) MarkEdited(w);
  coefficient = text;
  return reports;
}

QStringList LoadWallDefinitions(WallWindowState& shown, const WallWindowState& loaded) {
  QStringList messages;
  shown.ComboIndex = loaded.ComboIndex;
  shown.ComboText = loaded.ComboText;
  for (int n : {5, 6, 16, 17}) shown.Edit(n) = loaded.Edit(n);
  for (int n = 20; n <= kWallLastStoredEdit; ++n)
    if (const QString m = SetWallDefinitionText(shown, n, loaded.Edit(n)); !m.isEmpty()) messages << m;
  return messages;
}
