#pragma once

#include <QString>

#include "pages/PageServices.h"
#include "toolkit/ContextMenu.h"

// The context menus of records and of groups. The unit's commands are offered only while it is
// connected in normal mode and no exchange runs. Building or answering a menu selects nothing.

bool DeviceCommandsOffered(const PageServices& main);

// A record of a list: "Read from Korvane" and "Write to Korvane" when offered, then always
// "Set to Default" and "Copy to".
enum class RecordCommand { None, Copy, Default, Read, Write };

void AddRecordItems(ui::ContextMenu& menu, const PageServices& main);
// By the item's text; any other text is None.
RecordCommand RecordCommandOf(const ui::MenuItem& item);

// A group or table, whose texts the page gives: its read item, then its write item, when offered,
// and nothing otherwise.
enum class GroupCommand { None, Read, Write };

struct GroupItems {
    QString read;
    QString write;
    Qt::CaseSensitivity matching = Qt::CaseSensitive;
};

void AddGroupItems(ui::ContextMenu& menu, const PageServices& main, const GroupItems& items);
GroupCommand GroupCommandOf(const ui::MenuItem& item, const GroupItems& items);
