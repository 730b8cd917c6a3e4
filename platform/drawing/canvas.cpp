/*
 * Draws straight into a 32-bit image and shows that image in a widget. Lines and rectangles write
 * pixels through scanLine, clipped to the bitmap, while text goes through a QPainter. The widget
 * creates its canvas on the first call to canvas(), which may come from paintEvent, and runs the
 * stored first drawing then. Later drawing changes only the bitmap, so the caller must ask for the
 * repaint.
 */
#include "canvas.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

Canvas::Canvas(QSize size)
    : m_image(size, QImage::Format_RGB32)
    // The platform's default for drawing surfaces: MS Sans Serif, 8 points.
    , m_font(uiFont(Face::MsSansSerif, pt(8)))
{
    // A new QImage has undefined pixels until it is filled.
    m_image.fill(Qt::white);
    // Small chart labels read better crisp than smoothed.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

void Canvas::setPixel(int x, int y, QRgb color)
{
    if (x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height())
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = color;
}

void Canvas::moveTo(int x, int y)
{
    m_current = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    // Bresenham from the current point; the end point itself is left out.
    const QRgb color = m_pen.rgb();
    int x0 = m_current.x();
    int y0 = m_current.y();
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int err = dx + dy;
    // From (0, 0) to (3, 1), err starts at 2 and the loop sets (0, 0), (1, 0) and (2, 1), then
    // stops at (3, 1) without drawing it. A line to the current point draws nothing.
    while (x0 != x || y0 != y) {
        setPixel(x0, y0, color);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
    m_current = QPoint(x, y);
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (x2 < x1)
        std::swap(x1, x2);
    if (y2 < y1)
        std::swap(y1, y2);
    const QRgb border = m_pen.rgb();
    const QRgb inside = m_brush.rgb();
    const int left = std::max(x1, 0);
    const int right = std::min(x2, m_image.width()); // excluded
    if (left >= right)
        return;
    for (int y = std::max(y1, 0); y < std::min(y2, m_image.height()); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        // Compared with the unclipped edges, so a border row outside the bitmap is not redrawn at
        // its rim.
        if (y == y1 || y == y2 - 1) {
            std::fill(line + left, line + right, border);
            continue;
        }
        std::fill(line + left, line + right, inside);
        // One test per side is enough: left < right already ensures x1 < width and x2 > 0.
        if (x1 >= 0)
            line[x1] = border;
        if (x2 - 1 < m_image.width())
            line[x2 - 1] = border;
    }
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(m_font);
    QPainter painter(&m_image);
    painter.setFont(m_font);
    painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), m_brush);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(x, y + metrics.ascent()), text);
}

ImageControl::ImageControl(QWidget* parent, const QString& name, QRect rect) : QWidget(parent)
{
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageControl::setFirstDrawing(std::function<void(Canvas&)> draw)
{
    // With the canvas already made, the drawing goes on top of what is there.
    if (m_canvas)
        draw(*m_canvas);
    else
        m_firstDrawing = std::move(draw);
}

Canvas& ImageControl::canvas()
{
    if (!m_canvas) {
        m_canvas.emplace(size());
        // The member is emptied before the drawing runs, and the canvas already exists, so a
        // drawing that calls canvas() itself does not start over.
        if (m_firstDrawing)
            std::exchange(m_firstDrawing, {})(*m_canvas);
    }
    return *m_canvas;
}

void ImageControl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), canvas().image(), event->rect());
    // A control that takes the focus by keys shows where the focus is: a
    // dotted frame inside its edge, on the screen only, never in the bitmap.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        // The outline reaches one pixel past the QRect: in a control 100 wide it runs from x = 1
        // to 98.
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void ImageControl::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void ImageControl::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}
