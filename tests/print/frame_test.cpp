// The sheet frame's scale, date, header, title, boxes and paper grids, as recorded on a print target; core only.

#include <gtest/gtest.h>

#include "PrintTestSupport.h"
#include "print/SheetFrame.h"

namespace {

// --- Scale ---

struct ScaleCase {
  // The width in pixels passed to PageScale, the flag passed as its second argument, and the scale
  // it must return.
  int W;
  bool SideEnd;
  long double S;
};

// Most widths scale by W / 3360, but some bands snap to a fixed row: 2641..2759 gives 0.8,
// 3301..3499 gives 1.0, and 26401..27599 gives 8.0, while 2640, 2760, 3300 and 3500 fall back to
// the ratio. Other widths map to rows too: 4792 gives 1.4 rather than about 1.426, and 6851 gives
// 2.0. The side-end flag moves the top of the 1.0 band: with it, 3449 still gives 1.0 but 3450
// gives 3450/3360. A width of zero gives zero.
TEST(SheetScale, RowsFromTheTopElseWOver3360) {
  const ScaleCase cases[] = {
      {2640, false, 2640.0L / 3360}, {2641, false, 0.8L}, {2759, false, 0.8L}, {2760, false, 2760.0L / 3360},
      {3300, false, 3300.0L / 3360}, {3301, false, 1.0L}, {3499, false, 1.0L}, {3500, false, 3500.0L / 3360},
      {3450, false, 1.0L},           {3449, true, 1.0L},  {3450, true, 3450.0L / 3360}, {3499, true, 3499.0L / 3360},
      {3600, false, 3600.0L / 3360}, {4792, false, 1.4L}, {6851, false, 2.0L},  {26400, false, 26400.0L / 3360},
      {26401, false, 8.0L},          {27599, false, 8.0L}, {0, false, 0.0L},
  };
  // Exact equality works because each expected ratio is the same long double division the scale is
  // held in.
  for (const ScaleCase& c : cases)
    EXPECT_EQ(PageScale(c.W, c.SideEnd), c.S) << "W " << c.W << (c.SideEnd ? " side-end" : "");
}

// A logical position times s in long double: 260 × 1.4 is 364, not 363.
TEST(SheetScale, TruncAndRoundInLongDouble) {
  // A logical value v and a scale s, with the expected truncated result t and rounded result r.
  const struct {
    long double v, s;
    int t, r;
  } cases[] = {
      {260, 1.4L, 364, 364}, {190, 1.4L, 266, 266}, {2600, 1.4L, 3640, 3640}, {3258.37L, 1.4L, 4561, 4562},
      {2.5L, 1.0L, 2, 2},    {3.5L, 1.0L, 3, 4},     {15, 1.4L, 21, 21},       {100.31L * 19 + 260, 1.0L, 2165, 2166},
  };
  // 3258.37 × 1.4 = 4561.718 truncates to 4561 and rounds to 4562. The ties 2.5 → 2 and 3.5 → 4
  // pin rounding to the even neighbour. 100.31 × 19 + 260 = 2165.89, the last vertical of grid
  // form A.
  for (const auto& c : cases) {
    EXPECT_EQ(TruncAt(c.v, c.s), c.t) << static_cast<double>(c.v);
    EXPECT_EQ(RoundAt(c.v, c.s), c.r) << static_cast<double>(c.v);
  }
}

// --- Date ---

TEST(SheetDate, TwelveHourClockWithFixedSeparators) {
  // The month is unpadded, the day has two digits, and hour 0 prints as am 12 while hour 12 prints
  // as pm 12.
  const struct {
    QDateTime t;
    const char* text;
  } cases[] = {
      {QDateTime(QDate(2025, 9, 5), QTime(15, 4, 5)), "2025/9/05 pm 03:04:05"},
      {QDateTime(QDate(2025, 9, 5), QTime(0, 30, 0)), "2025/9/05 am 12:30:00"},
      {QDateTime(QDate(2025, 9, 5), QTime(12, 5, 0)), "2025/9/05 pm 12:05:00"},
      {QDateTime(QDate(2025, 12, 31), QTime(23, 59, 59)), "2025/12/31 pm 11:59:59"},
      {QDateTime(QDate(2026, 1, 1), QTime(11, 59, 59)), "2026/1/01 am 11:59:59"},
  };
  // The expected texts are UTF-8 literals, decoded before they are compared.
  for (const auto& c : cases) EXPECT_EQ(SheetDateText(c.t), QString::fromUtf8(c.text));
}

// --- Frame ---

struct FramePlace {
  // The text must match the recorded call exactly, spaces included.
  QString Text;
  // Before scaling: the test expects the page position Trunc(X × s).
  int X, Y;  // logical
  // The font size in points.
  int Points;
};

// A sheet and every text its frame must draw; the count is checked as well, so no extra text may
// appear.
struct FrameCase {
  SheetId Id;
  std::vector<FramePlace> Places;
};

// Each expected header ends with this text, the same one the first date case yields.
const QString kDate = QStringLiteral("2025/9/05 pm 03:04:05");

// The texts of a frame, at s = 1 and at s = 1.4 (W 4792), each at Trunc(v × s).
TEST(SheetFrame, CatalogueRowsThatDiffer) {
  const QString name = QStringLiteral("ABC");
  // Only sheets whose rows differ in header spacing, title position or code column are listed
  // here.
  const FrameCase cases[] = {
      {SheetId::WallQuantity1,
       {{QStringLiteral("ホルンダ2.0  計画名：ABC 　 邸　　") + kDate, 190, 20, 9},
        {QStringLiteral("壁量計算表"), 260, 150, 12},
        {QStringLiteral("（計画名    ABC　　　　　　邸　）"), 1000, 150, 10},
        {QStringLiteral("（　　　　壁量-1　　　　)"), 2600, 150, 10}}},
      {SheetId::WallRatio4,
       {{QStringLiteral("ホルンダ　　計画名：ABC 　 邸　　") + kDate, 190, 20, 9},
        {QStringLiteral("1階 側端部壁量"), 280, 180, 12},
        {QStringLiteral("（計画名    ABC　　邸　）"), 1230, 180, 10},
        {QStringLiteral("（　　　　壁率-4　　　　）"), 2600, 180, 10}}},
      {SheetId::NValue1,
       {{QStringLiteral("ホルンダ　　　計画名：ABC 　 邸　　") + kDate, 190, 20, 9},
        {QStringLiteral("Ｎ値計算書"), 260, 180, 12},
        {QStringLiteral("1階告示接合伏図"), 260, 300, 12},
        {QStringLiteral("（計画名    ABC　　　　　　邸　）"), 1000, 300, 10},
        {QStringLiteral("（　　　　Ｎ値-1　　　　)"), 2600, 300, 10}}},
      {SheetId::Eccentricity1,
       {{QStringLiteral("ホルンダ　　計画名：ABC 　 邸　　") + kDate, 190, 20, 9},
        {QStringLiteral("偏心率計算書"), 260, 180, 12},
        {QStringLiteral("（計画名    ABC　　　　　　邸　）"), 1000, 180, 10},
        {QStringLiteral("（　　　　偏-1　　　　）"), 2500, 180, 10}}},
      {SheetId::Eccentricity3,
       {{QStringLiteral("ホルンダ     計画名：ABC 　 邸　　") + kDate, 190, 20, 9},
        {QStringLiteral("1階ねじり剛性伏図"), 260, 180, 12},
        {QStringLiteral("（計画名    ABC　　　　　　邸）"), 1100, 180, 10},
        {QStringLiteral("（　　　　偏-3　　　　）"), 2600, 180, 10}}},
  };
  // Width 3360 gives s = 1, and 4792 gives s = 1.4 by the scale rows above.
  for (const long double s : {1.0L, 1.4L}) {
    for (const FrameCase& fc : cases) {
      RecordingPrintTarget t;
      t.WidthPortrait = s == 1.0L ? 3360 : 4792;
      QString code;
      // The contents callback draws nothing, so every recorded text belongs to the frame. The code
      // argument receives the sheet's code.
      ASSERT_TRUE(PrintFramedSheet(t, Sheet(fc.Id), name, code, [](SheetPage&) {}));
      EXPECT_EQ(code, Sheet(fc.Id).Code);
      const RecordingCanvas& page = PageOf(t);
      EXPECT_EQ(page.CallsOf(CanvasOp::Text).size(), fc.Places.size()) << Sheet(fc.Id).Code.toStdString();
      for (const FramePlace& p : fc.Places) {
        const CanvasCall c = OneText(page, p.Text);
        EXPECT_EQ(c.X1, TruncAt(p.X, s)) << p.Text.toStdString() << " at s " << static_cast<double>(s);
        EXPECT_EQ(c.Y1, TruncAt(p.Y, s)) << p.Text.toStdString();
        EXPECT_EQ(c.Font.Size, p.Points) << p.Text.toStdString();
        // Texts are drawn with a clear brush, so they do not blank out what lies under them.
        EXPECT_EQ(c.Brush.Style, BrushStyle::Clear) << p.Text.toStdString();
      }
    }
  }
}

// An empty plan name leaves only the fixed spacing around 計画名 and 邸.
TEST(SheetFrame, HeaderFacesPenWidthsAndEmptyPlanName) {
  RecordingPrintTarget t;
  QString code;
  ASSERT_TRUE(PrintFramedSheet(t, Sheet(SheetId::WallQuantity3), QString(), code, [](SheetPage& page) {
    EXPECT_EQ(page.C().Pen().Width, 3);  // the contents start with the frame's pen
  }));
  const RecordingCanvas& page = PageOf(t);
  const auto texts = page.CallsOf(CanvasOp::Text);
  // The texts come in this order: header, title, plan-name box, code box.
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0].Font.Name, QStringLiteral("MS Ｐ明朝"));
  EXPECT_EQ(texts[0].Text, QStringLiteral("ホルンダ2.0  計画名： 　 邸　　") + kDate);
  EXPECT_EQ(texts[1].Font.Name, QStringLiteral("MS Pゴシック"));
  EXPECT_EQ(texts[2].Text, QStringLiteral("（計画名    　　　　　　邸　）"));
}

