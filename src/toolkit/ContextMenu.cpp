#include "toolkit/ContextMenu.h"

#include "toolkit/Prompts.h"

namespace ui {

void HasContextMenu::OfferContextMenu(const QPoint& onScreen) const {
    ContextMenu menu;
    ConstructContextualMenu(menu);
    if (menu.items.empty()) return;
    if (const auto chosen = Prompts::Current().ChooseMenuItem(menu, onScreen)) ContextualMenuAction(*chosen);
}

}  // namespace ui
