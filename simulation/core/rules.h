#pragma once
// The experiment's rules: what each control, the leak and the carbon dioxide
// warning do to the state, as pure functions of the values they read. The
// main window's handlers assign their results to the state and recompute;
// showing the warning, counting down and ending the program stay with the
// window.
//
// Every condition is clamped to its limits silently: a change past a limit
// gives the value unchanged.

#include <cstdint>

// The carbon dioxide arrows: one step up or down, within 0..MaxCo2.
std::int32_t co2Raised(std::int32_t level);
std::int32_t co2Lowered(std::int32_t level);

// The leak, every 40 s without input: one step down while the level is above
// LeakFloorCo2; a level at the floor or below it stays.
std::int32_t co2Leaked(std::int32_t level);

// The temperature arrows: one step of 5 C up or down, within 5..45 C. Lowered,
// the water is never colder than minTemp allows: while the lamp heats it,
// 10 C stays 10 C.
std::int32_t tempRaised(std::int32_t temp);
std::int32_t tempLowered(std::int32_t temp, std::int32_t minTemp);

// The heating rule, applied whenever the lamp moves or changes: a lamp closer
// than half its power (in scroll positions) heats the water, so the lowest
// temperature becomes 10 C and water at 5 C is 10 C at once. Otherwise 5 C is
// allowed again and the water keeps its temperature until the pupil lowers it.
struct Heating {
    std::int32_t minTemp;
    std::int32_t waterTemp;
};
Heating heating(std::int32_t position, std::int32_t power, std::int32_t waterTemp);

// The carbon dioxide rule at every recomputation. At DangerCo2 or above the
// pupil is warned once; only a fall to the safe side and a new rise warns
// again.
enum class Co2Rule {
    Warn,   // in danger and not yet warned: show the warning, then count down to the plant's death
    Warned, // in danger and already warned: the countdown runs on untouched
    Safe,   // safe: not warned, no countdown
};
Co2Rule co2Rule(std::int32_t level, bool warned);
