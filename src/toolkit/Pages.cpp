#include "toolkit/Pages.h"

namespace ui {

ContainerPage::ContainerPage(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
}

QRect InParent(const QWidget* parent, const QRect& place) {
    QRect inParent = place;
    for (; !parent->isWindow() && !dynamic_cast<const ContainerPage*>(parent);
         parent = parent->parentWidget()) {
        inParent.translate(-parent->pos());
    }
    return inParent;
}

void PagePanel::SelectPage(int index) {
    ContainerPage* const next = pages_.at(index);
    if (index == selected_) return;

    // Qt would leave the focus in the hidden page, and typing would edit a title out of sight.
    QWidget* const focused = window()->focusWidget();
    if (pages_[selected_]->isAncestorOf(focused)) focused->clearFocus();
    pages_[selected_]->hide();
    selected_ = index;
    next->show();
}

}  // namespace ui
