#pragma once

#include "service/CodeSettings.h"
#include "support/EditorTest.h"

inline QStringList Rows(const ui::PopupMenu* popup) {
    QStringList rows;
    for (int row = 0; row < popup->RowCount(); ++row) rows << popup->RowText(row);
    return rows;
}

// The real window with the ADMINISTRATOR group revealed on the transfer page, and settings of its own.
class ServiceTest : public EditorTest {
protected:
    void Reveal() {
        ShowWorkingWindow();
        user::DoubleClick(main.Cvs_sec);
        user::Click(main.Btn_MainTrn);
    }

    // Types the code into the emptied field, as a person does, and presses LOGIN.
    void Login(const QString& code) {
        user::Click(transfer.Tf_TransPassword);
        user::PressKey(Qt::Key_A, Qt::ControlModifier);
        user::PressKey(Qt::Key_Backspace);
        user::Type(code);
        ASSERT_EQ(transfer.Tf_TransPassword->text(), code);
        user::Click(transfer.Btn_TransLogin);
    }

    CodeSettings settings;
};
