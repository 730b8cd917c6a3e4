#pragma once
// Memory Qt takes by default that the program has no use for.
//
// How this differs from Qt's defaults: the widget style keeps every button,
// frame and tab face it paints as a pixmap (up to 10 MB of them) to paint it
// again faster, and Qt paints large pictures and fills on a pool of threads,
// up to one per core, each with a stack and a heap of its own. The
// program's faces are small and quick to paint again, and its large pictures
// are painted when a window appears: the style keeps no faces, and two
// threads paint. What is painted is the same.

// Call once the application exists, before the first window is shown.
void keepQtMemorySmall();
