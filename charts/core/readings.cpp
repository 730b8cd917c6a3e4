#include "readings.h"

CheckedArray<std::int32_t, 10> LightReadings;
CheckedArray<std::int32_t, 11> Co2Readings;
CheckedArray<std::int32_t, 9> TempReadings;
CheckedArray<std::int32_t, 12> DistReadings;
CheckedArray<std::int32_t, 12> DistSteps;
std::int32_t PrintScale = 2;

void clearReadings()
{
    LightReadings = {};
    Co2Readings = {};
    TempReadings = {};
    DistReadings = {};
}
