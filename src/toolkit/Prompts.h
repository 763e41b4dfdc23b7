#pragma once

#include <QString>
#include <optional>

#include "toolkit/ContextMenu.h"

namespace ui {

enum class MessageIcon { None, Information, Warning };
enum class MessageButtons { Ok, OkCancel };
enum class MessageResult { Ok, Cancel };

struct FileType {
    QString name;       // as the user sees it: "Pzr File (*.pzr)"
    QString extension;  // without the dot
};

// Everything that waits for a person. This class shows Qt's dialogs; tests install one that answers.
class Prompts {
public:
    static Prompts& Current();
    // Null goes back to the real dialogs.
    static void Install(Prompts* prompts);

    virtual ~Prompts() = default;

    virtual MessageResult ShowMessage(const QString& text, MessageIcon icon, MessageButtons buttons);
    virtual std::optional<QString> ChooseFileToOpen(const FileType& type);
    virtual std::optional<QString> ChooseFileToSave(const FileType& type);
    virtual std::optional<MenuItem> ChooseMenuItem(const ContextMenu& menu, const QPoint& onScreen);
};

inline MessageResult MessageBox(const QString& text, MessageIcon icon,
                                MessageButtons buttons = MessageButtons::Ok) {
    return Prompts::Current().ShowMessage(text, icon, buttons);
}

// The path of the chosen file; nothing when the user cancels.
inline std::optional<QString> OpenFileDialog(const FileType& type) {
    return Prompts::Current().ChooseFileToOpen(type);
}

inline std::optional<QString> SaveFileDialog(const FileType& type) {
    return Prompts::Current().ChooseFileToSave(type);
}

}  // namespace ui
