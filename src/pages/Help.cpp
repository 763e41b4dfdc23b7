/*
 * Sets and clears the text of the main window's help label.
 */
#include "pages/Help.h"

#include "toolkit/Controls.h"

void ShowHelp(PageServices& main, const QString& sentence) {
    main.Lbl_Help->setText(sentence);
}

void ClearHelp(PageServices& main) {
    main.Lbl_Help->clear();
}
