#pragma once
// What a chart is drawn with: one vocabulary for the screen canvas (canvas.h)
// and the printed page's canvas (pagecanvas.h), so that the charts on the
// screen and on paper read alike.
//
// What every canvas does the same way:
//   - it keeps its pen colour, brush colour and current point between calls;
//   - lineTo draws with the pen from the current point, which then moves to
//     the line's end;
//   - rectangle(x1, y1, x2, y2) covers x1 <= x < x2 and y1 <= y < y2, its
//     border in the pen colour, its inside in the brush colour, and leaves the
//     current point where it was;
//   - textOut writes black text with its top-left corner at (x, y), on a box
//     of the brush colour.
//
// Positions are the canvas's own pixels, the origin at the top-left corner, y
// growing downwards. The charts are laid out in design units, mapped onto
// them in one of two ways: on the screen one design unit is one pixel of the
// chart's bitmap; on the printed page it is 1/300 inch, the print scale's
// number of printer pixels (1, 2 or 3: the printer's resolution over 300 dpi).

#include <QColor>
#include <QString>

class Drawing {
public:
    virtual ~Drawing() = default;

    virtual void setPenColor(QColor color) = 0;
    virtual void setBrushColor(QColor color) = 0;
    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void textOut(int x, int y, const QString& text) = 0;

protected:
    Drawing() = default;
    Drawing(const Drawing&) = default;
    Drawing& operator=(const Drawing&) = default;
};
