#pragma once
// The colours and faces the program names, in one place: the drawings, the
// windows and the printed sheets take them from here.

#include <QColor>
#include <QString>

// --- Colours ---
inline const QColor clBlack(0, 0, 0);
inline const QColor clNavy(0, 0, 128);
inline const QColor clBlue(0, 0, 255);
inline const QColor clGreen(0, 128, 0);
inline const QColor clOlive(128, 128, 0);
inline const QColor clMaroon(128, 0, 0);
inline const QColor clGray(128, 128, 128);
inline const QColor clMedGray(160, 160, 164);
inline const QColor clSilver(192, 192, 192);
inline const QColor clRed(255, 0, 0);
inline const QColor clFuchsia(255, 0, 255);
inline const QColor clAqua(0, 255, 255);
inline const QColor clYellow(255, 255, 0);
inline const QColor clCream(255, 251, 240);
inline const QColor clWhite(255, 255, 255);
// The system's colours, as the windows show them: a control's face, an edit's
// or list's ground, the button shadow that fills the frame's client area, and
// the dark edge of a sunken caption.
inline const QColor clBtnFace(240, 240, 240);
inline const QColor clWindow(255, 255, 255);
inline const QColor clBtnShadow(160, 160, 160);
inline const QColor clDarkEdge(96, 96, 96);

// --- Faces ---
// Face of the plan drawings' own texts.
inline const QString kPlanTextFace = QStringLiteral("MS Pゴシック");
// Face of every window and of every plan paint box.
inline const QString kPaintBoxFace = QStringLiteral("ＭＳ Ｐゴシック");

// The faces above, and the Mincho face of the sheets' header line, are
// Japanese Windows faces; this puts the IPA faces drawn to their metrics in
// their place (IPAPGothic, IPAPMincho, and IPAGothic, IPAMincho for the
// fixed-pitch names). Called once at start, before any text is measured (the
// program, the test programs, the benchmarks).
void InstallFontSubstitutions();
