#pragma once
// Where the screen charts put things, in pixels of their bitmaps (x to the
// right, y downward from the top-left corner).

#include <cstdint>

// The height of a rate v (percent, 0..100) on every screen chart:
// 20 + ((100 - v) * 24) div 10. 100 lies at y = 20, 0 on the x axis at y = 260.
int rateY(std::int32_t v);

// x of a point on each line chart.
int co2X(int level);          // level 0..10: 80 + 25 * level
int tempX(int k);             // k = 1..9 for 5k C: 80 + 33 * k
int distX(std::int32_t cm);   // 70 + (cm * 375) div 150
