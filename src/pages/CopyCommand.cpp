/*
 * Opens the copy dialog, then polls Module1's CopyDone from a timer until it holds an answer.
 */
#include "pages/CopyCommand.h"

#include "dialogs/WindowCopy.h"

using namespace Module1;

CopyCommand::CopyCommand(QWidget* page, ui::Timer* timer, CopyKind kind, Copy copy)
    : page_(page), timer_(timer), kind_(kind), copy_(std::move(copy)) {
    timer_->Action.Connect(this, &CopyCommand::Tick);
}

void CopyCommand::Start(std::int64_t source) {
    source_ = source;
    CopyWhat = kind_;
    CopyDone = kCopyPending;
    CopyArea = kCopyAll;
    WindowCopy(page_->window()).exec();
    timer_->SetPeriod(50);
    timer_->SetRunMode(ui::Timer::kRepeating);
}

void CopyCommand::Tick() {
    if (CopyDone != kCopyCancelled && CopyDone != kCopyConfirmed) return;
    const bool confirmed = CopyDone == kCopyConfirmed;
    // The answer is cleared and the timer stopped before copy_ runs, so a tick that arrived during
    // the copy would find nothing to do.
    CopyDone = kCopyPending;
    timer_->SetRunMode(ui::Timer::kOff);
    if (confirmed) copy_(source_, CopyAdd, CopyArea);
}
