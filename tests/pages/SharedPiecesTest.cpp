/*
 * Checks the pieces that the editor pages share: hover help, title fields, popups with captions,
 * record and group menus, the copy command and row dragging. Small fixtures put real controls on a
 * test window, and a fake PageServices stands in for the main window. Input goes through simulated
 * mouse and keyboard events, and the results are read from the controls, the image and lists that
 * the callbacks fill. Image, ConnectDevice, CopyWhat, CopyArea and CopyDone are global, so tests
 * set them first and reset some of them at the end.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "dialogs/WindowCopy.h"
#include "model/FactoryImage.h"
#include "model/Module1.h"
#include "pages/CaptionedPopup.h"
#include "pages/CopyCommand.h"
#include "pages/DragBinding.h"
#include "pages/Help.h"
#include "pages/RecordMenu.h"
#include "pages/TitleBinding.h"
#include "support/ControlTest.h"
#include "support/Image.h"

namespace {

using namespace Module1;
using testing::ElementsAre;
using testing::IsEmpty;

// The window as the shared pieces see it: only the help line and whether an exchange runs.
class FakeServices final : public PageServices {
public:
    bool DeviceRead(DeviceArea, std::int64_t) override { return false; }
    bool DeviceWrite(DeviceArea, std::int64_t) override { return false; }
    void RecallPst(std::int64_t) override {}
    bool ExchangeRunning() const override { return exchangeRunning; }
    void ResumePoll() override {}
    void ResetConnect() override {}
    void EnBtnRr(std::int64_t) override {}
    void ReadTtl() override {}
    void DisplayNew() override {}
    void DisplayLoad() override {}
    void DisplayImage() override {}
    void ChangePstTtl(std::int64_t) override {}
    void ChangeSetTtl(std::int64_t) override {}
    void ChangeSwTtl(std::int64_t) override {}
    void ChangeSngPis(std::int64_t) override {}
    void ChangePstOdr() override {}
    void ChangeDev() override {}
    void ChangeXpdl() override {}

    bool exchangeRunning = false;
};

class SharedPieces : public ControlTest {
protected:
    // The help line starts with a text of its own, so that both showing and clearing a help text
    // are visible changes.
    SharedPieces() { services.Lbl_Help = Add<ui::Label>(&window, {10, 370, 500, 20}, "before"); }

    FakeServices services;
};

// Leaving the control empties the line; the text that stood there before does not come back.
TEST_F(SharedPieces, HelpShowsWhileThePointerIsOverTheControl) {
    auto* const label = Add<ui::Label>(&window, {10, 10, 100, 20}, "x");
    auto* const other = Add<ui::Label>(&window, {200, 10, 100, 20}, "y");
    BindHelp(label, services, "Click me.");
    user::MoveOver(label);
    EXPECT_EQ(services.Lbl_Help->text(), "Click me.");
    user::MoveOver(other);
    EXPECT_EQ(services.Lbl_Help->text(), "");
}

// Binds a text field to the title of preset 5. The members are built before the constructor body
// runs, so the binding exists when the factory image is written and the click gives the field the
// focus that typed keys need.
class TitleBindingTest : public SharedPieces {
protected:
    TitleBindingTest() {
        WriteFactoryImage();
        user::Click(field);
    }

    // Reads the raw bytes, padding included, which DecodeTitle would trim away.
    QString StoredBytes() const {
        return QString::fromLatin1(reinterpret_cast<const char*>(&DataPst[5][176]), 16);
    }

    ui::TextField* field = Add<ui::TextField>(&window, {10, 10, 180, 22});
    std::vector<QString> stored;
    // Declared after the field and the list because it uses both: the first function names the
    // place to store to, the second records each title reported after a store.
    TitleBinding binding{field, [] { return TitleOf(DeviceArea::Presets, 5); },
                         [this](const QString& title) { stored.push_back(title); }};
};

// Every key that alters the text stores at once, so typing two letters reports two titles and
// deleting them reports two more, the last one empty.
TEST_F(TitleBindingTest, StoresEachEditThatChangesTheText) {
    user::Type("Ab");
    EXPECT_EQ(StoredBytes(), "Ab              ");
    EXPECT_THAT(stored, ElementsAre("A", "Ab"));
    EXPECT_EQ(field->maxLength(), 16);

    stored.clear();
    user::PressKey(Qt::Key_Backspace);
    user::PressKey(Qt::Key_Backspace);
    EXPECT_EQ(StoredBytes(), QString(16, ' '));
    EXPECT_THAT(stored, ElementsAre("A", ""));
}

// SetText must not count as an edit, or merely showing a record would write to the image. Cursor
// and modifier keys leave the text alone and store nothing either.
TEST_F(TitleBindingTest, TextSetByThePageAndKeysThatChangeNothingStoreNothing) {
    const ByteVector before = ImageSnapshot();
    binding.SetText("  Lead");
    user::PressKey(Qt::Key_Left);
    user::PressKey(Qt::Key_Shift);
    EXPECT_EQ(ImageSnapshot(), before);
    EXPECT_THAT(stored, IsEmpty());

    // The Left key has moved the cursor, so it goes back to the end before typing.
    user::PressKey(Qt::Key_End);
    user::Type("!");
    EXPECT_EQ(StoredBytes(), "  Lead!         ");
    // The image keeps the leading blanks, but the reported title is the trimmed one.
    EXPECT_THAT(stored, ElementsAre("Lead!"));
}

TEST_F(TitleBindingTest, ACharacterTheUnitCannotShowIsStoredAsAStarAndStillShowsAsTyped) {
    for (const QString& key : {QString::fromUtf8("é"), QString("{")}) {
        // The events are built by hand with key code 0, so that the character arrives through the
        // event text alone.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key),
            release(QEvent::KeyRelease, 0, Qt::NoModifier, key);
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
    EXPECT_EQ(StoredBytes(), "**              ");
    EXPECT_EQ(stored.back(), "**");
    EXPECT_EQ(field->text(), QString::fromUtf8("é{"));

    const QString emoji = QString::fromUtf8("\U0001F3B8");
    user::Type(emoji.repeated(20));
    EXPECT_EQ(StoredBytes(), "****************");
    // The limit counts characters and not UTF-16 units: 2 characters are there already, so 14 of
    // the 20 emoji fit, although each takes two units.
    EXPECT_EQ(field->text(), QString::fromUtf8("é{") + emoji.repeated(14));
}

// The place is asked for again at every store. The first key goes to record 5; after the change
// the whole text, not just the new letter, goes to record 6.
TEST_F(TitleBindingTest, StoresWhereThePageSaysAtEachStore) {
    std::int64_t record = 5;
    TitleBinding moving(
        field, [&] { return TitleOf(DeviceArea::Presets, record); }, [](const QString&) {});
    user::Type("x");
    record = 6;
    user::Type("y");
    EXPECT_EQ(DecodeTitle(TitleOf(DeviceArea::Presets, 5)), "x");
    EXPECT_EQ(DecodeTitle(TitleOf(DeviceArea::Presets, 6)), "xy");
}

// A stored value without a row leaves the popup enabled but unselected, so the user can still
// choose a valid one. The same popup serves all cases, and its row count stays 3 because the rows
// are replaced and not added.
TEST_F(SharedPieces, APopupIsOfferedWithItsRowOrOff) {
    auto* const popup = Add<ui::PopupMenu>(&window, {10, 40, 100, 22});
    auto* const caption = Add<ui::Label>(&window, {10, 10, 100, 20}, "Null");
    const struct {
        std::int64_t stored;
        int selected;
    } cases[] = {{0, 0}, {2, 2}, {3, -1}, {-1, -1}, {std::int64_t{1} << 40, -1}};
    for (const auto& c : cases) {
        OfferPopup(popup, caption, "Port", {"a", "b", "c"}, c.stored);
        EXPECT_EQ(popup->RowCount(), 3);
        EXPECT_EQ(popup->SelectedIndex(), c.selected) << c.stored;
        EXPECT_TRUE(popup->isEnabled());
        EXPECT_EQ(caption->text(), "Port");
        EXPECT_EQ(caption->TextColor(), QColor(0xFF, 0xFF, 0xFF));
        EXPECT_EQ(ChosenRow(popup), c.selected < 0 ? std::nullopt : std::optional(c.selected));
    }

    // Off means no rows, disabled, and a dark grey caption reading Null; ChosenRow then has
    // nothing to give.
    SetPopupOff(popup, caption);
    EXPECT_EQ(popup->RowCount(), 0);
    EXPECT_FALSE(popup->isEnabled());
    EXPECT_EQ(caption->text(), "Null");
    EXPECT_EQ(caption->TextColor(), QColor(0x22, 0x22, 0x22));
    EXPECT_EQ(ChosenRow(popup), std::nullopt);

    popup->AddRows({"x", "y"});
    SelectRow(popup, 1);
    EXPECT_EQ(popup->SelectedIndex(), 1);
    // A row past the end clears the selection instead of keeping the old one.
    SelectRow(popup, 2);
    EXPECT_EQ(popup->SelectedIndex(), -1);
}

// The items that need the unit appear when it is connected and no exchange runs. The default and
// copy items are there in any state, while a group menu without the unit stays empty.
TEST_F(SharedPieces, TheRecordMenuOffersTheUnitOnlyWhenItCanAnswer) {
    const struct {
        std::int64_t connection;
        bool exchangeRunning;
        std::vector<QString> items, groupItems;
    } cases[] = {
        {kNoUnit, false, {"Set to Default", "Copy to"}, {}},
        {kUpdateMode, false, {"Set to Default", "Copy to"}, {}},
        {kConnected, true, {"Set to Default", "Copy to"}, {}},
        {kConnected,
         false,
         {"Read from Korvane", "Write to Korvane", "Set to Default", "Copy to"},
         {"Read MIDI", "Write MIDI"}},
    };
    const GroupItems group{"Read MIDI", "Write MIDI"};
    for (const auto& c : cases) {
        ConnectDevice = c.connection;
        services.exchangeRunning = c.exchangeRunning;
        // Fresh menus for each case, since the calls add their items to what a menu already holds.
        ui::ContextMenu menu, groupMenu;
        AddRecordItems(menu, services);
        AddGroupItems(groupMenu, services, group);
        std::vector<QString> texts, groupTexts;
        for (const auto& item : menu.items) texts.push_back(item.text);
        for (const auto& item : groupMenu.items) groupTexts.push_back(item.text);
        EXPECT_EQ(texts, c.items) << c.connection;
        EXPECT_EQ(groupTexts, c.groupItems) << c.connection;
    }
    // The connection state is global and would otherwise carry over into later tests.
    ConnectDevice = kNoUnit;
}

// Record items must match exactly, so "copy to" is no command. Group items match by the case rule
// given with them, which is case-sensitive unless stated: WRITE AUDIO is a command for the blind
// group alone.
TEST_F(SharedPieces, MenuItemsMapToTheirCommandsByText) {
    const struct {
        const char* text;
        RecordCommand record;
        GroupCommand caseSensitive, caseBlind;
    } cases[] = {
        {"Copy to", RecordCommand::Copy, GroupCommand::None, GroupCommand::None},
        {"Set to Default", RecordCommand::Default, GroupCommand::None, GroupCommand::None},
        {"Read from Korvane", RecordCommand::Read, GroupCommand::None, GroupCommand::None},
        {"Write to Korvane", RecordCommand::Write, GroupCommand::None, GroupCommand::None},
        {"copy to", RecordCommand::None, GroupCommand::None, GroupCommand::None},
        {"Read Audio", RecordCommand::None, GroupCommand::Read, GroupCommand::Read},
        {"WRITE AUDIO", RecordCommand::None, GroupCommand::None, GroupCommand::Write},
        {"", RecordCommand::None, GroupCommand::None, GroupCommand::None},
    };
    const GroupItems sensitive{"Read Audio", "Write Audio"};
    const GroupItems blind{"Read Audio", "Write Audio", Qt::CaseInsensitive};
    for (const auto& c : cases) {
        EXPECT_EQ(RecordCommandOf({c.text, {}}), c.record) << c.text;
        EXPECT_EQ(GroupCommandOf({c.text, {}}, sensitive), c.caseSensitive) << c.text;
        EXPECT_EQ(GroupCommandOf({c.text, {}}, blind), c.caseBlind) << c.text;
    }
}

// Start opens the copy dialog and sets a repeating timer going; the ticks watch CopyDone for the
// dialog's result and call the page's function when something is to be copied. The timer is
// declared before the command, which takes it as an argument.
class CopyCommandTest : public SharedPieces {
protected:
    struct Copied {
        std::int64_t source, target, part;
        bool operator==(const Copied&) const = default;
    };

    // Answers the dialog, then lets the timer tick until it has stopped itself.
    void CopyWith(std::function<void(WindowCopy&)> answer) {
        // The answer is registered before Start, so that it is in place when the dialog comes up.
        user::OnNextDialog([&](QWidget* dialog) { answer(*static_cast<WindowCopy*>(dialog)); });
        command.Start(7);
        EXPECT_EQ(timer->RunMode(), ui::Timer::kRepeating);
        EXPECT_EQ(timer->Period(), 50);
        ui::ProcessEventsUntil([&] { return timer->RunMode() == ui::Timer::kOff; });
    }

    // Created switched off; it is the command that turns it on and off again.
    ui::Timer* timer = new ui::Timer(&window, 50, ui::Timer::kOff);
    std::vector<Copied> copies;
    CopyCommand command{&window, timer, kCopyPreset, [this](std::int64_t s, std::int64_t t, std::int64_t p) {
                            copies.push_back({s, t, p});
                        }};
};

TEST_F(CopyCommandTest, HandsTheSourceTargetAndPartToThePage) {
    // Both globals get other values first, so the checks inside the dialog prove that Start has
    // set them by then.
    CopyWhat = kCopySong;
    CopyArea = kCopyTitle;
    CopyWith([](WindowCopy& dialog) {
        EXPECT_EQ(CopyWhat, kCopyPreset);
        EXPECT_EQ(CopyArea, kCopyAll);
        dialog.Lbx_Copy->SetSelectedRow(801);
        dialog.Rb_Midi->click();
        user::Click(dialog.Btn_Copy);
    });
    // The source is the number given to Start, the target is the selected row, and the part comes
    // from the radio button.
    EXPECT_THAT(copies, ElementsAre(Copied{7, 801, kCopyMidi}));
    EXPECT_EQ(CopyDone, 0);
}

TEST_F(CopyCommandTest, ACancelledDialogCopiesNothing) {
    CopyWith([](WindowCopy& dialog) { dialog.reject(); });
    EXPECT_THAT(copies, IsEmpty());
    EXPECT_EQ(CopyDone, 0);
}

// 0 keeps waiting, 1 stops without copying, and 2 stops and copies once. Both results are reset to
// 0 so that the next copy starts afresh. An unknown value such as 3 is left alone and the timer
// runs on.
TEST_F(CopyCommandTest, EachTickReadsTheResult) {
    const struct {
        std::int64_t done;
        bool stops, copies;
        std::int64_t doneAfter;
    } cases[] = {{0, false, false, 0}, {1, true, false, 0}, {2, true, true, 0}, {3, false, false, 3}};
    for (const auto& c : cases) {
        copies.clear();
        // Earlier cases may have stopped the timer, so each one starts it again.
        timer->SetRunMode(ui::Timer::kRepeating);
        CopyDone = c.done;
        command.Tick();
        EXPECT_EQ(timer->RunMode() == ui::Timer::kOff, c.stops) << c.done;
        EXPECT_EQ(copies.size(), c.copies ? 1u : 0u) << c.done;
        EXPECT_EQ(CopyDone, c.doneAfter) << c.done;
    }
    // The last case leaves the timer running and CopyDone at 3, so both are put back.
    timer->SetRunMode(ui::Timer::kOff);
    CopyDone = 0;
}

// A list of 20 rows whose drags are reported as moves. The binding works on the fixture's own four
// variables, which therefore have to be declared before it and show its state at any moment.
class DragBindingTest : public SharedPieces {
protected:
    DragBindingTest() {
        for (int row = 0; row < 20; ++row) list->AddRow({QString::number(row)});
        // Records the guard as it is during the change, which lets a test tell a selection made by
        // a click from one made by a drop.
        list->Change.Connect([this] { changes.push_back({list->SelectedRow(), guard}); });
    }

    struct Change {
        int row;
        std::int64_t guard;
        bool operator==(const Change&) const = default;
    };

    ui::ListBox* list = Add<ui::ListBox>(&window, {10, 10, 200, 300});
    // Source and destination start at -5, which no row has, so a value set by the drag stands out.
    std::int64_t dragging = 0, source = -5, destination = -5, guard = 0;
    std::vector<std::pair<std::int64_t, std::int64_t>> moves;
    std::vector<Change> changes;
    DragBinding binding{
        list, {dragging, source, destination, guard}, [this](std::int64_t from, std::int64_t to) {
            // The move runs with the guard set, so a page can tell that selection changes during
            // it are not clicks.
            EXPECT_EQ(guard, 1);
            moves.emplace_back(from, to);
        }};
};

TEST_F(DragBindingTest, ADropMovesFromTheDraggedRowToTheReportedOne) {
    const struct {
        int from, to;
        std::vector<std::pair<std::int64_t, std::int64_t>> moves;
    } cases[] = {{2, 5, {{2, 5}}}, {5, 2, {{5, 2}}}, {4, 4, {}}, {0, 19, {{0, 19}}}};
    for (const auto& c : cases) {
        moves.clear();
        // A case may start on the row where the last one ended, such as 5 after the drop from 2 to
        // 5. Clearing the selection makes the press a real change again, and the list is emptied
        // afterwards so that this step does not count.
        list->SetSelectedRow(-1);
        changes.clear();
        user::DragRow(list, c.from, c.to);
        EXPECT_EQ(moves, c.moves) << c.from << " to " << c.to;
        EXPECT_EQ(dragging, 0);
        EXPECT_EQ(guard, 0);
        // The press selects like a click; the selection at the drop comes under the guard.
        EXPECT_EQ(changes.front(), (Change{c.from, 0}));
        // A drop on the row it came from moves nothing, so no guarded selection is expected.
        if (c.from != c.to) {
            EXPECT_EQ(changes.back(), (Change{c.to, 1}));
        }
    }
}

TEST_F(DragBindingTest, FlagsFollowTheDragAndEveryEndClearsThem) {
    user::PressRow(list, 3);
    user::MoveToRow(list, 4);
    EXPECT_EQ(dragging, 1);
    EXPECT_EQ(guard, 1);
    EXPECT_EQ(source, 3);

    // Escape ends the drag at once, and the release that follows must not be taken for a drop.
    user::PressKey(Qt::Key_Escape);
    EXPECT_EQ(dragging, 0);
    EXPECT_EQ(guard, 0);
    user::ReleaseOnRow(list, 4);
    EXPECT_THAT(moves, IsEmpty());

    // Out of the list and back in: the drop still moves, and its selection is still guarded.
    changes.clear();
    user::PressRow(list, 3);
    user::MoveToRow(list, 4);
    // The point lies outside the list, which ends at x 210 and y 310. Leaving clears both flags,
    // but the drag goes on and coming back sets them again.
    QTest::mouseMove(window.windowHandle(), QPoint(400, 350));
    EXPECT_EQ(dragging, 0);
    EXPECT_EQ(guard, 0);
    user::MoveToRow(list, 6);
    EXPECT_EQ(dragging, 1);
    user::ReleaseOnRow(list, 6);
    EXPECT_THAT(moves, ElementsAre(std::pair<std::int64_t, std::int64_t>{3, 6}));
    EXPECT_EQ(changes.back(), (Change{6, 1}));
    EXPECT_EQ(dragging, 0);
    EXPECT_EQ(guard, 0);
}

// The release goes to the window and not to the list, so the list sees no drop. The flags must be
// clear all the same, or later clicks would be taken for part of a drag.
TEST_F(DragBindingTest, AReleaseOutsideTheListMovesNothing) {
    user::PressRow(list, 3);
    user::MoveToRow(list, 4);
    QTest::mouseMove(window.windowHandle(), QPoint(400, 350));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, QPoint(400, 350));
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_EQ(dragging, 0);
    EXPECT_EQ(guard, 0);
}

}  // namespace