TEST(SheetFrame, FrameSheetIsLandscapeWithoutHouseMark) {
  RecordingPrintTarget t;
  // The code is preset so the test can show the frame sheet leaves it alone.
  QString code = QStringLiteral("柱-1");
  ASSERT_TRUE(PrintFramedSheet(t, Sheet(SheetId::FrameSheet), QStringLiteral("ABC"), code, [](SheetPage&) {},
                               QStringLiteral("Y3通軸組")));
  EXPECT_EQ(code, QStringLiteral("柱-1"));  // the frame sheet sets no code
  // Jobs().at(0) is the only job this call starts.
  EXPECT_EQ(t.Jobs().at(0).Orientation, SheetOrientation::Landscape);
  // Landscape W 4752 lies in the 1.4 row.
  const long double s = 1.4L;
  const RecordingCanvas& page = PageOf(t);
  // The frame sheet's header has no 邸 after the plan name.
  const CanvasCall header = OneText(page, QStringLiteral("ホルンダ　　　計画名：ABC 　 ") + kDate);
  EXPECT_EQ(header.X1, TruncAt(190, s));
  // The title comes from the extra argument and takes the title row at y 180.
  EXPECT_EQ(OneText(page, QStringLiteral("Y3通軸組")).Y1, TruncAt(180, s));
}

