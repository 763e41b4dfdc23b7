#pragma once

#include "support/EditorTest.h"
#include "support/WireSteps.h"

// The preset page on the real window, shown, with the unit not yet polled.
class PresetPageTest : public EditorTest {
protected:
    PresetPageTest() { ShowWorkingWindow(); }

    void Connect() {
        Poll();
        unit.ClearLog();
    }

    // Selects a row as a person would, and forgets what that sent.
    void ChooseRow(int row) {
        user::ClickCell(page.Lbx_PstPst, row);
        unit.ClearLog();
    }

    // The image with `bytes` at `offset` of preset `record`.
    static ByteVector With(ByteVector image, int record, int offset, const ByteVector& bytes) {
        std::ranges::copy(bytes, image.begin() + record * 192 + offset);
        return image;
    }

    static ByteVector Record(int record) { return Copy(Module1::DataPst[record]); }

    Ctn_Pst& page = *main.Ctn_Pst1;
};
