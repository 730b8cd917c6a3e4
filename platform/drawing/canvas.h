#pragma once
// A bitmap to draw charts on, pixel by pixel as the program lays them out,
// and the control that shows it. One design unit of a screen chart is one
// pixel of its bitmap.
//
// How this differs from drawing with a QPainter: a QPainter line includes its
// end pixel and a QPainter rectangle outline spans one pixel more than its
// fill. The charts are laid out on the old convention that every drawing
// here keeps (drawing.h):
//   - lineTo leaves out its end pixel, so a polyline draws each joint once;
//   - rectangle(X1, Y1, X2, Y2) covers X1 <= x < X2 and Y1 <= y < Y2, its
//     one-pixel border in the pen colour, its inside in the brush colour;
//   - textOut writes on a box of the brush colour.
// Lines and rectangles are set pixel by pixel, never smoothed.
//
// A chart holds a few colours, so the bitmap keeps one byte a pixel, an
// index into its own table of the colours drawn so far, where a bitmap of
// 32-bit pixels would take four: 141 KB for a chart on the screen, not 563.
// image() gives it in 32-bit pixels. Should a chart ever hold more than 256
// colours, the bitmap goes over to 32-bit pixels from then on.

#include "drawing.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include <functional>
#include <optional>

class Canvas final : public Drawing {
public:
    // A white bitmap of the given size, black pen, white brush, the
    // current point at (0, 0).
    explicit Canvas(QSize size);

    QColor penColor() const { return m_pen; }
    void setPenColor(QColor color) override { m_pen = color; }
    QColor brushColor() const { return m_brush; }
    void setBrushColor(QColor color) override { m_brush = color; }
    QPoint currentPoint() const { return m_current; }
    const QFont& font() const { return m_font; }

    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void textOut(int x, int y, const QString& text) override;

    // The bitmap in 32-bit pixels (QImage::Format_RGB32).
    QImage image() const;
    // The same, as kept: shown by a painter as it is.
    const QImage& pixels() const { return m_image; }

private:
    // What a pixel of the bitmap holds for the colour: its index in the
    // table, or the colour itself once the bitmap has 32-bit pixels.
    uint pixelValue(QRgb color);
    void setPixel(int x, int y, uint value);
    void fillSpan(int y, int left, int right, uint value);

    QImage m_image;
    QColor m_pen = Qt::black;
    QColor m_brush = Qt::white;
    QPoint m_current;
    QFont m_font;
};

// A control that owns a canvas of exactly its own size and shows it unscaled
// from its top-left corner. A repaint only shows the bitmap; the program
// draws on the canvas and then calls update().
//
// The bitmap is made, and its first drawing (a chart's axes and labels, say)
// done, when the canvas is first used: for a control that starts hidden, at
// its first showing. Until then it costs no memory and no drawing time, and
// what it shows is the same as if it had been drawn at once.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& name, QRect rect);

    // What is drawn on the fresh white bitmap before anything else.
    void setFirstDrawing(std::function<void(Canvas&)> draw);

    Canvas& canvas();
    const Canvas& canvas() const { return const_cast<ImageControl*>(this)->canvas(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::optional<Canvas> m_canvas;
    std::function<void(Canvas&)> m_firstDrawing;
};
