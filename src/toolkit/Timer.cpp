#include "toolkit/Timer.h"

#include <QCoreApplication>

namespace ui {

Timer::Timer(QObject* parent, int periodMs, Mode mode) : QObject(parent) {
    timer_.setTimerType(Qt::PreciseTimer);  // the default kind may fire early
    connect(&timer_, &QTimer::timeout, this, [this] { Action(); });
    SetPeriod(periodMs);
    SetRunMode(mode);
}

Timer::Mode Timer::RunMode() const {
    if (!timer_.isActive()) return kOff;
    return timer_.isSingleShot() ? kOneShot : kRepeating;
}

void Timer::SetRunMode(Mode mode) {
    if (mode == kOff) {
        timer_.stop();
    } else if (mode == kOneShot || RunMode() != kRepeating) {
        timer_.setSingleShot(mode == kOneShot);
        timer_.start();
    }
}

void ProcessEvents() {
    QCoreApplication::processEvents();
}

void ProcessEventsUntil(const std::function<bool()>& done) {
    while (!done()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace ui
