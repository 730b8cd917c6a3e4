#pragma once
// The canvas of a printed page. Positions are printer pixels, the origin at
// the top-left corner of the printable area, y growing downwards; one design
// unit of a printed chart is the print scale's number of printer pixels.
// Font sizes are points, rendered at the printer's own resolution. Besides
// the screen canvas's vocabulary (drawing.h), a page has a pen width and a
// font of its own.
//
// The printed charts draw through exactly these operations, so that the same
// code draws on the real page and on a recording a test can read.
//
// Every document starts in the same state: a black solid pen of width 1, a
// white solid brush, black regular text in the default face. Nothing one print
// sets carries over into the next.

#include "drawing.h"

#include <QColor>
#include <QPoint>
#include <QString>

#include <vector>

class QPainter;

// What a page canvas is set to at a given moment.
struct PageState {
    QColor penColor{0, 0, 0};
    int penWidth = 1;           // printer pixels
    QColor brushColor{255, 255, 255};
    int fontSize = 10;          // points
    QString fontFace;           // empty: the canvas's default face
    friend bool operator==(const PageState&, const PageState&) = default;
};

class PageCanvas : public Drawing {
public:
    virtual void setPenWidth(int pixels) = 0;
    virtual void setFontSize(int points) = 0;
    virtual void setFontFace(const QString& face) = 0;
};

// Draws on a QPainter that is already begun on a printer (or any paint
// device); sizes in points follow the device's own resolution.
class PainterPageCanvas : public PageCanvas {
public:
    // Puts the painter into the initial state.
    explicit PainterPageCanvas(QPainter& painter);

    void setPenColor(QColor color) override;
    void setPenWidth(int pixels) override;
    void setBrushColor(QColor color) override;
    void setFontSize(int points) override;
    void setFontFace(const QString& face) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const QString& text) override;

    // The family a face name is printed in: the faces the charts name are
    // mapped as the windows map them; empty gives the default face.
    static QString familyFor(const QString& face);

private:
    void applyPen();
    void applyFont();

    QPainter& m_painter;
    PageState m_state;
    QPoint m_position;
};

// One thing drawn on a recorded page, with the canvas's state when it was drawn.
struct PageMark {
    enum class Kind { Line, Rectangle, Text };
    Kind kind;
    QPoint from; // line: start; rectangle: (x1, y1); text: top-left corner
    QPoint to;   // line: end; rectangle: (x2, y2); text: unused
    QString text;
    PageState state;
};

// Records what is drawn instead of drawing it: for the tests, and for a page
// drawn now and put on paper later, on another thread (replay()).
class RecordingPageCanvas : public PageCanvas {
public:
    void setPenColor(QColor color) override { m_state.penColor = color; }
    void setPenWidth(int pixels) override { m_state.penWidth = pixels; }
    void setBrushColor(QColor color) override { m_state.brushColor = color; }
    void setFontSize(int points) override { m_state.fontSize = points; }
    void setFontFace(const QString& face) override { m_state.fontFace = face; }
    void moveTo(int x, int y) override { m_position = {x, y}; }
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const QString& text) override;

    const std::vector<PageMark>& marks() const { return m_marks; }
    const PageState& state() const { return m_state; }

private:
    PageState m_state;
    QPoint m_position;
    std::vector<PageMark> m_marks;
};

// Draws recorded marks on a canvas as they were first drawn, each in the
// state it was recorded in.
void replay(const std::vector<PageMark>& marks, PageCanvas& canvas);
