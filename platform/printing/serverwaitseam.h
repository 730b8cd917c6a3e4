#pragma once
// A test seam of the wait on the print server (serverwait.h): what a test
// asks of a wait while it goes on. The program never asks it: its handlers
// go on once waitWithoutFreezing() returns.

// Whether a wait of waitWithoutFreezing is going on (the program takes no input).
bool waitingForPrintServer();
