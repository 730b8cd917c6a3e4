#include "piegauge.h"

#include "controls.h"
#include "fonts.h"
#include "speech.h"

#include <QPainter>

#include <algorithm>

PieGauge::PieGauge(QWidget* parent, const QString& name, QRect rect, int progress)
    : QWidget(parent), m_progress(std::clamp(progress, 0, 100))
{
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(uiFont(Face::Arial, 23, true));
    // A screen reader reads a progress bar with its value in per cent. Each
    // change of the progress is announced; it reaches screen readers unless
    // the gauge's window made it quiet() (the main window does: its news
    // tells the oxygen rate).
    speak(this, {.role = QAccessible::ProgressBar,
                 .value = [this] { return m_progress; },
                 .minimum = 0,
                 .maximum = 100,
                 .unit = QStringLiteral("%")});
}

void PieGauge::setProgress(int progress)
{
    progress = std::clamp(progress, 0, 100);
    if (progress == m_progress)
        return;
    m_progress = progress;
    update();
    announce(this);
}

QString PieGauge::text() const
{
    return QString::number(m_progress) + QLatin1Char('%');
}

void PieGauge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colour::Silver);
    painter.setRenderHint(QPainter::Antialiasing, true);

    const QRectF disc = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Colour::Navy, 1));
    painter.setBrush(Colour::White);
    painter.drawEllipse(disc);

    if (m_progress > 0) {
        painter.setBrush(Colour::Navy);
        // Qt measures angles in 1/16 degree, counter-clockwise from three
        // o'clock: start at twelve and sweep clockwise.
        const int span = -m_progress * 360 * 16 / 100;
        if (m_progress >= 100)
            painter.drawEllipse(disc);
        else
            painter.drawPie(disc, 90 * 16, span);
    }

    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Colour::Black);
    painter.drawText(rect(), Qt::AlignCenter, text());

    // With the focus, a dotted frame round its square.
    if (hasFocus()) {
        painter.setPen(QPen(Colour::Black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
