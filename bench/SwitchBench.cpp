/*
 * Times the switch page's reactions to a chosen switch, a page button, a changed selection and a
 * typed title. The page's methods and controls are called directly on a window that is not shown,
 * so no mouse or key events are part of the cost. Values alternate because repeating one might
 * leave nothing to change.
 */
#include <benchmark/benchmark.h>

#include "app/AllPages.h"
#include "app/Main.h"

namespace {

// The switch page of a window just after start-up; each iteration toggles between two states.

void SwitchChosen(benchmark::State& state) {
    Main window;
    Ctn_Sw& page = *window.Ctn_Sw1;
    int slot = 0;
    // The slot runs 1, 0, 1, 0, starting away from the initial 0.
    for (auto _ : state) page.ActSw(slot ^= 1);
}
BENCHMARK(SwitchChosen)->Unit(benchmark::kMicrosecond);

void SwitchPageChanged(benchmark::State& state) {
    Main window;
    Ctn_Sw& page = *window.Ctn_Sw1;
    bool up = true;
    for (auto _ : state) {
        (up ? page.Btn_SwPgUp : page.Btn_SwPgDw)->Action();
        up = !up;
    }
}
BENCHMARK(SwitchPageChanged)->Unit(benchmark::kMicrosecond);

void SwitchPressChosen(benchmark::State& state) {
    Main window;
    Ctn_Sw& page = *window.Ctn_Sw1;
    int row = 0;
    for (auto _ : state) page.Dcb_SwProp1->SetSelectedIndex(row ^= 1);
}
BENCHMARK(SwitchPressChosen)->Unit(benchmark::kMicrosecond);

void SwitchTypeChosen(benchmark::State& state) {
    Main window;
    Ctn_Sw& page = *window.Ctn_Sw1;
    int type = 1;
    // Subtracting from 3 swaps 1 and 2, so the rows chosen are 2, 1, 2 and row 0 is left out.
    for (auto _ : state) page.Dcb_SwProp2->SetSelectedIndex(type = 3 - type);
}
BENCHMARK(SwitchTypeChosen)->Unit(benchmark::kMicrosecond);

void SwitchMidiTypeChosen(benchmark::State& state) {
    Main window;
    Ctn_Sw& page = *window.Ctn_Sw1;
    // Chosen once, untimed, so that the MIDI type changes below happen under this switch type.
    page.Dcb_SwProp2->SetSelectedIndex(2);
    int type = 1;
    for (auto _ : state) page.Dcb_SwMidi1->SetSelectedIndex(type = 3 - type);
}
BENCHMARK(SwitchMidiTypeChosen)->Unit(benchmark::kMicrosecond);

// The preset page's IA view shows switch page 1, so every key redraws it.
void SwitchTitleKey(benchmark::State& state) {
    Main window;
    ui::TextField* const field = window.Ctn_Sw1->Txf_SwSw01;
    window.Ctn_Pst1->NrPgOnPst = 0;
    bool odd = false;
    for (auto _ : state) {
        // Setting the text sends no key event, so KeyUp is called by hand afterwards, when the new
        // text is already in the field.
        field->setText((odd = !odd) ? "Preset1x" : "Preset1");
        field->KeyUp();
    }
}
BENCHMARK(SwitchTitleKey)->Unit(benchmark::kMicrosecond);

}  // namespace
