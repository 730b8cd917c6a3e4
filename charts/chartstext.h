#pragma once
// The texts the charts show, on screen, on the printed page and in saved
// files, in the pupil's language: one catalogue context for all of them, so
// a chart and its printed page read alike (Charts::tr("Oxygen")).

#include <QCoreApplication>

struct Charts {
    Q_DECLARE_TR_FUNCTIONS(Charts)
};