// The paper is forced to A4 before its width is read: a printer that held
// another paper scales by the A4 page.
TEST(SheetFrame, WidthReadAfterA4IsForced) {
  RecordingPrintTarget t;
  // Read before A4 was set, 3600 would give 3600/3360 ≈ 1.071 instead of 1.4.
  t.WidthBeforeA4 = 3600;  // say, a letter page
  t.WidthPortrait = 4792;
  QString code;
  long double s = 0;
  ASSERT_TRUE(PrintFramedSheet(t, Sheet(SheetId::Column1), {}, code, [&](SheetPage& p) { s = p.S; }));
  EXPECT_EQ(s, 1.4L);
  // The log proves the order: orientation, then A4, then the width read, then the job begins.
  EXPECT_EQ(t.Log().mid(0, 4), (QStringList{"orientation P", "A4", "width", "begin"}));
}

// Once with a page width of zero, once with a printer that refuses the job. In neither case is a
// job started or the contents callback run.
TEST(SheetFrame, NotReadyBeginsNothing) {
  for (const bool zeroWidth : {true, false}) {
    RecordingPrintTarget t;
    if (zeroWidth)
      t.WidthPortrait = 0;
    else
      t.RefuseJob = 1;
    QString code = QStringLiteral("old");
    bool content = false;
    EXPECT_FALSE(PrintFramedSheet(t, Sheet(SheetId::Column2), {}, code, [&](SheetPage&) { content = true; }));
    EXPECT_FALSE(content);
    EXPECT_TRUE(t.Jobs().empty());
    // With a width of zero the code stays as it was. A refused job has already received the
    // sheet's code, so the code is set after the width check but before the job begins.
    EXPECT_EQ(code, zeroWidth ? QStringLiteral("old") : QStringLiteral("柱-2"));
  }
}

