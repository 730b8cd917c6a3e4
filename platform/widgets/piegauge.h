#pragma once
// The oxygen-rate gauge: a progress of 0 to 100 drawn as a pie. A white disc
// outlined in navy on a silver ground, a navy slice from twelve o'clock
// growing clockwise over the progress's share of the circle, and the progress
// as text with a per cent sign, centred on the disc. No border.

#include <QWidget>

class PieGauge : public QWidget {
    Q_OBJECT
public:
    PieGauge(QWidget* parent, const QString& name, QRect rect, int progress);

    int progress() const { return m_progress; }
    void setProgress(int progress); // clamped to 0..100; repaints only on a change
    QString text() const;           // what the gauge shows, "6%"

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_progress;
};
