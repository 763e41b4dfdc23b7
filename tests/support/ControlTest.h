#pragma once

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "support/GuiDriver.h"
#include "support/ScriptedPrompts.h"
#include "toolkit/Pages.h"

// A shown window to put controls in, and a record of the events they fire.
class ControlTest : public testing::Test {
protected:
    using Events = std::vector<std::string>;

    ControlTest() {
        window.resize(600, 400);
        user::Show(window);
    }

    template <typename Widget, typename... Args>
    Widget* Add(QWidget* parent, const QRect& place, Args... args) {
        Widget* const widget = ui::Add<Widget>(parent, place, args...);
        widget->show();
        return widget;
    }

    // Records each firing as the name followed by the arguments.
    template <typename... Args>
    void Record(ui::Event<void(Args...)>& event, const std::string& name) {
        event.Connect(
            [this, name](Args... args) { events_.push_back((name + ... + (' ' + std::to_string(args)))); });
    }

    // What has fired since the last call.
    Events Fired() { return std::exchange(events_, {}); }

private:
    Events events_;

protected:
    ScriptedPrompts prompts;
    QWidget window;
};
