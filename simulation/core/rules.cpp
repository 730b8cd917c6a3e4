/*
 * Computes the next value of each condition from the current one and keeps no state itself. The
 * minTemp from heating() is what a later tempLowered() must be given.
 */
#include "rules.h"

#include "checked.h"
#include "model.h"

std::int32_t co2Raised(std::int32_t level)
{
    return level < MaxCo2 ? checked::add(level, 1) : level;
}

std::int32_t co2Lowered(std::int32_t level)
{
    return level > 0 ? checked::sub(level, 1) : level;
}

std::int32_t co2Leaked(std::int32_t level)
{
    return level > LeakFloorCo2 ? checked::sub(level, 1) : level;
}

std::int32_t tempRaised(std::int32_t temp)
{
    return temp < HighestTemp ? checked::add(temp, TempStep) : temp;
}

std::int32_t tempLowered(std::int32_t temp, std::int32_t minTemp)
{
    const std::int32_t lowered = temp > LowestTemp ? checked::sub(temp, TempStep) : temp;
    return minTemp == HeatedMinTemp && lowered == LowestTemp ? HeatedMinTemp : lowered;
}

Heating heating(std::int32_t position, std::int32_t power, std::int32_t waterTemp)
{
    if (!lampHeats(position, power))
        return {LowestTemp, waterTemp};
    // Temperatures move in steps of 5, so only 5 C can lie below the heated minimum and a test for
    // equality is enough.
    return {HeatedMinTemp, waterTemp == LowestTemp ? HeatedMinTemp : waterTemp};
}

Co2Rule co2Rule(std::int32_t level, bool warned)
{
    if (level < DangerCo2)
        return Co2Rule::Safe;
    // The caller must set its flag after Warn, or the next recomputation warns again.
    return warned ? Co2Rule::Warned : Co2Rule::Warn;
}
