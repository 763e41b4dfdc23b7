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

void AddControls(QWidget* frame, int top) {
    Add<Label>(frame, {30, top, 150, 20}, "Label <b>x</b>", SystemFont(15, kBold));
    Add<TextField>(frame, {30, top + 30, 180, 22}, Consolas(14))->setText("0123456789ABCDEF");
    Add<MaskedTextField>(frame, {30, top + 60, 180, 24})->setText("secret");
    auto* const popup = Add<PopupMenu>(frame, {30, top + 95, 180, 22});
    for (int row = 1; row <= 800; ++row) popup->AddRow(QString("Preset %1").arg(row));
    popup->SetSelectedIndex(0);

    Add<PushButton>(frame, {230, top, 80, 25}, "ASK")->Action.Connect([] {
        MessageBox("Choose a file.", MessageIcon::Warning, MessageButtons::OkCancel);
        OpenFileDialog({"Pzr File (*.pzr)", "pzr"});
    });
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
    list->CellClick.Connect([list](int row, int column) { return list->EditCell(row, column), column == 2; });
    list->ConstructContextualMenu.Connect([](ContextMenu& menu) {
        menu.items = {{"Copy to", {}}, {"Set to Default", {}}};
    });
}

void AddPictures(QWidget* page, QPoint at, const QStringList& names, int gap) {
    for (const QString& name : names) {
        const QPixmap& picture = Picture(name);
        Add<Canvas>(page, {at, picture.size()})->SetBackdrop(&picture);
        at.rx() += picture.width() + gap;
    }
}

QStringList Family(const QString& prefix) {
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

    for (const int top : {10, 170}) {
        auto* const frame = Add<RoundRectangle>(&page, {10, top, 880, 150});
        AddControls(frame, top + 15);
        frame->setEnabled(top == 10);
    }

    AddPictures(&page, {20, 335}, {"Unit", "Halveno"}, 30);
    int top = 375;
    for (const char* prefix : {"n", "c", "sn", "sc"}) {
        AddPictures(&page, {20, top}, Family(prefix), 10);
        top += 55;
    }
    AddPictures(&page, {20, 620},
                {"nIN", "nSg01", "cL01", "nSg02", "snL02", "nSg01", "nDash", "nSg01", "nOL"}, 0);
    AddPictures(&page, {20, 670}, {"nBnk", "nSg06", "nBnk", "nSg03", "nL10", "nSg01", "nL03", "nSg01", "nOR"},
                0);

    page.show();
    return QApplication::exec();
}
