#pragma once
// The columns of a printed table. Each column stands at the place its sheet
// gives it; where a text of one column would come too close to the next text
// of its row, the column widens: the next column and every column after it
// move right just enough. Two texts of a row keep a quarter em of
// the face between them where the characters that meet are both figures or
// Latin letters (a frame name "X14.5" before the storey "2階", a position
// "X11.5" before its A1 "3.7" would otherwise read as one figure), and 0.14 em
// elsewhere, the room any two texts of a row keep ("2F直下" before "105"). A
// table whose texts fit keeps its places.

#include <QChar>
#include <QString>
#include <vector>

class Canvas;

// Whether a character reads as part of a figure or a word: a digit or a Latin
// letter, in ASCII or in full width.
bool ReadsAsFigure(QChar ch);

// The least room in pixels between two neighbouring texts of a row in the
// canvas's current font: a quarter em where `left` ends and `right` begins
// with characters that read as figures, 0.14 em elsewhere (rounded up).
int RoomBetween(const Canvas& c, const QString& left, const QString& right);

// The x of each column: places[j] moved right by as much as the column before
// it moved, or further where a row needs it, so that in every row the text of
// column j keeps RoomBetween from the nearest text to its left in that row. A text is measured in the canvas's current
// font from its first to its last printing character, as it prints at its
// column's x; rows[r][j] is the text of column j in row r (an empty or blank
// text, or a row shorter than j, is none).
std::vector<int> FitColumns(const Canvas& c, const std::vector<int>& places,
                            const std::vector<std::vector<QString>>& rows);

// The right end (the pixel after the last printing character) of the longest
// row of the table laid out at `xs`; 0 for a table without a text.
int TableRight(const Canvas& c, const std::vector<int>& xs, const std::vector<std::vector<QString>>& rows);
