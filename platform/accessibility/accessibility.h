#pragma once
// What a screen reader hears of the program, in one include: the controls'
// speech (speech.h), a window's news (news.h) and the line edits' text
// (lineedittext.h). A source that needs one of them includes that one.

#include "lineedittext.h"
#include "news.h"
#include "speech.h"
