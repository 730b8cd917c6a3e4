/*
 * Turns the experiment's conditions into what the window shows. A light power is looked up in
 * LightCycle, and its index gives the name and the next source. The rate from oxygenRate() feeds
 * gaugeProgress() and bubbleInterval().
 */
#include "model.h"

#include <QCoreApplication>

int lightIndex(std::int32_t power)
{
    for (int i = 0; i < 5; ++i)
        if (LightCycle[i] == power)
            return i;
    throw RangeError();
}

std::int32_t nextLightPower(std::int32_t power)
{
    return LightCycle[(lightIndex(power) + 1) % 5];
}

QString lightName(std::int32_t power)
{
    // Same order as LightCycle, since lightIndex() picks the name.
    static const char* const names[5] = {QT_TRANSLATE_NOOP("LightSource", "White light"),
                                         QT_TRANSLATE_NOOP("LightSource", "Candle"),
                                         QT_TRANSLATE_NOOP("LightSource", "green light"),
                                         QT_TRANSLATE_NOOP("LightSource", "blue light"),
                                         QT_TRANSLATE_NOOP("LightSource", "red light")};
    return QCoreApplication::translate("LightSource", names[lightIndex(power)]);
}

TempFactorTable temperatureFactors()
{
    TempFactorTable table;
    const std::int32_t factors[9] = {3, 5, 8, 12, 15, 18, 20, 18, 15};
    for (int i = 0; i < 9; ++i)
        table[LowestTemp + TempStep * i] = factors[i];
    return table;
}

std::int32_t oxygenRate(std::int32_t tempFactor, std::int32_t co2, std::int32_t power, std::int32_t position)
{
    const std::int32_t sum = checked::add(tempFactor, co2);
    const std::int32_t product = checked::mul(sum, power);
    // Dividing before the factor 3/2 truncates early: 15 x 30 = 450 at position 100 gives 4, then
    // 12 div 2 = 6.
    const std::int32_t quotient = checked::div(product, position);
    const std::int32_t rate = checked::div(checked::mul(quotient, 3), 2);
    // A dim, distant lamp truncates to 0; returning 1 keeps bubbleInterval() from dividing by
    // zero.
    return rate == 0 ? 1 : rate;
}

std::int32_t gaugeProgress(std::int32_t rate)
{
    if (rate <= 95)
        return rate;
    if (rate <= 98)
        return 96;
    if (rate <= 102)
        return 97;
    if (rate <= 107)
        return 98;
    if (rate <= 112)
        return 99;
    return 100;
}

std::int32_t bubbleInterval(std::int32_t rate)
{
    return checked::div(BubbleTime, rate);
}

bool lampHeats(std::int32_t position, std::int32_t power)
{
    // The half truncates too: red (17) heats below position 8, while candle, green and blue give
    // 1, 2 and 4, all under NearestPosition, so they never heat.
    return position < checked::div(power, 2);
}

std::int32_t lampLeft(std::int32_t position)
{
    return checked::add(checked::mul(4, position), 126);
}
