#pragma once

#include <QPixmap>
#include <QString>

namespace ui {

// Loaded on first use and kept for the run; a null picture for an unknown name.
const QPixmap& Picture(const QString& name);

}  // namespace ui
