#pragma once

#include <functional>

// No click or key may take effect while the editor talks to the unit: a handler run between two
// packets would act on a screen and an image that the exchange is changing.
namespace ui {

// While one lives, user input to the editor's windows and controls is dropped, not deferred: a
// click replayed afterwards would act on a screen the exchange has changed. Dropped are presses,
// double-clicks, key presses, the wheel, context-menu requests, drag and drop, shortcuts and input
// methods, and later the releases of the dropped presses and keys. Paint, timers, enter and leave,
// and closing a window pass, and so does everything in a prompt shown through ui::Prompts.
class InputGuard {
public:
    InputGuard();
    // Input that came during the last blocking read waits in the queue: the last guard drops it.
    ~InputGuard();
    InputGuard(const InputGuard&) = delete;
    InputGuard& operator=(const InputGuard&) = delete;

    // Lets input through while a prompt waits for the user.
    class Lift {
    public:
        Lift();
        ~Lift();
        Lift(const Lift&) = delete;
        Lift& operator=(const Lift&) = delete;

    private:
        int depth_;
    };
};

// The two keep-alives that a loop talking to the unit hands down, by use.
// A record exchange and the pause before any exchange: the window repaints and timers fire, but no
// user input is handled.
void KeepAliveInExchange();
// A long run (LOAD, DUMP, the firmware update) locks its controls instead and handles everything,
// so that the window can be closed and the run ends at its next record or line.
void KeepAliveInLongRun();

// The pause: handles events without user input, asleep between them, until `done`.
void WaitWithoutInput(const std::function<bool()>& done);

}  // namespace ui
