#include "canvas.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPaintEvent>

#include <algorithm>
#include <cstdlib>
#include <utility>

Canvas::Canvas(QSize size)
    : m_image(size, QImage::Format_Indexed8)
    // The platform's default for drawing surfaces: MS Sans Serif, 8 points.
    , m_font(uiFont(Face::MsSansSerif, pt(8)))
{
    m_image.setColorTable({qRgb(255, 255, 255)});
    m_image.fill(0);
    // Small chart labels read better crisp than smoothed.
    m_font.setStyleStrategy(QFont::NoAntialias);
}

QImage Canvas::image() const
{
    return m_image.convertToFormat(QImage::Format_RGB32);
}

uint Canvas::pixelValue(QRgb color)
{
    color |= 0xff000000u;
    if (m_image.format() != QImage::Format_Indexed8)
        return color;
    const int count = m_image.colorCount();
    for (int i = 0; i < count; ++i)
        if (m_image.color(i) == color)
            return uint(i);
    if (count < 256) {
        m_image.setColor(count, color);
        return uint(count);
    }
    m_image = m_image.convertToFormat(QImage::Format_RGB32);
    return color;
}

void Canvas::setPixel(int x, int y, uint value)
{
    if (x < 0 || y < 0 || x >= m_image.width() || y >= m_image.height())
        return;
    if (m_image.format() == QImage::Format_Indexed8)
        m_image.scanLine(y)[x] = uchar(value);
    else
        reinterpret_cast<QRgb*>(m_image.scanLine(y))[x] = value;
}

void Canvas::fillSpan(int y, int left, int right, uint value)
{
    if (m_image.format() == QImage::Format_Indexed8) {
        uchar* line = m_image.scanLine(y);
        std::fill(line + left, line + right, uchar(value));
    } else {
        auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        std::fill(line + left, line + right, QRgb(value));
    }
}

void Canvas::moveTo(int x, int y)
{
    m_current = QPoint(x, y);
}

void Canvas::lineTo(int x, int y)
{
    // Bresenham from the current point; the end point itself is left out.
    const uint color = pixelValue(m_pen.rgb());
    int x0 = m_current.x();
    int y0 = m_current.y();
    const int dx = std::abs(x - x0);
    const int dy = -std::abs(y - y0);
    const int sx = x0 < x ? 1 : -1;
    const int sy = y0 < y ? 1 : -1;
    int err = dx + dy;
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
    // The brush's colour may take the table's last place, or send the bitmap
    // over to 32-bit pixels: the pen's is asked for again after it.
    pixelValue(m_pen.rgb());
    const uint inside = pixelValue(m_brush.rgb());
    const uint border = pixelValue(m_pen.rgb());
    const int left = std::max(x1, 0);
    const int right = std::min(x2, m_image.width()); // excluded
    if (left >= right)
        return;
    for (int y = std::max(y1, 0); y < std::min(y2, m_image.height()); ++y) {
        if (y == y1 || y == y2 - 1) {
            fillSpan(y, left, right, border);
            continue;
        }
        fillSpan(y, left, right, inside);
        setPixel(x1, y, border);
        setPixel(x2 - 1, y, border);
    }
}

void Canvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(m_font);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    const uint brush = pixelValue(m_brush.rgb());
    for (int row = std::max(box.top(), 0); row <= std::min(box.bottom(), m_image.height() - 1); ++row) {
        const int left = std::max(box.left(), 0);
        const int right = std::min(box.right() + 1, m_image.width());
        if (left < right)
            fillSpan(row, left, right, brush);
    }
    // A painter cannot draw on indexed pixels: the text is set on a clear
    // picture round its box, wide enough for any ink beyond it, and its ink
    // copied. Set without smoothing, each pixel is ink or not.
    const int margin = metrics.height();
    const QRect around = box.adjusted(-margin, -margin, margin, margin);
    QImage ink(around.size(), QImage::Format_ARGB32);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setFont(m_font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x - around.left(), y + metrics.ascent() - around.top()), text);
    }
    const uint black = pixelValue(qRgb(0, 0, 0));
    for (int row = 0; row < ink.height(); ++row) {
        const auto* line = reinterpret_cast<const QRgb*>(ink.constScanLine(row));
        for (int column = 0; column < ink.width(); ++column)
            if (qAlpha(line[column]) >= 128)
                setPixel(around.left() + column, around.top() + row, black);
    }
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
    painter.drawImage(event->rect(), canvas().pixels(), event->rect());
    // A control that takes the focus by keys shows where the focus is: a
    // dotted frame inside its edge, on the screen only, never in the bitmap.
    if (hasFocus()) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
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
