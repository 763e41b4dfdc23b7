/*
 * Puts questions to the user in modal Qt dialogs and returns the answers as plain values, with
 * nullopt for a cancelled choice. Callers reach the dialogs through Current, which prefers an
 * installed replacement to the built-in object. Each dialog lives on the stack of its call, under
 * an InputGuard::Lift that lasts until the call returns.
 */
#include "toolkit/Prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>

#include "toolkit/InputGuard.h"

namespace ui {
namespace {

// Borrowed, not owned: whoever installs an object must keep it alive until another one, or null,
// is installed.
Prompts* installed = nullptr;

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::Warning: return QMessageBox::Warning;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

std::optional<QString> ChooseFile(const FileType& type, QFileDialog::AcceptMode mode) {
    // Qt takes the pattern from the brackets at the end of the filter's name.
    const InputGuard::Lift lift;
    // For "pzr" the pattern is "(*.pzr)". A name that already ends so is used as it is, and "Pzr
    // File" becomes "Pzr File (*.pzr)".
    const QString pattern = "(*." + type.extension + ')';
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setNameFilter(type.name.endsWith(pattern) ? type.name : type.name + ' ' + pattern);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        // Qt appends the extension when the user types a name without one.
        dialog.setDefaultSuffix(type.extension);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

Prompts& Prompts::Current() {
    static Prompts real;
    return installed ? *installed : real;
}

void Prompts::Install(Prompts* prompts) {
    installed = prompts;
}

MessageResult Prompts::ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons) {
    const InputGuard::Lift lift;
    QMessageBox box(QtIcon(icon), QString(), text, QMessageBox::Ok, QApplication::activeWindow());
    // Without this Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::OkCancel) box.addButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok ? MessageResult::Ok : MessageResult::Cancel;
}

std::optional<QString> Prompts::ChooseFileToOpen(const FileType& type) {
    return ChooseFile(type, QFileDialog::AcceptOpen);
}

std::optional<QString> Prompts::ChooseFileToSave(const FileType& type) {
    return ChooseFile(type, QFileDialog::AcceptSave);
}

std::optional<MenuItem> Prompts::ChooseMenuItem(const ContextMenu& menu, const QPoint& onScreen) {
    const InputGuard::Lift lift;
    QMenu popup(QApplication::activeWindow());
    popup.setStyleSheet(
        "QMenu { background: #202020; border: 1px solid #707070 }"
        "QMenu::item:selected { background: palette(highlight) }");
    // A single & would mark a shortcut letter and vanish, so "A & B" is passed as "A && B".
    for (const MenuItem& item : menu.items) popup.addAction(QString(item.text).replace('&', "&&"));
    QAction* const chosen = popup.exec(onScreen);
    if (!chosen) return std::nullopt;
    // One action was added per item, in order, so the positions agree; a separator in the menu
    // would shift them.
    return menu.items.at(popup.actions().indexOf(chosen));
}

}  // namespace ui
