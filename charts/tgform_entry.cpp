// What happens when the pupil types into a grid edit: every keystroke,
// deletion, cut or paste is read as a number, checked, stored and plotted at
// once. There is no confirm step.

#include "tgform.h"

#include "entry.h"
#include "errorreport.h"
#include "readings.h"

#include <QLabel>
#include <QLineEdit>

// An emptied edit counts as a reading of 0 (enterReading): a reading the
// pupil has deleted must not stay on the chart, on the printed page or in the
// sum that decides whether there is enough to print.
void TGForm::readingChange(Chart chart, int row)
{
    const QLineEdit* edit = m_gridEdits[tabOf(chart)].at(row);
    Label49->clear();
    // The row holds no reading until its text proves to be one: text that is
    // no number stops here with its error box.
    held(chart, row) = false;
    const Entered entered = enterReading(edit->text(), reading(chart, row));
    reading(chart, row) = entered.reading;
    held(chart, row) = entered.held;
    if (entered.refused)
        Label49->setText(tr("Error in value"));
    redraw(chart);
}

void TGForm::SourceChange(QObject*)
{
    // All five light edits are read again on every change of any of them.
    // Each reading that is set keeps its old value as its previous one, so
    // the chart can paint the old bar out.
    Label49->clear();
    const QList<QLineEdit*>& edits = m_gridEdits[tabOf(Chart::Light)];
    for (int k = 0; k < edits.size(); ++k) {
        held(Chart::Light, k) = false;
        const LightEntered entered = enterLightReading(edits[k]->text(), LightReadings[k], LightReadings[k + 5]);
        LightReadings[k] = entered.current;
        LightReadings[k + 5] = entered.previous;
        held(Chart::Light, k) = entered.held;
        if (entered.refused)
            Label49->setText(tr("Error in value"));
    }
    DrawLightChart();
}

void TGForm::C1Change(QObject*) { readingChange(Chart::Co2, 0); }
void TGForm::C2Change(QObject*) { readingChange(Chart::Co2, 1); }
void TGForm::C3Change(QObject*) { readingChange(Chart::Co2, 2); }
void TGForm::C4Change(QObject*) { readingChange(Chart::Co2, 3); }
void TGForm::c5Change(QObject*) { readingChange(Chart::Co2, 4); }
void TGForm::c6Change(QObject*) { readingChange(Chart::Co2, 5); }
void TGForm::c7Change(QObject*) { readingChange(Chart::Co2, 6); }
void TGForm::c8Change(QObject*) { readingChange(Chart::Co2, 7); }
void TGForm::c9Change(QObject*) { readingChange(Chart::Co2, 8); }
void TGForm::c10Change(QObject*) { readingChange(Chart::Co2, 9); }
void TGForm::c11Change(QObject*) { readingChange(Chart::Co2, 10); }
void TGForm::Temp1Change(QObject*) { readingChange(Chart::Temp, 0); }
void TGForm::Temp2Change(QObject*) { readingChange(Chart::Temp, 1); }
void TGForm::Temp3Change(QObject*) { readingChange(Chart::Temp, 2); }
void TGForm::Temp4Change(QObject*) { readingChange(Chart::Temp, 3); }
void TGForm::Temp5Change(QObject*) { readingChange(Chart::Temp, 4); }
void TGForm::Temp6Change(QObject*) { readingChange(Chart::Temp, 5); }
void TGForm::Temp7Change(QObject*) { readingChange(Chart::Temp, 6); }
void TGForm::Temp8Change(QObject*) { readingChange(Chart::Temp, 7); }
void TGForm::Temp9Change(QObject*) { readingChange(Chart::Temp, 8); }
void TGForm::d1Change(QObject*) { readingChange(Chart::Dist, 0); }
void TGForm::d2Change(QObject*) { readingChange(Chart::Dist, 1); }
void TGForm::d3Change(QObject*) { readingChange(Chart::Dist, 2); }
void TGForm::d4Change(QObject*) { readingChange(Chart::Dist, 3); }
void TGForm::d5Change(QObject*) { readingChange(Chart::Dist, 4); }
void TGForm::d6Change(QObject*) { readingChange(Chart::Dist, 5); }
void TGForm::d7Change(QObject*) { readingChange(Chart::Dist, 6); }
void TGForm::d8Change(QObject*) { readingChange(Chart::Dist, 7); }
void TGForm::d9Change(QObject*) { readingChange(Chart::Dist, 8); }
void TGForm::d10Change(QObject*) { readingChange(Chart::Dist, 9); }
void TGForm::d11Change(QObject*) { readingChange(Chart::Dist, 10); }
void TGForm::d12Change(QObject*) { readingChange(Chart::Dist, 11); }
