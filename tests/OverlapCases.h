// The overlap rules of one line, as both plan editors apply them to the
// elements of one list (key-plan walls and openings, each bearing-wall list):
// the new element wins; an older one containing it is split, one overlapping an
// end is cut back, one inside it is deleted, one only touching it or lying on
// another line or in the other direction is left alone.
//
// The cases are geometry only. Each editor's test turns them into its own
// elements: a piece of an older element keeps that element's fields, the new
// element gets the fields of the tool in use.

#pragma once

#include <string>
#include <vector>

namespace overlap_cases {

constexpr int kNew = -1;

// Ends of an element and, in an expected list, where it comes from: the index
// of the older element of the same direction it is a piece of, or kNew.
struct Ends {
  int x1, y1, x2, y2;
  int from = kNew;
};

struct Case {
  const char* name;
  std::vector<Ends> olderX, olderY;  // the list before, in slot order
  int x1, y1, x2, y2;                // the two presses
  std::vector<Ends> x, y;            // the lists afterwards, in slot order
  std::string messages;              // one letter a message: 'A' cut or split, 'B' deleted
};

inline const std::vector<Case>& Cases() {
  const Ends older{96, 320, 416, 320};
  const Ends olderY{224, 704, 224, 384};
  static const std::vector<Case> cases = {
      {"split", {older}, {}, 192, 320, 288, 320, {{96, 320, 192, 320, 0}, {288, 320, 416, 320, 0}, {192, 320, 288, 320}}, {}, "A"},
      {"split, presses right to left", {older}, {}, 288, 320, 192, 320,
       {{96, 320, 192, 320, 0}, {288, 320, 416, 320, 0}, {192, 320, 288, 320}}, {}, "A"},
      {"cut at the start, from the margin", {older}, {}, 32, 320, 160, 320, {{160, 320, 416, 320, 0}, {64, 320, 160, 320}}, {}, "A"},
      {"cut at the end", {older}, {}, 352, 320, 480, 320, {{96, 320, 352, 320, 0}, {352, 320, 480, 320}}, {}, "A"},
      {"same start", {older}, {}, 96, 320, 160, 320, {{160, 320, 416, 320, 0}, {96, 320, 160, 320}}, {}, "A"},
      {"same end", {older}, {}, 352, 320, 416, 320, {{96, 320, 352, 320, 0}, {352, 320, 416, 320}}, {}, "A"},
      {"equal: the new one replaces it", {older}, {}, 96, 320, 416, 320, {{96, 320, 416, 320}}, {}, "B"},
      {"swallowed", {older}, {}, 64, 320, 448, 320, {{64, 320, 448, 320}}, {}, "B"},
      {"touching the end", {older}, {}, 416, 320, 512, 320, {{96, 320, 416, 320, 0}, {416, 320, 512, 320}}, {}, ""},
      {"touching the start", {older}, {}, 32, 320, 96, 320, {{96, 320, 416, 320, 0}, {64, 320, 96, 320}}, {}, ""},
      {"another row", {older}, {}, 192, 328, 288, 328, {{96, 320, 416, 320, 0}, {192, 328, 288, 328}}, {}, ""},
      {"one cut and two deleted",
       {{96, 320, 192, 320}, {224, 320, 256, 320}, {288, 320, 320, 320}, {600, 320, 640, 320}}, {},
       160, 320, 416, 320, {{96, 320, 160, 320, 0}, {600, 320, 640, 320, 3}, {160, 320, 416, 320}}, {}, "ABB"},
      {"split along Y", {}, {olderY}, 224, 640, 224, 512, {},
       {{224, 704, 224, 640, 0}, {224, 512, 224, 384, 0}, {224, 640, 224, 512}}, "A"},
      {"along Y, over the lower end", {}, {olderY}, 224, 800, 224, 640, {}, {{224, 640, 224, 384, 0}, {224, 800, 224, 640}}, "A"},
      {"along Y, over the upper end, pressed upwards", {}, {olderY}, 224, 320, 224, 448, {},
       {{224, 704, 224, 448, 0}, {224, 448, 224, 320}}, "A"},
      {"along Y, equal", {}, {olderY}, 224, 704, 224, 384, {}, {{224, 704, 224, 384}}, "B"},
      {"along Y, swallowed", {}, {olderY}, 224, 736, 224, 352, {}, {{224, 736, 224, 352}}, "B"},
      {"Y element ending on an X element", {older}, {}, 192, 320, 192, 192, {{96, 320, 416, 320, 0}}, {{192, 320, 192, 192}}, ""},
      {"X element crossing a Y element", {}, {olderY}, 160, 512, 320, 512, {{160, 512, 320, 512}}, {{224, 704, 224, 384, 0}}, ""},
      {"X element ending on a Y element's end", {}, {olderY}, 224, 704, 416, 704, {{224, 704, 416, 704}},
       {{224, 704, 224, 384, 0}}, ""},
  };
  return cases;
}

}  // namespace overlap_cases
