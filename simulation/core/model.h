#pragma once
// The oxygen-rate model: its constants and its formulas, as pure functions.
// Every formula works in 32-bit integers with truncating division, in the
// order written, and raises an error on overflow; within the model's bounds
// (rate at most 270, intermediate values at most 900) none can occur.

#include "checked.h"

#include <QString>

#include <cstdint>

// Power of each light source. The five differ, so a power also names its source.
inline constexpr std::int32_t WhitePower = 30;
inline constexpr std::int32_t CandlePower = 2;
inline constexpr std::int32_t GreenPower = 4;
inline constexpr std::int32_t BluePower = 9;
inline constexpr std::int32_t RedPower = 17;

// The light sources in the order a click on the lamp cycles through them.
inline constexpr std::int32_t LightCycle[5] = {WhitePower, CandlePower, GreenPower, BluePower, RedPower};

// Position of a power in LightCycle; raises an error for a power that is no source's.
int lightIndex(std::int32_t power);
// The source after this one in the cycle (red wraps round to white).
std::int32_t nextLightPower(std::int32_t power);
// The name the main window shows for a source: "White light", "Candle", ...
QString lightName(std::int32_t power);

// How temperature speeds photosynthesis: rises to its peak at 35 C, falls above.
// Indexed by the water temperature in C, 5 to 45 in steps of 5.
using TempFactorTable = CheckedTable<std::int32_t, 5, 45>;
TempFactorTable temperatureFactors();

// Water temperature limits, C, and the step of the arrows.
inline constexpr std::int32_t LowestTemp = 5;
inline constexpr std::int32_t HighestTemp = 45;
inline constexpr std::int32_t TempStep = 5;
// Lowest water temperature while the lamp heats the water.
inline constexpr std::int32_t HeatedMinTemp = 10;
// Added carbon dioxide, in whole steps.
inline constexpr std::int32_t MaxCo2 = 10;
// From this level on the plant is in danger.
inline constexpr std::int32_t DangerCo2 = 9;
// The leak stops at this level.
inline constexpr std::int32_t LeakFloorCo2 = 3;

// Scroll positions of the lamp-distance bar; the distance in cm is twice the position.
inline constexpr int NearestPosition = 5;
inline constexpr int FarthestPosition = 100;

// Timer intervals, ms.
inline constexpr int LeakInterval = 40000;
inline constexpr int DeathInterval = 65000;
inline constexpr int FirstBubbleInterval = 100;
inline constexpr int BubbleTime = 5000; // bubble interval = BubbleTime div rate

// Oxygen rate = (((factor + co2) x power) div P x 3) div 2, at least 1, where P
// is the scroll position 5..100 (not the distance in cm).
std::int32_t oxygenRate(std::int32_t tempFactor, std::int32_t co2, std::int32_t power, std::int32_t position);

// The gauge shows the rate as a per cent up to 95 and squeezes the rates above
// into 96..100 (113 and above show 100).
std::int32_t gaugeProgress(std::int32_t rate);

// One bubble frame per interval, ms: 5000 div rate (833 at the start rate 6, 18 at 270).
std::int32_t bubbleInterval(std::int32_t rate);

// A lamp closer than half its power (in scroll positions) heats the water.
bool lampHeats(std::int32_t position, std::int32_t power);

// Left edge of the lamp pictures in the window, px: over its distance on the scale.
std::int32_t lampLeft(std::int32_t position);
