/*
 * Opens a window with the toolkit's controls and pictures for judging by eye; it asserts nothing.
 * main() applies the theme, then fills one page in one of two ways: with texts that barely fit, if
 * the argument --tight-texts is given, or else with two frames of controls, the lower one
 * disabled, and rows of pictures below them. Both ways end in the event loop, so the controls can
 * also be tried by hand.
 */
#include <QApplication>
#include <QDir>

#include "toolkit/Controls.h"
#include "toolkit/ListBox.h"
#include "toolkit/Pages.h"
#include "toolkit/Pictures.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Prompts.h"
#include "toolkit/Shapes.h"

namespace {

using namespace ui;

// `top` shifts the whole set, so it can be built once for each frame. Positions are those of the
// page, not of the frame that is the parent.
void AddControls(QWidget* frame, int top) {
    Add<Label>(frame, {30, top, 150, 20}, "Label <b>x</b>", SystemFont(15, kBold));
    Add<TextField>(frame, {30, top + 30, 180, 22}, Consolas(14))->setText("0123456789ABCDEF");
    Add<MaskedTextField>(frame, {30, top + 60, 180, 24})->setText("secret");
    auto* const popup = Add<PopupMenu>(frame, {30, top + 95, 180, 22});
    // Rows are labelled from 1 and indexed from 0, so index 0 selects "Preset 1".
    for (int row = 1; row <= 800; ++row) popup->AddRow(QString("Preset %1").arg(row));
    popup->SetSelectedIndex(0);

    // The file dialog follows the message whichever button closed it, so one click shows both.
    Add<PushButton>(frame, {230, top, 80, 25}, "ASK")->Action.Connect([] {
        MessageBox("Choose a file.", MessageIcon::Warning, MessageButtons::OkCancel);
        OpenFileDialog({"Pzr File (*.pzr)", "pzr"});
    });
    // Builds each kind twice, the left one checked and the right one not.
    for (const int x : {230, 255}) {
        Add<CheckBox>(frame, {x, top + 35, 20, 15})->setChecked(x == 230);
        Add<RadioButton>(frame, {x, top + 60, 20, 20})->setChecked(x == 230);
    }
    Add<ProgressBar>(frame, {230, top + 100, 200, 5})->setValue(60);
    Add<Oval>(frame, {330, top, 40, 40}, 1.5)->SetFillColor(kBlue);
    Add<Rectangle>(frame, {380, top, 50, 40})->SetFillColor(kGreen);
    Add<RoundRectangle>(frame, {330, top + 50, 100, 28}, 0.5, QSize(5, 5));

    auto* const list = Add<ListBox>(frame, {450, top, 340, 121}, 3, std::vector{70, 180});
    for (int row = 1; row <= 800; ++row) list->AddRow({QString(" P.%1").arg(row), "Drag me, gently", "7F"});
    list->SetSelectedRow(1);
    list->SetRowsDraggable(true);
    list->SetColumnEditable(2);
    // Passes the click on to EditCell() in whatever column it falls, then returns whether the
    // column is the editable one. True marks the click as handled, which keeps it from selecting
    // the row.
    list->CellClick.Connect([list](int row, int column) { return list->EditCell(row, column), column == 2; });
    list->ConstructContextualMenu.Connect([](ContextMenu& menu) {
        menu.items = {{"Copy to", {}}, {"Set to Default", {}}};
    });
}

// `at` is a copy that moves right by each picture's width plus the gap, so pictures of different
// widths line up without overlapping.
void AddPictures(QWidget* page, QPoint at, const QStringList& names, int gap) {
    for (const QString& name : names) {
        // SetBackdrop() is given an address, so this binds a reference; the address of a local
        // copy would be invalid after this step of the loop.
        const QPixmap& picture = Picture(name);
        Add<Canvas>(page, {at, picture.size()})->SetBackdrop(&picture);
        at.rx() += picture.width() + gap;
    }
}

// Shows where a label ends.
void Shaded(QWidget* widget) {
    // Qt fills a child widget with its palette's window colour only when this is on; the palette
    // alone would change nothing visible.
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(0x303030));
    widget->setPalette(palette);
}

