#pragma once
// The pupil's readings: oxygen rates typed into the chart window's grids, each
// a whole number from 0 to 100, all 0 when the program starts. They live in
// memory only, for the life of the program. The entry handlers write them; the
// screen charts and the printed charts read them; chart.h finds them by chart
// and row.

#include "checked.h"

#include <array>
#include <cstdint>

// Element k = 0..4: the reading for light source k (0 candle, 1 white lamp,
// 2 green, 3 blue, 4 red). k = 5..9: the previous value of element k - 5.
extern CheckedArray<std::int32_t, 10> LightReadings;
// The reading for carbon dioxide level k, 0..10.
extern CheckedArray<std::int32_t, 11> Co2Readings;
// The reading for water temperature 5 + 5k C, k = 0..8.
extern CheckedArray<std::int32_t, 9> TempReadings;
// The reading for lamp distance DistSteps[k].
extern CheckedArray<std::int32_t, 12> DistReadings;
// The lamp distances of the distance grid's rows, in cm, top to bottom: the
// row labels show them and DistSteps is filled from them.
inline constexpr std::array<std::int32_t, 12> DistanceRows{10, 18, 20, 22, 24, 26, 30, 40, 50, 70, 100, 150};

// The distance in cm of the distance grid's row k: DistanceRows from the
// start, and again each time the chart window is created.
extern CheckedArray<std::int32_t, 12> DistSteps;

// Whether each row holds a reading its edit shows: false at the start, while
// the edit is empty, and after its text was refused (out of range, or no
// number). The element above is still drawn (0, or the last value accepted);
// only what leaves the program and what a screen reader hears leave the row
// empty, so that no number stands there that the grid does not show.
extern CheckedArray<bool, 5> LightHeld;
extern CheckedArray<bool, 11> Co2Held;
extern CheckedArray<bool, 9> TempHeld;
extern CheckedArray<bool, 12> DistHeld;

// Printed positions are design units times PrintScale: 1 for a 300 dpi
// printer, 2 for 600, 3 for 720 or more. 2 until the pupil chooses.
extern std::int32_t PrintScale;

// Sets every reading to 0 and every row to holding none.
void clearReadings();
