#include "dialogs/WindowCopy.h"

#include "model/Records.h"
#include "model/Titles.h"
#include "toolkit/Pages.h"

using namespace Module1;

namespace {

struct CopyTargets {
    QString title;
    QStringList rows;
};

QStringList NumberedRows(const QString& prefix, int count, int digits) {
    QStringList rows;
    for (int number = 1; number <= count; ++number) rows << Numbered(prefix, number, digits);
    return rows;
}

QStringList SwitchRows() {
    QStringList rows;
    for (int page = 1; page <= 8; ++page) rows << NumberedRows(QString("  PG.%1 - SW.").arg(page), 9, 1);
    return rows;
}

CopyTargets TargetsFor(std::int64_t kind) {
    switch (kind) {
        case kCopyPreset:
            return {"Copy to Preset", NumberedRows("  Preset.", PresetRecord::kGlobalPreset, 3)
                                          << "  Preset.GLB"
                                          << "  All Preset"};
        case kCopySong:
            return {"Copy to Song", NumberedRows("  Song.", LayoutOf(DeviceArea::Songs).records, 3)};
        case kCopySetlist:
            return {"Copy to Setlist", NumberedRows("  Setlist.", LayoutOf(DeviceArea::Setlists).records, 2)};
        default: return {"Copy to Switch", SwitchRows()};
    }
}

}  // namespace

WindowCopy::WindowCopy(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    using namespace ui;
    setModal(true);
    setFixedSize(350, 240);

    Rectangle1 = Add<Rectangle>(this, {0, 0, 350, 240});
    Lbx_Copy = Add<ListBox>(Rectangle1, {25, 26, 200, 189});
    Lbx_Copy->SetRequiresSelection(true);

    Rr_PstOnly = Add<RoundRectangle>(Rectangle1, {237, 20, 100, 99});
    Rr_PstOnly->SetBorderColor(kBlack);
    AddPartOption(kCopyAll, "All", Rb_All, Label1);
    AddPartOption(kCopyAudio, "Audio", Rb_Aud, Label2);
    AddPartOption(kCopyMidi, "MIDI", Rb_Midi, Label3);
    AddPartOption(kCopyTitle, "Title", Rb_Ttl, Label4);

    Btn_Copy = Add<PushButton>(Rectangle1, {254, 130, 75, 25}, "COPY");
    Btn_Copy->setDefault(true);
    Btn_Copy->Action.Connect(this, &WindowCopy::Btn_Copy_Action);
    Btn_Cancel = Add<PushButton>(Rectangle1, {254, 181, 75, 25}, "CANCEL");
    Btn_Cancel->Action.Connect(this, &WindowCopy::Btn_Cancel_Action);

    Event_Open();
}

void WindowCopy::AddPartOption(CopyPart part, const QString& caption, ui::RadioButton*& button,
                               ui::Label*& label) {
    const int top = 24 + 22 * static_cast<int>(part);
    button = ui::Add<ui::RadioButton>(Rr_PstOnly, {258, top, 20, 20});
    button->Action.Connect([part] { CopyArea = part; });
    label = ui::Add<ui::Label>(Rr_PstOnly, {284, top - 1, 40, 20}, caption);
    label->MouseDown.Connect(button, &ui::RadioButton::click);
}

void WindowCopy::Event_Open() {
    CopyDone = kCopyPending;

    const CopyTargets targets = TargetsFor(CopyWhat);
    setWindowTitle(targets.title);
    for (const QString& row : targets.rows) Lbx_Copy->AddRow({row});
    Lbx_Copy->SetSelectedRow(0);
    Lbx_Copy->setFocus();

    Rr_PstOnly->setVisible(CopyWhat == kCopyPreset);
    if (CopyWhat == kCopyPreset) Rb_All->click();
}

void WindowCopy::done(int result) {
    Event_Close();
    QDialog::done(result);
}

void WindowCopy::Event_Close() {
    if (CopyDone != kCopyConfirmed) CopyDone = kCopyCancelled;
}

void WindowCopy::Btn_Copy_Action() {
    CopyDone = kCopyConfirmed;
    CopyAdd = Lbx_Copy->SelectedRow();
    accept();
}

void WindowCopy::Btn_Cancel_Action() {
    reject();
}
