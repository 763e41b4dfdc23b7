#pragma once

#include <gmock/gmock.h>

#include <limits>

#include "app/AllPages.h"
#include "app/Main.h"
#include "model/Module1.h"
#include "support/GuiDriver.h"
#include "support/ScriptedPrompts.h"
#include "support/SimulatedUnit.h"

// The real main window just after start-up, with a simulated unit attached.
// The poll ticks only when a test says so.
class EditorTest : public testing::Test {
protected:
    EditorTest() { main.Tmr_Connect->SetPeriod(std::numeric_limits<int>::max()); }

    void ShowWorkingWindow() {
        while (main.Tmr_Open->RunMode() != ui::Timer::kOff) main.Tmr_Open_Action();
        user::Show(main);
    }

    void Poll() { main.Tmr_Connect_Action(); }
    bool Polling() const { return main.Tmr_Connect->RunMode() == ui::Timer::kRepeating; }
    QString Status() const { return main.Lbl_Status->text(); }

    // The captions of the transfer buttons that can be pressed; FIRMWARE stands for its OPEN.
    QString UsableButtons() const {
        QStringList captions;
        for (const ui::PushButton* const button : transfer.SelBtn_Tr) {
            if (button->isEnabled())
                captions << (button == transfer.Btn_TransOpenF ? "FIRMWARE" : button->text());
        }
        return captions.join(' ');
    }

    // Right-clicks the list and chooses the item named `answer`, if any; the items that it offered.
    QStringList ChooseFromMenu(ui::ListBox* list, const QString& answer = {}) {
        prompts.menus.clear();
        if (!answer.isEmpty()) prompts.menuAnswers.push_back(answer);
        user::RightClickRow(list, 0);
        return prompts.menus.empty() ? QStringList() : prompts.menus.back();
    }

    SimulatedUnit unit;
    ScriptedPrompts prompts;
    Main main;
    Ctn_Trn& transfer = *main.Ctn_Trn1;
};