// --- Paper grids ---

struct GridEnds {
  // The grid form drawn onto a Column1 sheet at s = 1.
  GridForm Form;
  // first and last vertical, first and last horizontal: x1, y1, x2, y2
  std::array<int, 4> V0, V19, H27, H0;
  // A zero x2 marks a form without vertical ticks; the test reads only that element.
  std::array<int, 4> VTick0;   // {0,0,0,0}: none
  // The short line that follows the first horizontal.
  std::array<int, 4> HTick27;
  // Top-left corners of the labels X0, X19, Y27 and Y0.
  std::array<int, 2> LX0, LX19, LY27, LY0;
};

// The dotted lines come as 20 verticals, each followed by its tick where the form has one, then 28
// horizontals from Y27 down to Y0, each followed by its tick.
TEST(PaperGrid, FirstAndLastOfEveryForm) {
  const GridEnds cases[] = {
      {GridForm::A, {260, 550, 260, 3258}, {2165, 550, 2165, 3258}, {260, 550, 2166, 550}, {260, 3258, 2166, 3258},
       {260, 526, 260, 542}, {2166, 550, 2182, 550}, {237, 476}, {2142, 476}, {2190, 524}, {2190, 3232}},
      {GridForm::B1, {432, 1100, 432, 3874}, {2337, 1100, 2337, 3874}, {432, 1100, 2338, 1100},
       {432, 3808, 2338, 3808}, {0, 0, 0, 0}, {362, 1100, 432, 1100}, {409, 3900}, {2314, 3900}, {276, 1074},
       {276, 3782}},
      {GridForm::B2, {432, 1100, 432, 3824}, {2337, 1100, 2337, 3824}, {432, 1100, 2338, 1100},
       {432, 3808, 2338, 3808}, {0, 0, 0, 0}, {412, 1100, 432, 1100}, {409, 3830}, {2314, 3830}, {306, 1074},
       {306, 3782}},
      {GridForm::C, {460, 900, 460, 3612}, {2365, 900, 2365, 3612}, {460, 900, 2366, 900}, {460, 3608, 2366, 3608},
       {460, 876, 460, 892}, {2366, 900, 2382, 900}, {437, 826}, {2342, 826}, {2390, 874}, {2390, 3582}},
      {GridForm::D, {432, 679, 432, 3403}, {2337, 679, 2337, 3403}, {432, 699, 2338, 699}, {432, 3407, 2338, 3407},
       {0, 0, 0, 0}, {412, 699, 432, 699}, {409, 630}, {2314, 630}, {306, 673}, {306, 3381}},
  };
  const auto ends = [](const CanvasCall& c) { return std::array<int, 4>{c.X1, c.Y1, c.X2, c.Y2}; };
  const auto at = [](const CanvasCall& c) { return std::array<int, 2>{c.X1, c.Y1}; };
  for (const GridEnds& g : cases) {
    RecordingPrintTarget t;
    QString code;
    ASSERT_TRUE(
        PrintFramedSheet(t, Sheet(SheetId::Column1), {}, code, [&](SheetPage& p) { DrawPaperGrid(p, g.Form); }));
    const RecordingCanvas& page = PageOf(t);
    const auto lines = LinesOf(page, PenStyle::Dot);
    // Forms B1, B2 and D have no vertical ticks.
    const bool vticks = g.VTick0[2] != 0;
    const std::size_t perV = vticks ? 2 : 1;
    // Form A gives 20 × 2 + 56 = 96 lines; form B1 gives 20 + 56 = 76.
    ASSERT_EQ(lines.size(), 20 * perV + 28 * 2) << static_cast<int>(g.Form);
    EXPECT_EQ(ends(lines[0]), g.V0);
    EXPECT_EQ(ends(lines[19 * perV]), g.V19);
    if (vticks) {
      EXPECT_EQ(ends(lines[1]), g.VTick0);
    }
    const std::size_t h = 20 * perV;
    EXPECT_EQ(ends(lines[h]), g.H27);
    EXPECT_EQ(ends(lines[h + 1]), g.HTick27);
    // Line h + 54 = h + 2 × 27 is the 28th horizontal, Y0.
    EXPECT_EQ(ends(lines[h + 54]), g.H0);
    EXPECT_EQ(at(OneText(page, QStringLiteral("X0"))), g.LX0);
    EXPECT_EQ(at(OneText(page, QStringLiteral("X19"))), g.LX19);
    EXPECT_EQ(at(OneText(page, QStringLiteral("Y27"))), g.LY27);
    EXPECT_EQ(at(OneText(page, QStringLiteral("Y0"))), g.LY0);
    EXPECT_EQ(OneText(page, QStringLiteral("Y0")).Font.Size, 8);
    EXPECT_EQ(lines[0].Pen.Width, 1);
  }
}

