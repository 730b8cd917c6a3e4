#pragma once
// Every picture the windows show, drawn for this program. Hand-drawn ones are
// SVG files in this folder, rendered at their exact size when the program is
// built and compiled in as pixels (drawings.h); parametric ones (bubble
// frames, thermometers, the distance scale) are drawn by code from their
// geometry. All are drawn on the main window's pure blue (0, 0, 255) unless
// said otherwise, and are made once and cached: asking again costs nothing.

#include <QPixmap>
#include <QRgb>

namespace Pictures {

// The ground of the main window and of every picture on it.
inline constexpr QRgb Ground = qRgb(0, 0, 255);

// The colour of a button glyph's background (and so of its lower-left
// pixel), which the buttons show as transparent. The button face's own
// silver, so a glyph shown as it is still looks right.
inline constexpr QRgb GlyphKey = qRgb(192, 192, 192);

// Bubble frame k, 0..25 (shown by Image2..Image27). 39 x 76. Frame 0 is
// empty. Twelve rings 4 pixels across rise 5 pixels a frame: bubble j
// (0..11) enters frame j + 1 lying on the bottom edge and rises until it has
// passed the top edge (see pictures.cpp). Raises RangeError for another k.
QPixmap bubbleFrame(int k);
inline constexpr int BubbleFrameCount = 26;
inline constexpr int BubbleFrameWidth = 39;
inline constexpr int BubbleFrameHeight = 76;
inline constexpr int BubbleCount = 12;
inline constexpr int BubbleRise = 5;
inline constexpr int BubbleEntryTop = BubbleFrameHeight - 4;
// Where the bubble frames sit on the apparatus picture's own pixels
// (Image2..Image27 at (56, 122) in the window, Image1 at (6, 79)).
inline constexpr int BubbleFrameLeft = 56 - 6;
inline constexpr int BubbleFrameTop = 122 - 79;

// Thermometer reading i, 0..8 (t1..t9, 5..45 C). 31 x 169. The red column
// runs from row thermometerColumnTop(i) down to row 161 and on into the bulb.
// Raises RangeError for another i.
QPixmap thermometer(int i);
inline constexpr int ThermometerCount = 9;
inline constexpr int ThermometerColumnBottom = 161;
constexpr int thermometerColumnTop(int i) { return 136 - 14 * i; }

// Where distance cm lies on the lamp-distance scale (DistanceScale), in its
// own pixels.
constexpr int scaleXOfDistance(int cm) { return 2 * cm - 2; }

// The pictures made once from a drawing, each named by its entry in this
// list. (The bubble frames and thermometer readings above are numbered series.)
enum Id {
    Apparatus, // 136 x 192: beaker, funnel over the plant, gas tube
    // The five light sources, 52 x 48 each. The lamps shine to the left, their
    // rays reaching the picture's left edge, which stands at the lamp's
    // distance on the scale.
    WhiteLamp,
    Candle,
    GreenLamp,
    BlueLamp,
    RedLamp,
    // The lamp-distance scale. 433 x 17. Its marks agree with the lamp's left
    // edge, 4 x P + 126 in the window for scroll position P (2P cm), with the
    // scale at window x 128: distance cm is at scaleXOfDistance(cm).
    DistanceScale,
    // Button glyphs (their lower-left pixel's colour is the transparent one).
    QuestionMark,      // 21 x 28
    ArrowUp,           // 16 x 16
    ArrowUpDisabled,   // 16 x 16, outlined copy
    ArrowDown,         // 16 x 16
    ArrowDownDisabled, // 16 x 16, outlined copy
    FallingChart,      // 22 x 27, two falling lines (main window's Chart)
    ExitDoor,          // 31 x 36, open brown door with a green arrow
    CartoonFace,       // 27 x 28
    OkTick,            // 16 x 16, green tick of OK buttons
    CancelCross,       // 16 x 16, red cross of Cancel buttons
    // Chart window glyphs, each 16 x 16 with a greyed copy.
    GridGlyph,
    GridGlyphDisabled,
    PrinterGlyph,
    PrinterGlyphDisabled,
    SmallChartGlyph,
    SmallChartGlyphDisabled,
    BeakerGlyph, // 39 x 38, the beaker with the water plant (chart window's Vodrin)
    TabKey, // 97 x 49 (the size it is shown at), the keyboard Tab key with its two arrows, on the light panel's green
    // The application icon, 32 x 32: white-outlined flask on blue, bubbles in
    // its neck, a green plant in its bottom.
    AppIcon,
    WordEquation, // 353 x 56: the word equation of photosynthesis, black italic on white
    IdCount
};

// Picture id, made on first asking and kept: asking again costs nothing.
// Raises RangeError for a value outside the list.
QPixmap get(Id id);

// Picture id's pixels, drawn anew on the calling thread, which need not be
// the windows' own, for the pictures drawn from no other picture (not the
// outlined and greyed copies). Raises RangeError as get().
QImage draw(Id id);

// Draws picture id now, on the calling thread, for get() to take up: drawn
// once, whoever asks first, and get() waits for a drawing under way. For the
// pictures draw() is for.
void drawAhead(Id id);

} // namespace Pictures
