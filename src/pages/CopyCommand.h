#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "model/Module1.h"
#include "toolkit/Timer.h"

// "Copy to" of one kind of record, with the page's copy timer (50 ms, repeating). A page with two
// kinds has two of these, one for each timer.
// - Start: the source is the record for which "Copy to" was chosen, not what is selected when the
//   timer ticks. CopyWhat = the kind, CopyDone = CopyArea = 0, the copy dialog runs modally, then
//   the timer starts.
// - Each tick reads CopyDone: 0 keeps the timer running; 1 sets it to 0 and stops the timer; 2 does
//   the same and then hands the source, CopyAdd and CopyArea to the page, which copies its bytes
//   and titles, writes "Copy completed" and calls ResetConnect; any other value does nothing.
// Takes the timer's Action.
class CopyCommand {
public:
    using Copy = std::function<void(std::int64_t source, std::int64_t target, std::int64_t part)>;

    CopyCommand(QWidget* page, ui::Timer* timer, Module1::CopyKind kind, Copy copy);

    void Start(std::int64_t source);
    void Tick();

private:
    QWidget* page_;
    ui::Timer* timer_;
    Module1::CopyKind kind_;
    Copy copy_;
    std::int64_t source_ = 0;
};
