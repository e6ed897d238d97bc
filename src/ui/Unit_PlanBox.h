#pragma once
// The paint box and scroll box of a plan view, shared by the key-plan and
// bearing-wall windows.

#include <QAbstractScrollArea>
#include <QWidget>
#include <functional>

class Canvas;

// A paint box: a see-through surface that its owner draws in full at every
// paint, through a Canvas that is valid only while OnPaint runs. Mouse presses
// and moves (with or without a button down, for the rubber bands) go to its
// owner in the box's own pixels.
class TPaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit TPaintBox(QWidget* parent = nullptr);

  // The canvas of the paint in progress; nullptr outside OnPaint.
  Canvas* PaintCanvas() const { return canvas_; }

  std::function<void()> OnPaint;
  std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
  std::function<void(Qt::KeyboardModifiers, int, int)> OnMouseMove;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  Canvas* canvas_ = nullptr;
};

// The scroll box of a plan: it holds one paint box, its ranges are set by code,
// not by the size of what it holds, and the box sits at a place of the scrolled
// area that code sets too; scrolling moves the box with the area. A range no
// larger than the visible part shows no scroll bar and keeps the position at 0.
// A scroll repaints the whole box (the grid's line names follow the scroll
// position).
class TPlanScrollBox : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit TPlanScrollBox(QWidget* parent = nullptr);

  TPaintBox* PaintBox() const { return box_; }

  void SetRanges(int horzRange, int vertRange);
  int HorzRange() const { return horzRange_; }
  int VertRange() const { return vertRange_; }

  // Puts the box at (left, top) of the scrolled area with the size given.
  void PlaceBox(int left, int top, int width, int height);
  QPoint BoxPlace() const { return boxPlace_; }

  // Scroll positions; a new position is kept within the range. A vertical
  // position at or past the end of the range asks for the end: the view stays
  // at the end while the visible part settles (a hidden page gets its real
  // size only when it is shown), until the user or the program scrolls.
  int HorzPosition() const;
  int VertPosition() const;
  void SetHorzPosition(int position);
  void SetVertPosition(int position);
  // Moves the positions by the program's own steps.
  void ScrollBy(int dx, int dy);

 protected:
  void scrollContentsBy(int dx, int dy) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void UpdateBars();
  void MoveBox();
  void KeepPinned();

  TPaintBox* box_ = nullptr;
  int horzRange_ = 0;
  int vertRange_ = 0;
  QPoint boxPlace_;
  bool pinnedToEnd_ = false;
};
