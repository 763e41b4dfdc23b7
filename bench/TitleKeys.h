#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include "toolkit/Controls.h"

// A key a round in a title field, with the redraw of all that it sets off. Keys alternate, so that
// each one edits.
inline void TypeInTurn(benchmark::State& state, ui::TextField* title) {
    title->setFocus();
    bool typed = false;
    for (auto _ : state) {
        QTest::keyClick(title, typed ? Qt::Key_Backspace : Qt::Key_A);
        typed = !typed;
        QApplication::processEvents();
    }
}
