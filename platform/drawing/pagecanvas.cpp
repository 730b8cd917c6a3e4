#include "pagecanvas.h"

#include "fonts.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>

#include <algorithm>

PainterPageCanvas::PainterPageCanvas(QPainter& painter) : m_painter(painter)
{
    // Print the shapes exactly as positioned: no blending into neighbouring pixels.
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBackgroundMode(Qt::TransparentMode);
    applyPen();
    m_painter.setBrush(m_state.brushColor);
    applyFont();
}

void PainterPageCanvas::setPenColor(QColor color)
{
    m_state.penColor = color;
    applyPen();
}

void PainterPageCanvas::setPenWidth(int pixels)
{
    m_state.penWidth = pixels;
    applyPen();
}

void PainterPageCanvas::setBrushColor(QColor color)
{
    m_state.brushColor = color;
    m_painter.setBrush(color);
}

void PainterPageCanvas::setFontSize(int points)
{
    m_state.fontSize = points;
    applyFont();
}

void PainterPageCanvas::setFontFace(const QString& face)
{
    m_state.fontFace = face;
    applyFont();
}

void PainterPageCanvas::moveTo(int x, int y)
{
    m_position = {x, y};
}

void PainterPageCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    m_painter.drawLine(m_position, to);
    m_position = to;
}

void PainterPageCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    // The rectangle covers x1 <= x < x2 and y1 <= y < y2. QPainter strokes a
    // QRect one pixel beyond its width and height, so it is given one less;
    // a rectangle of no height is left as its outline, a line.
    m_painter.drawRect(QRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1)));
}

void PainterPageCanvas::textOut(int x, int y, const QString& text)
{
    const QFontMetrics metrics(m_painter.font(), m_painter.device());
    m_painter.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                       m_state.brushColor);
    // Text is always black: the canvas has no text colour of its own.
    m_painter.save();
    m_painter.setPen(QColor(0, 0, 0));
    m_painter.drawText(QPoint(x, y + metrics.ascent()), text);
    m_painter.restore();
}

QString PainterPageCanvas::familyFor(const QString& face)
{
    if (face.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return familyOf(Face::Arial);
    if (face.isEmpty() || face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return familyOf(Face::MsSansSerif);
    return face;
}

void PainterPageCanvas::applyPen()
{
    QPen pen(m_state.penColor, m_state.penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    m_painter.setPen(pen);
}

void PainterPageCanvas::applyFont()
{
    // A point size on a printer's painter is rendered at the printer's own
    // resolution, so 10 points is as tall on every printer.
    QFont font(familyFor(m_state.fontFace));
    font.setPointSize(m_state.fontSize);
    font.setStyleStrategy(QFont::PreferAntialias);
    m_painter.setFont(font);
}

void RecordingPageCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    m_marks.push_back({PageMark::Kind::Line, m_position, to, {}, m_state});
    m_position = to;
}

void RecordingPageCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    m_marks.push_back({PageMark::Kind::Rectangle, {x1, y1}, {x2, y2}, {}, m_state});
}

void RecordingPageCanvas::textOut(int x, int y, const QString& text)
{
    m_marks.push_back({PageMark::Kind::Text, {x, y}, {}, text, m_state});
}

void replay(const std::vector<PageMark>& marks, PageCanvas& canvas)
{
    // Each mark holds the whole state it was drawn in, and is drawn in it:
    // the canvas it is drawn on again may have been left in another.
    for (const PageMark& mark : marks) {
        canvas.setPenColor(mark.state.penColor);
        canvas.setPenWidth(mark.state.penWidth);
        canvas.setBrushColor(mark.state.brushColor);
        canvas.setFontSize(mark.state.fontSize);
        canvas.setFontFace(mark.state.fontFace);
        switch (mark.kind) {
        case PageMark::Kind::Line:
            canvas.moveTo(mark.from.x(), mark.from.y());
            canvas.lineTo(mark.to.x(), mark.to.y());
            break;
        case PageMark::Kind::Rectangle:
            canvas.rectangle(mark.from.x(), mark.from.y(), mark.to.x(), mark.to.y());
            break;
        case PageMark::Kind::Text:
            canvas.textOut(mark.from.x(), mark.from.y(), mark.text);
            break;
        }
    }
}
