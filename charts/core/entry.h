#pragma once
// What the text of a grid edit makes of its row: the checks every keystroke,
// deletion, cut or paste runs before the chart window stores and plots.
// Pure functions: the window's entry handlers store what they answer.

#include <QString>

#include <cstdint>

// A reading is an oxygen rate in percent, 0..100.
bool isRate(std::int32_t value);

// A row of the carbon dioxide, temperature or distance grid after its edit's
// text changed.
struct Entered {
    std::int32_t reading; // the row's store element
    bool held;            // the edit shows a reading: the element is what it says
    bool refused;         // a number but no rate: the message "Error in value"
};

// The text of one of those 32 edits, with the row's element before it.
// An empty text sets the element to 0: a deleted reading must not stay on the
// chart, on the printed page or in the sum that decides whether to print. A
// rate is stored; a number out of range is refused and the element keeps its
// value. Text that is no number raises ConvertError, as its conversion does.
Entered enterReading(const QString& text, std::int32_t reading);

// A row of the light source grid after any of its five edits changed.
struct LightEntered {
    std::int32_t current;  // LightReadings[k]
    std::int32_t previous; // LightReadings[k + 5]: the bar the chart paints out
    bool held;
    bool refused;
};

// The text of a light edit, with the row's current and previous values. A
// value that is set (a rate, or 0 for an empty edit) first hands the current
// value on as the previous one, so the chart paints the old bar out; a
// refused number leaves both as they were. Text that is no number raises
// ConvertError.
LightEntered enterLightReading(const QString& text, std::int32_t current, std::int32_t previous);
