// What happens when the pupil types into a grid edit: every keystroke,
// deletion, cut or paste is read as a number, checked, stored and plotted at
// once. There is no confirm step.

#include "tgform.h"

#include "entry.h"
#include "errorreport.h"
#include "readings.h"

#include <QLabel>
#include <QLineEdit>

void TGForm::connectEdits()
{
    using Change = void (TGForm::*)(QObject*);
    const std::pair<QLineEdit*, Change> handlers[] = {
        {Source, &TGForm::SourceChange},
        {Edit23, &TGForm::SourceChange},
        {Edit24, &TGForm::SourceChange},
        {Edit1, &TGForm::SourceChange},
        {Edit2, &TGForm::SourceChange},
        {C1, &TGForm::C1Change},
        {C2, &TGForm::C2Change},
        {C3, &TGForm::C3Change},
        {C4, &TGForm::C4Change},
        {c5, &TGForm::c5Change},
        {c6, &TGForm::c6Change},
        {c7, &TGForm::c7Change},
        {c8, &TGForm::c8Change},
        {c9, &TGForm::c9Change},
        {c10, &TGForm::c10Change},
        {c11, &TGForm::c11Change},
        {Temp1, &TGForm::Temp1Change},
        {Temp2, &TGForm::Temp2Change},
        {Temp3, &TGForm::Temp3Change},
        {Temp4, &TGForm::Temp4Change},
        {Temp5, &TGForm::Temp5Change},
        {Temp6, &TGForm::Temp6Change},
        {Temp7, &TGForm::Temp7Change},
        {Temp8, &TGForm::Temp8Change},
        {Temp9, &TGForm::Temp9Change},
        {d1, &TGForm::d1Change},
        {d2, &TGForm::d2Change},
        {d3, &TGForm::d3Change},
        {d4, &TGForm::d4Change},
        {d5, &TGForm::d5Change},
        {d6, &TGForm::d6Change},
        {d7, &TGForm::d7Change},
        {d8, &TGForm::d8Change},
        {d9, &TGForm::d9Change},
        {d10, &TGForm::d10Change},
        {d11, &TGForm::d11Change},
        {d12, &TGForm::d12Change},
    };
    for (const auto& [edit, change] : handlers)
        connect(edit, &QLineEdit::textChanged, this,
                handler([this, edit = edit, change = change] { (this->*change)(edit); }));
}

// An emptied edit counts as a reading of 0 (enterReading): a reading the
// pupil has deleted must not stay on the chart, on the printed page or in the
// sum that decides whether there is enough to print.
void TGForm::readingChange(QLineEdit* edit, Chart chart, int row)
{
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

void TGForm::C1Change(QObject*) { readingChange(C1, Chart::Co2, 0); }
void TGForm::C2Change(QObject*) { readingChange(C2, Chart::Co2, 1); }
void TGForm::C3Change(QObject*) { readingChange(C3, Chart::Co2, 2); }
void TGForm::C4Change(QObject*) { readingChange(C4, Chart::Co2, 3); }
void TGForm::c5Change(QObject*) { readingChange(c5, Chart::Co2, 4); }
void TGForm::c6Change(QObject*) { readingChange(c6, Chart::Co2, 5); }
void TGForm::c7Change(QObject*) { readingChange(c7, Chart::Co2, 6); }
void TGForm::c8Change(QObject*) { readingChange(c8, Chart::Co2, 7); }
void TGForm::c9Change(QObject*) { readingChange(c9, Chart::Co2, 8); }
void TGForm::c10Change(QObject*) { readingChange(c10, Chart::Co2, 9); }
void TGForm::c11Change(QObject*) { readingChange(c11, Chart::Co2, 10); }
void TGForm::Temp1Change(QObject*) { readingChange(Temp1, Chart::Temp, 0); }
void TGForm::Temp2Change(QObject*) { readingChange(Temp2, Chart::Temp, 1); }
void TGForm::Temp3Change(QObject*) { readingChange(Temp3, Chart::Temp, 2); }
void TGForm::Temp4Change(QObject*) { readingChange(Temp4, Chart::Temp, 3); }
void TGForm::Temp5Change(QObject*) { readingChange(Temp5, Chart::Temp, 4); }
void TGForm::Temp6Change(QObject*) { readingChange(Temp6, Chart::Temp, 5); }
void TGForm::Temp7Change(QObject*) { readingChange(Temp7, Chart::Temp, 6); }
void TGForm::Temp8Change(QObject*) { readingChange(Temp8, Chart::Temp, 7); }
void TGForm::Temp9Change(QObject*) { readingChange(Temp9, Chart::Temp, 8); }
void TGForm::d1Change(QObject*) { readingChange(d1, Chart::Dist, 0); }
void TGForm::d2Change(QObject*) { readingChange(d2, Chart::Dist, 1); }
void TGForm::d3Change(QObject*) { readingChange(d3, Chart::Dist, 2); }
void TGForm::d4Change(QObject*) { readingChange(d4, Chart::Dist, 3); }
void TGForm::d5Change(QObject*) { readingChange(d5, Chart::Dist, 4); }
void TGForm::d6Change(QObject*) { readingChange(d6, Chart::Dist, 5); }
void TGForm::d7Change(QObject*) { readingChange(d7, Chart::Dist, 6); }
void TGForm::d8Change(QObject*) { readingChange(d8, Chart::Dist, 7); }
void TGForm::d9Change(QObject*) { readingChange(d9, Chart::Dist, 8); }
void TGForm::d10Change(QObject*) { readingChange(d10, Chart::Dist, 9); }
void TGForm::d11Change(QObject*) { readingChange(d11, Chart::Dist, 10); }
void TGForm::d12Change(QObject*) { readingChange(d12, Chart::Dist, 11); }
