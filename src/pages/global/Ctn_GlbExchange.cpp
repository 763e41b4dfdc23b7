#include <algorithm>

#include "model/Module1.h"
#include "pages/RecordMenu.h"
#include "pages/global/Ctn_Glb.h"

using namespace GlobalSettings;
using namespace Module1;

namespace {

const std::array<const char*, 3> kGroupNames{"MIDI", "AUDIO", "OTHERS"};

GroupItems MenuOf(Group group) {
    const QString name = kGroupNames[group];
    return {"Read " + name + " from Korvane", "Write " + name + " to Korvane", Qt::CaseInsensitive};
}

// The group's 16 bytes, in the global block and in the unit's block alike.
std::span<std::uint8_t> GroupBytes(std::span<std::uint8_t> block, Group group) {
    return block.subspan(group * kGroupSize, kGroupSize);
}

}  // namespace

void Ctn_Glb::ConstructContextualMenu(Group group, ui::ContextMenu& menu) const {
    AddGroupItems(menu, main_, MenuOf(group));
}

void Ctn_Glb::ContextualMenuAction(Group group, const ui::MenuItem& chosen) {
    switch (GroupCommandOf(chosen, MenuOf(group))) {
    case GroupCommand::Read:
        ActReadGlb(group);
        break;
    case GroupCommand::Write:
        ActWriteGlb(group);
        break;
    case GroupCommand::None:
        break;
    }
}

// A failed read changes nothing.
void Ctn_Glb::ActReadGlb(Group group) {
    GlbDisplaying = 1;
    if (main_.DeviceRead(DeviceArea::Global, 0)) {
        std::ranges::copy(GroupBytes(std::span(BufferData).first(DataGlb.size()), group),
                          GroupBytes(DataGlb, group).begin());
        FillGroup(group);
        if (group == kAudio) main_.ChangePstOdr();
        if (group == kOthers) main_.ChangeSngPis(0);
    }
    GlbDisplaying = 0;
}

// The unit keeps its own values of the other groups: its block is read, the group put into it,
// and the result sent from BufferData. The editor's block stays as it is.
void Ctn_Glb::ActWriteGlb(Group group) {
    if (!main_.DeviceRead(DeviceArea::Global, 1)) {
        main_.Lbl_Status->setText("Writing failed.");
        return;
    }
    std::ranges::copy(GroupBytes(DataGlb, group), GroupBytes(BufferData, group).begin());
    main_.DeviceWrite(DeviceArea::Global, 0);
}
