#pragma once

#include <QWidget>
#include <utility>
#include <vector>

namespace ui {

// A black page with its own coordinates.
class ContainerPage : public QWidget {
public:
    explicit ContainerPage(QWidget* parent);
};

// Turns coordinates of the page that holds `parent` (or, without one, of its window) into `parent`'s.
QRect InParent(const QWidget* parent, const QRect& place);

// Creates a control in `parent`. `place` is in page or window coordinates, also inside a frame.
template <typename Widget, typename... Args>
Widget* Add(QWidget* parent, const QRect& place, Args&&... args) {
    auto* const widget = new Widget(parent, std::forward<Args>(args)...);
    widget->setGeometry(InParent(parent, place));
    return widget;
}

// Shows one of its pages, which are numbered in the order they were added.
class PagePanel : public QWidget {
public:
    using QWidget::QWidget;

    template <typename Page, typename... Args>
    Page* AddPage(const QRect& place, Args&&... args) {
        Page* const page = Add<Page>(this, place, std::forward<Args>(args)...);
        if (!pages_.empty()) page->hide();
        pages_.push_back(page);
        return page;
    }

    int SelectedPage() const { return selected_; }
    void SelectPage(int index);

private:
    std::vector<ContainerPage*> pages_;
    int selected_ = 0;
};

}  // namespace ui
