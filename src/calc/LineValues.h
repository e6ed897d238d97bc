#pragma once
// Which grid lines of a per-line table get a written value, and its text: the
// lines whose value is not 0, each as "0.00". The calculation window's wall
// pages write their tallies so, and the printed sheets take the same lines.

#include <QString>
#include <span>
#include <vector>

struct LineValueText {
  int Line = 0;  // the slot of the table
  QString Text;  // "0.00"
  bool operator==(const LineValueText&) const = default;
};

// Slots first..last of `values` (clipped to the table) whose value is not 0.
std::vector<LineValueText> ShownLineValues(std::span<const double> values, int first, int last);

// The text of one value: "0.00".
QString LineValueFormat(double value);
