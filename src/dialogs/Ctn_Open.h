#pragma once

#include <vector>

#include "toolkit/Pages.h"
#include "toolkit/Shapes.h"

// The opening page: the maker's logo under a wheel of dots, which the main window turns.
class Ctn_Open : public ui::ContainerPage {
public:
    explicit Ctn_Open(QWidget* parent);

    ui::Rectangle* Rectangle1;
    // Clockwise from the top.
    ui::Oval *Oval1, *Oval2, *Oval3, *Oval4, *Oval5, *Oval6, *Oval7, *Oval8, *Oval9, *Oval10, *Oval11,
        *Oval12;
    ui::Canvas* Halveno_Logo;

    std::vector<ui::Oval*> SelWheel;
};
