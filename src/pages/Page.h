#pragma once

#include "pages/PageServices.h"
#include "toolkit/Pages.h"
#include "toolkit/Timer.h"

// One of the six working pages.
class Page : public ui::ContainerPage {
public:
    Page(QWidget* parent, PageServices& main) : ContainerPage(parent), main_(main) {}

protected:
    // Looks for the result of the copy dialog. Start-up switches it off until a copy is made.
    ui::Timer* AddCopyTimer() { return new ui::Timer(this, 50, ui::Timer::kRepeating); }

    PageServices& main_;
};
