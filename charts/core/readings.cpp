#include "readings.h"

CheckedArray<std::int32_t, 10> LightReadings;
CheckedArray<std::int32_t, 11> Co2Readings;
CheckedArray<std::int32_t, 9> TempReadings;
CheckedArray<std::int32_t, 12> DistReadings;
CheckedArray<std::int32_t, 12> DistSteps{DistanceRows};
CheckedArray<bool, 5> LightHeld;
CheckedArray<bool, 11> Co2Held;
CheckedArray<bool, 9> TempHeld;
CheckedArray<bool, 12> DistHeld;
std::int32_t PrintScale = 2;

void clearReadings()
{
    // This clears the previous values in elements 5..9 too; DistSteps and PrintScale are left
    // alone.
    LightReadings = {};
    Co2Readings = {};
    TempReadings = {};
    DistReadings = {};
    LightHeld = {};
    Co2Held = {};
    TempHeld = {};
    DistHeld = {};
}
