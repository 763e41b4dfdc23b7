#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "toolkit/Prompts.h"

// Answers message boxes, file dialogs and context menus while it lives, and records what was asked.
// With no answer queued it presses OK in a message box and cancels everything else.
class ScriptedPrompts final : public ui::Prompts {
public:
    struct Message {
        QString text;
        ui::MessageIcon icon;
        ui::MessageButtons buttons;
    };

    ScriptedPrompts() { Install(this); }
    ~ScriptedPrompts() override { Install(nullptr); }

    std::deque<ui::MessageResult> messageAnswers;
    std::deque<QString> fileAnswers;
    std::deque<QString> menuAnswers;  // by the item's text
    std::function<void()> whileMessageIsOpen;
    std::function<void()> whileFileDialogIsOpen;
    // When set, these answer what nothing queued answers.
    std::function<ui::MessageResult()> answerMessage;
    std::function<std::optional<QString>()> answerFile;
    std::function<std::optional<QString>(const QStringList& offered)> answerMenu;

    std::vector<Message> messages;
    std::vector<ui::FileType> fileDialogs;
    std::vector<QStringList> menus;

private:
    ui::MessageResult ShowMessage(const QString& text, ui::MessageIcon icon,
                                  ui::MessageButtons buttons) override;
    std::optional<QString> ChooseFileToOpen(const ui::FileType& type) override;
    std::optional<QString> ChooseFileToSave(const ui::FileType& type) override;
    std::optional<ui::MenuItem> ChooseMenuItem(const ui::ContextMenu& menu, const QPoint& onScreen) override;
};