// Form A at s = 1.4: every point converted on its own.
TEST(PaperGrid, FormAAtScale14) {
  // Width 4792 puts the page on the 1.4 row.
  RecordingPrintTarget t;
  t.WidthPortrait = 4792;
  QString code;
  ASSERT_TRUE(PrintFramedSheet(t, Sheet(SheetId::Column2), {}, code,
                               [&](SheetPage& p) { DrawPaperGrid(p, GridForm::A); }));
  const RecordingCanvas& page = PageOf(t);
  const auto lines = LinesOf(page, PenStyle::Dot);
  // Form A at s = 1.4 draws the same 20 × 2 + 28 × 2 lines as at s = 1.
  ASSERT_EQ(lines.size(), 96u);
  // X19: 2165.89 × 1.4 = 3032.246; Y0: 3258.37 × 1.4 = 4561.718; Y0's label: 3232.37 × 1.4 = 4525.318.
  EXPECT_EQ((std::array<int, 4>{lines[38].X1, lines[38].Y1, lines[38].X2, lines[38].Y2}),
            (std::array<int, 4>{3032, 770, 3032, 4561}));
  EXPECT_EQ(lines[94].Y1, 4561);
  EXPECT_EQ(lines[94].X2, 3032);  // 2166 × 1.4 = 3032.4
  EXPECT_EQ(OneText(page, QStringLiteral("Y0")).Y1, 4525);
  EXPECT_EQ(OneText(page, QStringLiteral("X19")).X1, 3000);  // 2142.89 × 1.4 = 3000.046
}

// The catalogue is indexed by Id, so entry i must carry Id i. The titles are compared with their
// uneven spacing exactly as given.
TEST(SheetCatalogue, ThirtyOneSheetsInOrderWithTheirCodes) {
  const auto& cat = SheetCatalogue();
  for (int i = 0; i < kSheetCount; ++i) EXPECT_EQ(static_cast<int>(cat[static_cast<std::size_t>(i)].Id), i);
  EXPECT_EQ(Sheet(SheetId::Column2).Title, QStringLiteral("１階　柱 伏図"));
  EXPECT_EQ(Sheet(SheetId::Column3).Title, QStringLiteral("２階　柱伏図"));
  EXPECT_EQ(Sheet(SheetId::DirectBelow2).Code, QStringLiteral("直-2"));
  EXPECT_EQ(Sheet(SheetId::WallQuantity6).Header, HeaderForm::H3);
  EXPECT_EQ(Sheet(SheetId::WallQuantity8).Header, HeaderForm::H1);
}

}  // namespace
