#pragma once

#include <QEvent>
#include <functional>
#include <utility>

namespace ui {

// An event of a control, with at most one handler. Unlike a Qt signal it can return an answer;
// without a handler the answer is the type's default.
template <typename Signature>
class Event;

template <typename Result, typename... Args>
class Event<Result(Args...)> {
public:
    void Connect(std::function<Result(Args...)> handler) { handler_ = std::move(handler); }

    template <typename Owner, typename Method>
    void Connect(Owner* owner, Method method) {
        handler_ = std::bind_front(method, owner);
    }

    Result operator()(Args... args) const { return handler_ ? handler_(args...) : Result(); }

private:
    std::function<Result(Args...)> handler_;
};

// A Qt widget with the events that every control has.
template <typename Widget>
class Control : public Widget {
public:
    using Widget::Widget;

    Event<void()> MouseEnter;
    Event<void()> MouseExit;

protected:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::Enter) MouseEnter();
        if (e->type() == QEvent::Leave) MouseExit();
        return Widget::event(e);
    }
};

}  // namespace ui
