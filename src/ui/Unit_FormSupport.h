#pragma once
// Small helpers the forms share: the window font and the start-up set-up of
// the application. The named colours are in draw/Style.h.

#include <QColor>
#include <QFont>

#include "draw/Style.h"

class QApplication;
class QWidget;

// Fills the widget's background with a solid colour.
void SetFormColour(QWidget* w, const QColor& c);

// "ＭＳ Ｐゴシック" at the given pixel height (the font of every window).
QFont WindowFont(int pixelHeight = 12);

// Application title, font substitutions and the window font. Called once by the
// program and by the test programs before any window exists.
void InitApplication(QApplication& app);
