#pragma once

#include <QString>

#include "pages/PageServices.h"
#include "toolkit/Control.h"

// The help line: a control's sentence while the pointer is over it, empty once it has left.

void ShowHelp(PageServices& main, const QString& sentence);
void ClearHelp(PageServices& main);

// Takes the control's MouseEnter and MouseExit. A control whose entering does more connects its
// own handlers and calls ShowHelp and ClearHelp from them.
template <typename Widget>
void BindHelp(ui::Control<Widget>* control, PageServices& main, const QString& sentence) {
    control->MouseEnter.Connect([&main, sentence] { ShowHelp(main, sentence); });
    control->MouseExit.Connect([&main] { ClearHelp(main); });
}
