#pragma once

#include <array>

#include "toolkit/Pages.h"
#include "toolkit/Shapes.h"

// The opening page: the maker's logo under a wheel of dots, which the main window turns.
class Ctn_Open : public ui::ContainerPage {
public:
    explicit Ctn_Open(QWidget* parent);

    ui::Rectangle* Rectangle1;
    std::array<ui::Oval*, 12> Ovals;  // Oval1 at the top, then clockwise to Oval12
    ui::Canvas* Halveno_Logo;
};
