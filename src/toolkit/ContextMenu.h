#pragma once

#include <QPoint>
#include <QString>
#include <QVariant>
#include <vector>

#include "toolkit/Control.h"

namespace ui {

struct MenuItem {
    QString text;
    QVariant tag;
};

struct ContextMenu {
    void AddItem(const QString& text, const QVariant& tag = {}) { items.push_back({text, tag}); }

    std::vector<MenuItem> items;
};

// The events of a control whose context menu is built on each request. An empty menu is not shown.
class HasContextMenu {
public:
    Event<void(ContextMenu& menu)> ConstructContextualMenu;
    Event<void(const MenuItem& chosen)> ContextualMenuAction;

protected:
    void OfferContextMenu(const QPoint& onScreen) const;
};

}  // namespace ui
