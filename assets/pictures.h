#pragma once
// Every picture the windows show, drawn for this program. Hand-drawn ones are
// SVG files in this folder, compiled in as resources and rendered at their
// exact size; parametric ones (bubble frames, thermometers, the distance
// scale) are drawn by code from their geometry. All are drawn on the main
// window's pure blue (0, 0, 255) unless said otherwise, and are made once and
// cached: asking again costs nothing.

#include <QPixmap>

namespace Pictures {

// The apparatus: beaker, funnel over the plant, gas tube. 136 x 192.
QPixmap apparatus();

// Bubble frame k, 0..25 (shown by Image2..Image27). 39 x 76. Frame 0 is empty.
QPixmap bubbleFrame(int k);
// Where the bubble frames sit on the apparatus picture's own pixels
// (Image2..Image27 at (56, 122) in the window, Image1 at (6, 79)).
inline constexpr int BubbleFrameLeft = 56 - 6;
inline constexpr int BubbleFrameTop = 122 - 79;

// Thermometer reading i, 0..8 (t1..t9, 5..45 C). 31 x 169.
QPixmap thermometer(int i);

// The five light sources, 52 x 48 each.
QPixmap whiteLamp();
QPixmap candle();
QPixmap greenLamp();
QPixmap blueLamp();
QPixmap redLamp();

// The lamp-distance scale. 433 x 17.
QPixmap distanceScale();

// Button glyphs (their lower-left pixel's colour is the transparent one).
QPixmap questionMark();     // 21 x 28
QPixmap arrowUp();          // 16 x 16
QPixmap arrowUpDisabled();  // 16 x 16, outlined copy
QPixmap arrowDown();        // 16 x 16
QPixmap arrowDownDisabled();// 16 x 16, outlined copy
QPixmap fallingChart();     // 22 x 27, two falling lines (main window's Chart)
QPixmap exitDoor();         // 31 x 36, open brown door with a green arrow
QPixmap cartoonFace();      // 27 x 28
QPixmap okTick();           // 16 x 16, green tick of OK buttons
QPixmap cancelCross();      // 16 x 16, red cross of Cancel buttons

// Chart window glyphs, each 16 x 16 with a greyed copy.
QPixmap gridGlyph();
QPixmap gridGlyphDisabled();
QPixmap printerGlyph();
QPixmap printerGlyphDisabled();
QPixmap smallChartGlyph();
QPixmap smallChartGlyphDisabled();
QPixmap beakerGlyph();      // 39 x 38, the beaker with the water plant (chart window's Vodrin)
QPixmap tabKey();           // drawing of the keyboard Tab key with its two arrows (shown stretched in 97 x 49)

// The application icon, 32 x 32: white-outlined flask on blue, bubbles in its
// neck, a green plant in its bottom.
QPixmap appIcon();

// The word equation of photosynthesis, black italic on white. 353 x 56.
QPixmap wordEquation();

} // namespace Pictures
