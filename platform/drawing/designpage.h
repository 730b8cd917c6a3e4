#pragma once
// The printed page seen in the charts' design units: the second of the two
// mappings drawing.h describes (on the screen a design unit is simply one
// pixel of the chart's bitmap, so the screen charts draw on their Canvas
// directly). Positions given here are design units, multiplied by the print
// scale on their way to the page canvas; what has no design size (pen widths,
// small nudges of a label in printer pixels) is set on the canvas itself.

#include "checked.h"
#include "pagecanvas.h"

class DesignPage {
public:
    // scale: printer pixels per design unit (1, 2 or 3).
    DesignPage(PageCanvas& canvas, int scale) : c(canvas), s(scale) {}

    // A design length in printer pixels.
    int at(int design) const { return checked::mul(design, s); }

    void moveTo(int x, int y) { c.moveTo(at(x), at(y)); }
    void lineTo(int x, int y) { c.lineTo(at(x), at(y)); }
    void line(int x1, int y1, int x2, int y2)
    {
        moveTo(x1, y1);
        lineTo(x2, y2);
    }
    void rectangle(int x1, int y1, int x2, int y2) { c.rectangle(at(x1), at(y1), at(x2), at(y2)); }
    void text(int x, int y, const QString& t) { c.textOut(at(x), at(y), t); }

    PageCanvas& c;
    const int s;
};
