// What happens when the pupil types into a grid edit: every keystroke,
// deletion, cut or paste is read as a number, checked, stored and plotted at
// once. There is no confirm step.

#include "tgform.h"

#include "errorreport.h"
#include "numconv.h"
#include "readings.h"

#include <QLabel>
#include <QLineEdit>

namespace {

// A reading is an oxygen rate in percent.
bool isRate(std::int32_t value)
{
    return value >= 0 && value <= 100;
}

} // namespace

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

// An emptied edit counts as a reading of 0: a reading the pupil has deleted
// must not stay on the chart, on the printed page or in the sum that decides
// whether there is enough to print.
void TGForm::readingChange(QLineEdit* edit, std::int32_t& reading, void (TGForm::*redraw)())
{
    Label49->clear();
    const QString text = edit->text();
    if (text.isEmpty()) {
        reading = 0;
    } else {
        const std::int32_t value = textToInt32(text);
        if (isRate(value))
            reading = value;
        else
            Label49->setText(tr("Error in value"));
    }
    (this->*redraw)();
}

void TGForm::SourceChange(QObject*)
{
    // All five light edits are read again on every change of any of them.
    // Each reading that is set keeps its old value as its previous one, so
    // the chart can paint the old bar out.
    Label49->clear();
    QLineEdit* const edits[5] = {Source, Edit23, Edit24, Edit1, Edit2};
    for (int k = 0; k < 5; ++k) {
        const QString text = edits[k]->text();
        std::int32_t value = 0;
        if (!text.isEmpty()) {
            value = textToInt32(text);
            if (!isRate(value)) {
                Label49->setText(tr("Error in value"));
                continue;
            }
        }
        LightReadings[k + 5] = LightReadings[k];
        LightReadings[k] = value;
    }
    DrawLightChart();
}

void TGForm::C1Change(QObject*) { readingChange(C1, Co2Readings[0], &TGForm::DrawCo2Chart); }
void TGForm::C2Change(QObject*) { readingChange(C2, Co2Readings[1], &TGForm::DrawCo2Chart); }
void TGForm::C3Change(QObject*) { readingChange(C3, Co2Readings[2], &TGForm::DrawCo2Chart); }
void TGForm::C4Change(QObject*) { readingChange(C4, Co2Readings[3], &TGForm::DrawCo2Chart); }
void TGForm::c5Change(QObject*) { readingChange(c5, Co2Readings[4], &TGForm::DrawCo2Chart); }
void TGForm::c6Change(QObject*) { readingChange(c6, Co2Readings[5], &TGForm::DrawCo2Chart); }
void TGForm::c7Change(QObject*) { readingChange(c7, Co2Readings[6], &TGForm::DrawCo2Chart); }
void TGForm::c8Change(QObject*) { readingChange(c8, Co2Readings[7], &TGForm::DrawCo2Chart); }
void TGForm::c9Change(QObject*) { readingChange(c9, Co2Readings[8], &TGForm::DrawCo2Chart); }
void TGForm::c10Change(QObject*) { readingChange(c10, Co2Readings[9], &TGForm::DrawCo2Chart); }
void TGForm::c11Change(QObject*) { readingChange(c11, Co2Readings[10], &TGForm::DrawCo2Chart); }
void TGForm::Temp1Change(QObject*) { readingChange(Temp1, TempReadings[0], &TGForm::DrawTempChart); }
void TGForm::Temp2Change(QObject*) { readingChange(Temp2, TempReadings[1], &TGForm::DrawTempChart); }
void TGForm::Temp3Change(QObject*) { readingChange(Temp3, TempReadings[2], &TGForm::DrawTempChart); }
void TGForm::Temp4Change(QObject*) { readingChange(Temp4, TempReadings[3], &TGForm::DrawTempChart); }
void TGForm::Temp5Change(QObject*) { readingChange(Temp5, TempReadings[4], &TGForm::DrawTempChart); }
void TGForm::Temp6Change(QObject*) { readingChange(Temp6, TempReadings[5], &TGForm::DrawTempChart); }
void TGForm::Temp7Change(QObject*) { readingChange(Temp7, TempReadings[6], &TGForm::DrawTempChart); }
void TGForm::Temp8Change(QObject*) { readingChange(Temp8, TempReadings[7], &TGForm::DrawTempChart); }
void TGForm::Temp9Change(QObject*) { readingChange(Temp9, TempReadings[8], &TGForm::DrawTempChart); }
void TGForm::d1Change(QObject*) { readingChange(d1, DistReadings[0], &TGForm::DrawDistChart); }
void TGForm::d2Change(QObject*) { readingChange(d2, DistReadings[1], &TGForm::DrawDistChart); }
void TGForm::d3Change(QObject*) { readingChange(d3, DistReadings[2], &TGForm::DrawDistChart); }
void TGForm::d4Change(QObject*) { readingChange(d4, DistReadings[3], &TGForm::DrawDistChart); }
void TGForm::d5Change(QObject*) { readingChange(d5, DistReadings[4], &TGForm::DrawDistChart); }
void TGForm::d6Change(QObject*) { readingChange(d6, DistReadings[5], &TGForm::DrawDistChart); }
void TGForm::d7Change(QObject*) { readingChange(d7, DistReadings[6], &TGForm::DrawDistChart); }
void TGForm::d8Change(QObject*) { readingChange(d8, DistReadings[7], &TGForm::DrawDistChart); }
void TGForm::d9Change(QObject*) { readingChange(d9, DistReadings[8], &TGForm::DrawDistChart); }
void TGForm::d10Change(QObject*) { readingChange(d10, DistReadings[9], &TGForm::DrawDistChart); }
void TGForm::d11Change(QObject*) { readingChange(d11, DistReadings[10], &TGForm::DrawDistChart); }
void TGForm::d12Change(QObject*) { readingChange(d12, DistReadings[11], &TGForm::DrawDistChart); }