// Texts that the layouts leave little or no room for, in controls of their layout sizes.
void AddTightTexts(QWidget* page) {
    const auto label = [page](const QRect& place, const QString& text, const QFont& font, Qt::Alignment alignment) {
        Shaded(Add<Label>(page, place, text, font, alignment));
    };
    label({20, 20, 170, 20}, "Display the HOLD switches.", SystemFont(14), Qt::AlignLeft);
    label({20, 50, 116, 20}, "Clean Rhythm 016", Consolas(13), Qt::AlignHCenter);
    label({150, 50, 116, 20}, "WWWWWWWWWWWWWWWW", Consolas(13), Qt::AlignHCenter);
    label({20, 80, 70, 20}, "Msg. Type", SystemFont(13), Qt::AlignRight);
    label({100, 80, 135, 20}, "FILE/TRANSFER", SystemFont(15, kBold), Qt::AlignHCenter);
    label({250, 80, 220, 20}, "IA Switch Only (Latched and Link/Pst)\r", SystemFont(13, kItalic), Qt::AlignRight);
    // Popups of 100 pixels stand 110 apart, at 20, 130, 240 and 350. The second row is selected,
    // so the text in question shows and not "None".
    int left = 20;
    for (const char* text : {"Tap Tempo", "Goto Page", "Momentary", "Float.Clr"}) {
        auto* const popup = Add<PopupMenu>(page, {left, 110, 100, 22});
        popup->AddRows({"None", text});
        popup->SetSelectedIndex(1);
        left += 110;
    }
    auto* const field = Add<TextField>(page, {20, 140, 130, 22}, Consolas(13));
    field->setMaxLength(16);
    field->setFrame(false);
    field->SetColors(kWhite, kBlack);
    field->setText("WWWWWWWWWWWWWWWW");
    Shaded(Add<Label>(page, {170, 140, 200, 20}, "Lead\tSolo\nTwo\rThree", SystemFont(13)));
}

QStringList Family(const QString& prefix) {
    // Names are matched from their start and by case, so "n" finds neither "sn..." nor names with
    // a capital N. The ending is cut off because Picture() is called with bare names.
    return QDir(":/pictures")
        .entryList({prefix + '*'}, QDir::Files | QDir::CaseSensitive)
        .replaceInStrings(".png", "");
}

}  // namespace

int main(int argc, char** argv) {
    const QApplication app(argc, argv);
    ApplyTheme();
    ContainerPage page(nullptr);
    page.setFixedSize(900, 740);
    if (QApplication::arguments().contains("--tight-texts")) {
        AddTightTexts(&page);
        page.show();
        return QApplication::exec();
    }

    for (const int top : {10, 170}) {
        auto* const frame = Add<RoundRectangle>(&page, {10, top, 880, 150});
        AddControls(frame, top + 15);
        // Disabling the frame disables the controls in it, which puts both looks of each control
        // one above the other.
        frame->setEnabled(top == 10);
    }

    AddPictures(&page, {20, 335}, {"Unit", "Halveno"}, 30);
    int top = 375;
    // The four rows start at 375, 430, 485 and 540, which keeps them above the fixed rows at 620
    // and 670.
    for (const char* prefix : {"n", "c", "sn", "sc"}) {
        AddPictures(&page, {20, top}, Family(prefix), 10);
        top += 55;
    }
    // With a gap of 0 the pictures touch, so a seam or a difference in height between neighbours
    // would show.
    AddPictures(&page, {20, 620},
                {"nIN", "nSg01", "cL01", "nSg02", "snL02", "nSg01", "nDash", "nSg01", "nOL"}, 0);
    AddPictures(&page, {20, 670}, {"nBnk", "nSg06", "nBnk", "nSg03", "nL10", "nSg01", "nL03", "nSg01", "nOR"},
                0);

    page.show();
    return QApplication::exec();
}
