#pragma once
// The filter every accessibility event of the program passes on its way to
// the screen readers: it holds back what a screen reader would say twice or
// out of turn, and tells every show and hide as a change of both the
// "showing" and the "visible" state (atspibus.h).
//
// Qt tells AT-SPI that a control is shown or hidden as a change of its
// "showing" state alone, while its "visible" state changes with it; a screen
// reader keeps the states it has asked for, and Orca's review of the screen
// (flat review) leaves out whatever it holds as not visible: a grid shown
// since Orca last looked, the other light source's lamp.

class QWidget;

// Puts the filter between Qt and the screen readers, once for the program.
void filterAccessibilityEvents();

// control's name and value change events are held back (speech.h: quiet()).
void withholdNameAndValueChanges(QWidget* control);
// control's description change events are held back, but for those sent
// by tellDescriptionChange() (news.h: a carrier of the news).
void withholdDescriptionChanges(QWidget* control);
// Tells screen readers that control's description changed, through the filter.
void tellDescriptionChange(QWidget* control);
