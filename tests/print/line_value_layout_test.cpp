// The per-line value layout writes the non-zero lines of a table in "0.00", staggered by the sheet's own index
// (parity into two sub-columns, mod 4 into four sub-rows), whatever the sheet counts from; core only.

#include <gtest/gtest.h>

#include <array>

#include "draw/RecordingCanvas.h"
#include "print/LineValueLayout.h"

namespace {

struct Placed {
  QString text;
  int x, y;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> Written(const RecordingCanvas& c) {
  std::vector<Placed> out;
  for (const CanvasCall& call : c.CallsOf(CanvasOp::Text)) out.push_back({call.Text, call.X1, call.Y1});
  return out;
}

// Slots 0..6: slot 0 unused, slot 3 zero.
const std::array<double, 7> kValues{9.0, 1.5, 2.275, 0.0, 4.0, 0.005, 6.0};

TEST(LineValueLayout, HorizontalLinesAlternateByParity) {
  RecordingCanvas c;
  WriteHorizontalLineValues(c, LineSlots(kValues), 1, 5, {100, 175}, [](int i) { return 10 * i; });
  // Odd slots in sub-column 0, even in 1; the zero line and the slots outside 1..5 not at all.
  EXPECT_EQ(Written(c), (std::vector<Placed>{{"1.50", 100, 10}, {"2.28", 175, 20}, {"4.00", 175, 40},
                                             {"0.01", 100, 50}}));
}

TEST(LineValueLayout, VerticalLinesCycleByTheSheetsIndex) {
  // A sheet counting from 1 (shift 0) and one counting from 0 that runs its rows the other way (shift −1,
  // its place table reversed): slot i has index i − 1 there.
  struct Case {
    int shift;
    std::array<int, 4> rows;
    std::vector<Placed> want;
  };
  const Case cases[] = {
      {0, {11, 44, 33, 22}, {{"1.50", 1, 44}, {"2.28", 2, 33}, {"4.00", 4, 11}, {"0.01", 5, 44}, {"6.00", 6, 33}}},
      {-1, {22, 33, 44, 11}, {{"1.50", 1, 22}, {"2.28", 2, 33}, {"4.00", 4, 11}, {"0.01", 5, 22}, {"6.00", 6, 33}}},
  };
  for (const Case& k : cases) {
    RecordingCanvas c;
    WriteVerticalLineValues(c, LineSlots(kValues), 0, 99, k.rows, [](int i) { return i; }, k.shift);
    // Slot 0 holds 9 and is shown when asked for: first..last is the sheet's choice.
    auto want = k.want;
    want.insert(want.begin(), Placed{"9.00", 0, k.rows[static_cast<std::size_t>(SubRowOf(k.shift))]});
    EXPECT_EQ(Written(c), want) << "shift " << k.shift;
  }
}

}  // namespace
