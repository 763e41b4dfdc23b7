/*
 * Builds the context menus and turns a chosen item back into a command by its text. The connection
 * is looked at only while a menu is being built; the functions that answer it compare texts and
 * nothing else.
 */
#include "pages/RecordMenu.h"

#include "model/Module1.h"

namespace {

// These texts are both what the menu shows and what RecordCommandOf compares exactly, so adding
// and answering must go on using the same constants.
const QString kCopy = "Copy to";
const QString kDefault = "Set to Default";
const QString kRead = "Read from Korvane";
const QString kWrite = "Write to Korvane";

}  // namespace

bool DeviceCommandsOffered(const PageServices& main) {
    return Module1::ConnectDevice == Module1::kConnected && !main.ExchangeRunning();
}

void AddRecordItems(ui::ContextMenu& menu, const PageServices& main) {
    if (DeviceCommandsOffered(main)) {
        menu.AddItem(kRead);
        menu.AddItem(kWrite);
    }
    menu.AddItem(kDefault);
    menu.AddItem(kCopy);
}

RecordCommand RecordCommandOf(const ui::MenuItem& item) {
    if (item.text == kCopy) return RecordCommand::Copy;
    if (item.text == kDefault) return RecordCommand::Default;
    if (item.text == kRead) return RecordCommand::Read;
    if (item.text == kWrite) return RecordCommand::Write;
    return RecordCommand::None;
}

void AddGroupItems(ui::ContextMenu& menu, const PageServices& main, const GroupItems& items) {
    if (!DeviceCommandsOffered(main)) return;
    menu.AddItem(items.read);
    menu.AddItem(items.write);
}

GroupCommand GroupCommandOf(const ui::MenuItem& item, const GroupItems& items) {
    // The page chooses through `matching` whether case counts. The read text is tried first and
    // would win if both texts were equal.
    if (item.text.compare(items.read, items.matching) == 0) return GroupCommand::Read;
    if (item.text.compare(items.write, items.matching) == 0) return GroupCommand::Write;
    return GroupCommand::None;
}
