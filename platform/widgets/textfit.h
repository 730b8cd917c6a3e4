#pragma once
// Texts that fit their controls. The windows are laid out in pixels for the
// English texts; a text in another language may be longer. Where a text would
// not be wholly visible, its control alone gets a smaller font, one pixel at
// a time, until the text fits:
// - a label: laid out as the label lays it out (word-wrapped where it wraps,
//   a long word broken only at a soft hyphen), no line is wider than the
//   label, the letters of all lines lie within its height, and none runs
//   under a control that stands above the label and hides what it covers
//   (the lamp distance written at the end of its caption's strip);
// - a button, radio button or check box: the caption fits beside its glyph
//   in the part of the control the style draws its label in.
// A text that fits is left alone, and the English texts, the design's own,
// are not fitted at all: the English windows are exactly as designed.

#include <QString>
#include <QStringList>

class QWidget;

// Whether this text, in the control's font, is wholly visible in it.
bool textFits(const QWidget* control, const QString& text);

// Gives the control the largest font, no larger than its own, at which all
// the texts it will show fit (its present text with them).
void fitTexts(QWidget* control, const QStringList& texts);

// Fits every label's and button's present text in a window.
void fitWindowTexts(QWidget* window);

// The texts of a window's labels and buttons that are not wholly visible, as
// "objectName: text", for the tests.
QStringList clippedTexts(const QWidget* window);
