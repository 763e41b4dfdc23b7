#include "dialogs/Ctn_Open.h"

#include <QtMath>

Ctn_Open::Ctn_Open(QWidget* parent) : ContainerPage(parent) {
    Rectangle1 = ui::Add<ui::Rectangle>(this, {548, 200, 64, 64});
    Rectangle1->SetBorderColor(ui::kBlack);

    constexpr double kRadius = 20;
    int degrees = 0;
    for (ui::Oval** const dot : {&Oval1, &Oval2, &Oval3, &Oval4, &Oval5, &Oval6, &Oval7, &Oval8, &Oval9,
                                 &Oval10, &Oval11, &Oval12}) {
        const double angle = qDegreesToRadians(degrees);
        const QPoint corner(577 + qRound(kRadius * std::sin(angle)), 230 - qRound(kRadius * std::cos(angle)));
        *dot = ui::Add<ui::Oval>(Rectangle1, {corner, QSize(6, 6)});
        (*dot)->SetFillColor(ui::kWhite);
        degrees += 30;
    }

    Halveno_Logo = ui::Add<ui::Canvas>(this, {480, 520, 200, 30});
}
