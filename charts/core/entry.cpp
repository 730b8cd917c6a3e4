/*
 * Decides from an edit's text what its row should store, returning the outcome without touching
 * the store.
 */
#include "entry.h"

#include "numconv.h"

bool isRate(std::int32_t value)
{
    return value >= 0 && value <= 100;
}

Entered enterReading(const QString& text, std::int32_t reading)
{
    if (text.isEmpty())
        return {.reading = 0, .held = false, .refused = false};
    const std::int32_t value = textToInt32(text);
    // With 40 stored, "150" returns 40, not held and refused.
    if (!isRate(value))
        return {.reading = reading, .held = false, .refused = true};
    return {.reading = value, .held = true, .refused = false};
}

LightEntered enterLightReading(const QString& text, std::int32_t current, std::int32_t previous)
{
    const Entered entered = enterReading(text, current);
    if (entered.refused)
        return {.current = current, .previous = previous, .held = false, .refused = true};
    // With current 40 and previous 10, entering "70" gives current 70 and previous 40.
    return {.current = entered.reading, .previous = current, .held = entered.held, .refused = false};
}
