#pragma once
// Small helpers the forms share: the system's named colours, the window font,
// and the start-up set-up of the application.

#include <QColor>
#include <QFont>

class QApplication;
class QLineEdit;
class QWidget;

inline const QColor kSilver(192, 192, 192);   // clSilver
inline const QColor kMedGray(160, 160, 164);  // clMedGray
inline const QColor kBtnShadow(160, 160, 160);  // the button-shadow colour of the frame's client area

// Fills the widget's background with a solid colour.
void SetFormColour(QWidget* w, const QColor& c);

// Lets an edit that a project file fills hold the whole text the file gives it
// (a QLineEdit keeps 32,767 characters unless told otherwise, and would cut a
// longer one without a word).
void HoldWholeText(QLineEdit* e);

// "ＭＳ Ｐゴシック" at the given pixel height (the font of every window).
QFont WindowFont(int pixelHeight = 12);

// Application title, font substitutions and the window font. Called once by the
// program and by the test programs before any window exists.
void InitApplication(QApplication& app);
