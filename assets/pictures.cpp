// Placeholder pictures: plain blue fields of the right sizes.
#include "pictures.h"

namespace {
QPixmap field(int w, int h)
{
    QPixmap p(w, h);
    p.fill(QColor(0, 0, 255));
    return p;
}
} // namespace

namespace Pictures {

QPixmap bubbleFrame(int) { return field(39, 76); }
QPixmap apparatus() { return field(136, 192); }
QPixmap thermometer(int) { return field(31, 169); }
QPixmap whiteLamp() { return field(52, 48); }
QPixmap candle() { return field(52, 48); }
QPixmap greenLamp() { return field(52, 48); }
QPixmap blueLamp() { return field(52, 48); }
QPixmap redLamp() { return field(52, 48); }
QPixmap distanceScale() { return field(433, 17); }
QPixmap questionMark() { return field(21, 28); }
QPixmap arrowUp() { return field(16, 16); }
QPixmap arrowUpDisabled() { return field(16, 16); }
QPixmap arrowDown() { return field(16, 16); }
QPixmap arrowDownDisabled() { return field(16, 16); }
QPixmap fallingChart() { return field(22, 27); }
QPixmap exitDoor() { return field(31, 36); }
QPixmap cartoonFace() { return field(27, 28); }
QPixmap okTick() { return field(16, 16); }
QPixmap cancelCross() { return field(16, 16); }
QPixmap gridGlyph() { return field(16, 16); }
QPixmap gridGlyphDisabled() { return field(16, 16); }
QPixmap printerGlyph() { return field(16, 16); }
QPixmap printerGlyphDisabled() { return field(16, 16); }
QPixmap smallChartGlyph() { return field(16, 16); }
QPixmap smallChartGlyphDisabled() { return field(16, 16); }
QPixmap beakerGlyph() { return field(39, 38); }
QPixmap tabKey() { return field(97, 49); }
QPixmap appIcon() { return field(32, 32); }
QPixmap wordEquation() { return field(353, 56); }

} // namespace Pictures
