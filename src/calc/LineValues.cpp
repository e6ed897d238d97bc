/*
 * Gives the per-line table entries that get a written value. Only slots with a nonzero value are
 * kept, each as text with two decimals.
 */
#include "calc/LineValues.h"

#include <algorithm>

#include "model/Numbers.h"

QString LineValueFormat(double value) { return FormatFixed(value, 2); }

std::vector<LineValueText> ShownLineValues(std::span<const double> values, int first, int last) {
  std::vector<LineValueText> out;
  const int from = std::max(first, 0);
  // Clipping keeps the range within 0..size-1. An empty span, or first greater than last, gives no
  // entries.
  const int to = std::min(last, static_cast<int>(values.size()) - 1);
  for (int i = from; i <= to; ++i) {
    const double v = values[static_cast<std::size_t>(i)];
    if (v != 0) out.push_back({i, LineValueFormat(v)});
  }
  return out;
}
