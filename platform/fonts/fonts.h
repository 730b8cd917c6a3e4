#pragma once
// The faces the windows are designed in, mapped to faces that Debian ships
// and that the set-up installs, so that the program looks the same on every
// machine: Arial -> Liberation Sans (same metrics), MS Sans Serif ->
// Liberation Sans, Tahoma -> DejaVu Sans narrowed (semi-condensed), System ->
// Liberation Sans.
//
// Sizes are given in pixels, the height of the characters on a 96 dpi
// screen. pt() turns a size in points into those pixels, so a dialog looks
// the same whatever resolution the X server claims.

#include <QFont>

enum class Face { Arial, MsSansSerif, Tahoma, System };

QString familyOf(Face face);

// Makes the faces the program carries inside itself known to Qt: on Windows,
// which has none of them, the Liberation Sans and DejaVu Sans files the
// Linux program draws with, built into the program; and makes the default
// font of the controls the one of a Debian desktop. Where it carries none
// (Linux, where the set-up installs them) it does nothing. Call it once the
// application exists and before the first window is made, whose fonts are
// matched when it is built. Returns the families it added.
QStringList installCarriedFaces();

QFont uiFont(Face face, int pixels, bool bold = false, bool italic = false);

// Points to pixels at 96 dots per inch: 8 pt -> 11 px, 10 pt -> 13 px, 12 pt -> 16 px.
constexpr int pt(int points) { return (points * 96 + 36) / 72; }
