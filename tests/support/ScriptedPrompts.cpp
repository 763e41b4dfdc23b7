/*
 * Records each prompt, runs the hook for an open message or file dialog, then picks the answer:
 * the queue first, the answer function next, the default last.
 */
#include "support/ScriptedPrompts.h"

#include <gtest/gtest.h>

namespace {

template <typename Answer>
std::optional<Answer> Next(std::deque<Answer>& answers) {
    if (answers.empty()) return std::nullopt;
    Answer answer = std::move(answers.front());
    answers.pop_front();
    return answer;
}

}  // namespace

ui::MessageResult ScriptedPrompts::ShowMessage(const QString& text, ui::MessageIcon icon,
                                               ui::MessageButtons buttons) {
    messages.push_back({text, icon, buttons});
    if (whileMessageIsOpen) whileMessageIsOpen();
    // The queue is read after the hook, so the hook can still queue the answer to this very
    // message.
    if (messageAnswers.empty() && answerMessage) return answerMessage();
    return Next(messageAnswers).value_or(ui::MessageResult::Ok);
}

std::optional<QString> ScriptedPrompts::ChooseFileToOpen(const ui::FileType& type) {
    fileDialogs.push_back(type);
    if (whileFileDialogIsOpen) whileFileDialogIsOpen();
    if (fileAnswers.empty() && answerFile) return answerFile();
    return Next(fileAnswers);
}

std::optional<QString> ScriptedPrompts::ChooseFileToSave(const ui::FileType& type) {
    // Saving shares the record, hook and answers of opening, so queue answers in the order the
    // dialogs appear.
    return ChooseFileToOpen(type);
}

std::optional<ui::MenuItem> ScriptedPrompts::ChooseMenuItem(const ui::ContextMenu& menu, const QPoint&) {
    // This reference points into `menus`, so answerMenu must not add to or clear that vector.
    QStringList& texts = menus.emplace_back();
    for (const ui::MenuItem& item : menu.items) texts << item.text;

    const std::optional<QString> wanted =
        menuAnswers.empty() && answerMenu ? answerMenu(texts) : Next(menuAnswers);
    if (!wanted) return std::nullopt;
    if (texts.contains(*wanted)) return menu.items[texts.indexOf(*wanted)];
    // An answer that is not on the menu fails the test and cancels the menu.
    ADD_FAILURE() << "the menu does not offer " << wanted->toStdString();
    return std::nullopt;
}
