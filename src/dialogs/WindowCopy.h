#pragma once

#include <QDialog>

#include "model/Module1.h"
#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Shapes.h"

// Asks where to copy a record of the kind CopyWhat. It only leaves the answer in CopyDone, CopyAdd
// and CopyArea; the page makes the copy. Create one for each copy and exec() it.
class WindowCopy : public QDialog {
public:
    explicit WindowCopy(QWidget* parent);

    // Every way of closing a dialog ends here.
    void done(int result) override;

    ui::Rectangle* Rectangle1;
    ui::ListBox* Lbx_Copy;
    ui::RoundRectangle* Rr_PstOnly;
    ui::RadioButton *Rb_All, *Rb_Aud, *Rb_Midi, *Rb_Ttl;
    ui::Label *Label1, *Label2, *Label3, *Label4;
    ui::PushButton *Btn_Copy, *Btn_Cancel;

private:
    void AddPartOption(Module1::CopyPart part, const QString& caption, ui::RadioButton*& button,
                       ui::Label*& label);

    void Event_Open();
    void Event_Close();
    void Btn_Copy_Action();
    void Btn_Cancel_Action();
};
