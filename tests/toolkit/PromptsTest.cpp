/*
 * Checks the prompts in two ways: answered from a script, and as real Qt dialogs driven by a
 * callback. The first test puts a ScriptedPrompts in place for its own scope; the others go
 * without one and meet the real widgets. There the callback is handed over before the call that
 * opens the dialog, because that call returns only once the dialog is closed.
 */
#include "toolkit/Prompts.h"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "support/GuiDriver.h"
#include "support/ScriptedPrompts.h"

namespace {

using namespace ui;

const FileType kDataFile{"Pzr File (*.pzr)", "pzr"};

MessageResult Confirm() {
    return MessageBox("Sure?", MessageIcon::Warning, MessageButtons::OkCancel);
}

TEST(Prompts, AScriptAnswersWithoutAPerson) {
    ScriptedPrompts prompts;
    prompts.messageAnswers = {MessageResult::Cancel};
    prompts.fileAnswers = {"/gig.pzr"};
    EXPECT_EQ(Confirm(), MessageResult::Cancel);
    EXPECT_EQ(SaveFileDialog(kDataFile), "/gig.pzr");
    // The save above used up the single file answer, and an open with no answer left counts as
    // cancelled.
    EXPECT_EQ(OpenFileDialog(kDataFile), std::nullopt);
    EXPECT_EQ(prompts.messages.at(0).text, "Sure?");
    EXPECT_EQ(prompts.fileDialogs.size(), 2u);
}

TEST(Prompts, TheRealMessageBoxIsConfirmedOnlyByOk) {
    user::OnNextDialog(
        [](QWidget* box) { user::Click(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)); });
    EXPECT_EQ(Confirm(), MessageResult::Ok);
    user::OnNextDialog([](QWidget* box) { box->close(); });
    EXPECT_EQ(Confirm(), MessageResult::Cancel);
}

TEST(Prompts, TheRealFileDialogFiltersAndAddsTheExtension) {
    const QTemporaryDir folder;
    qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());  // the dialog remembers its folder there
    user::OnNextDialog([&](QWidget* dialog) {
        EXPECT_EQ(static_cast<QFileDialog*>(dialog)->nameFilters(), QStringList{"Pzr File (*.pzr)"});
        // The name is typed without an extension, so the ".pzr" in the result must have been added
        // by SaveFileDialog.
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(folder.filePath("gig"));
        static_cast<QDialog*>(dialog)->accept();
    });
    EXPECT_EQ(SaveFileDialog(kDataFile), folder.filePath("gig.pzr"));

    user::OnNextDialog([](QWidget* dialog) { dialog->close(); });
    EXPECT_EQ(OpenFileDialog(kDataFile), std::nullopt);
}

TEST(Prompts, TheRealMenuReturnsTheChosenItem) {
    ContextMenu menu;
    menu.AddItem("Copy to");
    menu.AddItem("Set to Default");
    user::OnNextDialog([](QWidget* widget) {
        auto* const popup = static_cast<QMenu*>(widget);
        // Index 1 is the second item, so an answer that merely took the first one would fail.
        popup->setActiveAction(popup->actions().at(1));
        QTest::keyClick(popup, Qt::Key_Return);
    });
    EXPECT_EQ(Prompts::Current().ChooseMenuItem(menu, {}).value().text, "Set to Default");
}

}  // namespace
