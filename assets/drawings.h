#pragma once
// The hand-drawn pictures: SVG files under svg/, each rendered at the one
// size it is shown at when the program is built (by render_drawings, through
// svgpicture.cpp) and compiled in as pixels, so that starting the program
// reads and renders no SVG.

#include <QImage>
#include <QtGlobal>

#include <array>
#include <utility>

namespace Pictures::detail {

struct Drawing {
    const char* file; // under svg/
    int width;
    int height;
    // Colour strings of the file replaced before rendering ("#ffff00" by
    // "#00ff00"), so one drawing serves several colourings; null for none.
    std::array<std::pair<const char*, const char*>, 2> recolour{};
    // Kept as runs of equal pixels rather than pixel by pixel: the pictures
    // no window shows when the program starts (the other light sources, the
    // word equation), unpacked when first asked for. The others lie in the
    // program as they are shown, and are shown from there without a copy.
    bool packed = false;
};

enum Drawn {
    ApparatusDrawing,
    WhiteLampDrawing,
    CandleDrawing,
    GreenLampDrawing,
    BlueLampDrawing,
    RedLampDrawing,
    QuestionMarkDrawing,
    ArrowUpDrawing,
    ArrowDownDrawing,
    FallingChartDrawing,
    ExitDoorDrawing,
    CartoonFaceDrawing,
    OkTickDrawing,
    CancelCrossDrawing,
    GridDrawing,
    PrinterDrawing,
    SmallChartDrawing,
    BeakerDrawing,
    TabKeyDrawing,
    AppIconDrawing,
    WordEquationDrawing,
    DrawnCount
};

// The four lamps are one drawing: the rays (and the glowing bulb) are drawn
// in yellow and the flex in white in lamp.svg, and are recoloured.
constexpr Drawing lampDrawing(const char* rays, const char* flex, bool packed)
{
    return {"lamp.svg", 52, 48, {{{"#ffff00", rays}, {"#ffffff", flex}}}, packed};
}

// In the order of Drawn.
inline constexpr Drawing Drawings[] = {
    {"apparatus.svg", 136, 192},
    lampDrawing("#ffff00", "#ffffff", false),
    {"candle.svg", 52, 48, {}, true},
    lampDrawing("#00ff00", "#808080", true),
    lampDrawing("#00ffff", "#808080", true),
    lampDrawing("#ff0000", "#808080", true),
    {"questionmark.svg", 21, 28},
    {"arrowup.svg", 16, 16},
    {"arrowdown.svg", 16, 16},
    {"fallingchart.svg", 22, 27},
    {"exitdoor.svg", 31, 36},
    {"cartoonface.svg", 27, 28},
    {"oktick.svg", 16, 16},
    {"cancelcross.svg", 16, 16},
    {"grid.svg", 16, 16},
    {"printer.svg", 16, 16},
    {"smallchart.svg", 16, 16},
    {"beaker.svg", 39, 38},
    {"tabkey.svg", 97, 49},
    {"appicon.svg", 32, 32},
    {"wordequation.svg", 353, 56, {}, true},
};
static_assert(std::size(Drawings) == DrawnCount, "every drawing has its entry");

// The rendered pixels of each drawing, row by row, as QImage::Format_RGB32
// values (0xffRRGGBB); generated when the program is built. A packed
// drawing's are pairs: a count, then the pixel repeated that many times.
extern const quint32* const DrawnPixels[DrawnCount];

// Drawing d as rendered when the program was built: an image over its
// pixels, or for a packed drawing an image of its own.
QImage drawnImage(Drawn d);

} // namespace Pictures::detail
