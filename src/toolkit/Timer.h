#pragma once

#include <QTimer>
#include <functional>

#include "toolkit/Control.h"

namespace ui {

class Timer : public QObject {
public:
    enum Mode { kOff, kOneShot, kRepeating };

    Timer(QObject* parent, int periodMs, Mode mode);

    Event<void()> Action;

    int Period() const { return timer_.interval(); }
    void SetPeriod(int periodMs) { timer_.setInterval(periodMs); }
    // A one-shot timer is off again once it has fired.
    Mode RunMode() const;
    // kOneShot always starts the period anew; kRepeating leaves a repeating timer on its beat.
    void SetRunMode(Mode mode);

private:
    QTimer timer_;
};

// Handles the pending events and returns at once.
void ProcessEvents();
// Handles events, asleep between them, until `done`. Something must be on its way to make it so.
void ProcessEventsUntil(const std::function<bool()>& done);

}  // namespace ui
