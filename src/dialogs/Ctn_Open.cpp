#include "dialogs/Ctn_Open.h"

#include <QtMath>

Ctn_Open::Ctn_Open(QWidget* parent) : ContainerPage(parent) {
    Rectangle1 = ui::Add<ui::Rectangle>(this, {548, 200, 64, 64});
    Rectangle1->SetBorderColor(ui::kBlack);

    constexpr double kRadius = 20;
    for (int dot = 0; dot < std::ssize(Ovals); ++dot) {
        const double angle = qDegreesToRadians(30.0 * dot);
        const QPoint corner(577 + qRound(kRadius * std::sin(angle)), 230 - qRound(kRadius * std::cos(angle)));
        Ovals[dot] = ui::Add<ui::Oval>(Rectangle1, {corner, QSize(6, 6)});
        Ovals[dot]->SetFillColor(ui::kWhite);
    }

    Halveno_Logo = ui::Add<ui::Canvas>(this, {480, 520, 200, 30});
}
