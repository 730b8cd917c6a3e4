#pragma once
// What a screen reader reads and edits of a line edit's text.
//
// Every line edit of the program answers screen readers' text questions
// through textPiece(): Qt 6.4's own answer never returns when asked for the
// word or sentence at the very end of the text, which Orca asks on Ctrl+Left,
// and the program froze for good.

#include <QAccessible>
#include <QString>

class QAccessibleInterface;
class QLineEdit;

// The interface a screen reader is given for edit: Qt's own for a QLineEdit,
// but with its text pieces from textPiece().
QAccessibleInterface* spokenLineEdit(QLineEdit* edit);

// What a screen reader asks of a line edit's text, answered for every offset
// and boundary: the piece of text at, before or after offset, with its start
// and end. An offset outside 0 .. length gives an empty piece at -1.
enum class TextPiece { Before, At, After };
QString textPiece(const QString& text, int offset, QAccessible::TextBoundaryType boundary, TextPiece which,
                  int* start, int* end);
