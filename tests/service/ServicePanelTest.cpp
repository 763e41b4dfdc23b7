#include <QApplication>

#include "model/Records.h"
#include "service/ServiceTest.h"

namespace {

using namespace Module1;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

QStringList TwoDigits() {
    QStringList rows;
    for (int n = 0; n < 100; ++n) rows << QString("%1").arg(n, 2, 10, QChar('0'));
    return rows;
}

const QStringList kStandardDumpAreas = {"All Data", "Presets", "Songs",  "Setlist", "Switches",
                                        "Devices",  "XPDL",    "SysEx", "Global"};

class ServicePanel : public ServiceTest {
protected:
    std::vector<ui::PopupMenu*> ServicePopups() const {
        return {transfer.Dcb_TransSerial1, transfer.Dcb_TransSerial2, transfer.Dcb_TransSerial3,
                transfer.Dcb_TransSerial4, transfer.Dcb_TransData,    transfer.Dcb_TransHardware};
    }

    // The controls of the group that are on screen, in the frame's order.
    QWidgetList Shown() const {
        QWidgetList shown = transfer.Rr_Trans5->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        shown.removeIf([](const QWidget* control) { return !control->isVisible(); });
        return shown;
    }

    // What a refused code must leave as it was.
    std::vector<std::string> Everything() const {
        std::vector<std::string> lines;
        const auto describe = [&](const char* name, const ui::PopupMenu* popup) {
            lines.push_back(std::string(name) + ": " + Rows(popup).join(',').toStdString() + " selected " +
                            std::to_string(popup->SelectedIndex()) + (popup->isEnabled() ? " enabled" : "") +
                            (popup->isVisible() ? " shown" : ""));
        };
        describe("Serial1", transfer.Dcb_TransSerial1);
        describe("Serial2", transfer.Dcb_TransSerial2);
        describe("Serial3", transfer.Dcb_TransSerial3);
        describe("Serial4", transfer.Dcb_TransSerial4);
        describe("Data", transfer.Dcb_TransData);
        describe("Hardware", transfer.Dcb_TransHardware);
        describe("Dump1", transfer.Dcb_Dump1);
        describe("Dump2", transfer.Dcb_Dump2);
        describe("Dump3", transfer.Dcb_Dump3);
        for (const QWidget* const control : Shown()) {
            lines.push_back("shown at " + std::to_string(control->x()) + ", " + std::to_string(control->y()));
        }
        lines.push_back("AddDumpArea " + std::to_string(AddDumpArea) + ", ForceQuit " + std::to_string(ForceQuit));
        lines.push_back(main.isVisible() ? "window open" : "window closed");
        QWidgetList windows = QApplication::topLevelWidgets();
        windows.removeIf([](const QWidget* window) { return !window->isVisible(); });
        lines.push_back(std::to_string(windows.size()) + " windows open");
        return lines;
    }

};

TEST_F(ServicePanel, AnAdminLoginAddsOneAdminDumpAreaAndShowsNoServiceControls) {
    settings.SetBoth();
    Reveal();
    Poll();
    user::Choose(transfer.Dcb_Dump1, 1);
    const ByteVector image = ImageSnapshot();

    for (int login = 1; login <= 2; ++login) {
        SCOPED_TRACE(login);
        Login(CodeSettings::kAdminCode);
        EXPECT_THAT(Rows(transfer.Dcb_Dump1), ElementsAreArray(kStandardDumpAreas + QStringList{"Admin"}));
        EXPECT_EQ(transfer.Dcb_Dump1->SelectedIndex(), 0);
        EXPECT_TRUE(transfer.Dcb_Dump1->isEnabled());
        for (const ui::PopupMenu* const range : {transfer.Dcb_Dump2, transfer.Dcb_Dump3}) {
            EXPECT_EQ(range->RowCount(), 0);
            EXPECT_FALSE(range->isEnabled());
        }
        EXPECT_THAT(Shown(), ElementsAre(transfer.Llb_TransPass, transfer.Tf_TransPassword, transfer.Btn_TransLogin));
        EXPECT_EQ(transfer.Tf_TransPassword->text(), CodeSettings::kAdminCode);
    }
    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_THAT(prompts.messages, IsEmpty());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(ForceQuit, 0);
}

TEST_F(ServicePanel, AServiceLoginShowsTheServiceControlsWithNothingChosen) {
    settings.SetBoth();
    Reveal();
    DataSec = {};
    DataSec[ServiceBlock::kSerialLetter] = 'R';
    DataSec[ServiceBlock::kDataVersion] = 42;
    const ByteVector image = ImageSnapshot();

    Login(CodeSettings::kServiceCode);
    EXPECT_THAT(Shown(), ElementsAre(transfer.Llb_TransPass, transfer.Tf_TransPassword, transfer.Btn_TransLogin,
                                     transfer.Llb_TransSerial, transfer.Dcb_TransSerial1, transfer.Dcb_TransSerial2,
                                     transfer.Dcb_TransSerial3, transfer.Dcb_TransSerial4, transfer.Btn_TransData,
                                     transfer.Llb_TransData, transfer.Dcb_TransData, transfer.Llb_TransHardware,
                                     transfer.Dcb_TransHardware));
    const std::vector<QStringList> rows = {{"L", "M", "N", "O", "P", "Q", "R"}, TwoDigits(), {"14"}, TwoDigits(),
                                           TwoDigits(), TwoDigits()};
    for (int i = 0; const ui::PopupMenu* const popup : ServicePopups()) {
        EXPECT_EQ(Rows(popup), rows[i++]);
        EXPECT_EQ(popup->SelectedIndex(), -1);
    }
    EXPECT_EQ(Rows(transfer.Dcb_Dump1).last(), "Admin");
    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_THAT(unit.log, IsEmpty());

    // Logging in again empties the choices and keeps the controls.
    user::Choose(transfer.Dcb_TransSerial2, 5);
    Login(CodeSettings::kAdminCode);
    EXPECT_EQ(transfer.Dcb_TransSerial2->SelectedIndex(), -1);
    EXPECT_EQ(Shown().size(), 13);
    EXPECT_EQ(Rows(transfer.Dcb_Dump1).count("Admin"), 1);
    EXPECT_THAT(prompts.messages, IsEmpty());
}

TEST_F(ServicePanel, TheServicePopupsWriteTheIdentityBytes) {
    settings.SetBoth();
    Reveal();
    Login(CodeSettings::kServiceCode);
    const struct {
        ui::PopupMenu* popup;
        int row;
        int byte;
        int stored;
    } choices[] = {
        {transfer.Dcb_TransSerial1, 6, 0, 82},  {transfer.Dcb_TransSerial1, 0, 0, 76},
        {transfer.Dcb_TransSerial2, 99, 1, 99}, {transfer.Dcb_TransSerial4, 42, 3, 42},
        {transfer.Dcb_TransData, 0, 6, 0},      {transfer.Dcb_TransHardware, 7, 7, 7},
    };
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.byte);
        DataSec[choice.byte] = static_cast<std::uint8_t>(choice.stored);
        const ByteVector expected = ImageSnapshot();
        DataSec[choice.byte] = 200;
        user::Choose(choice.popup, choice.row);
        EXPECT_EQ(ImageSnapshot(), expected);
    }

    // "14" stores nothing, whatever byte 2 holds.
    DataSec[ServiceBlock::kSerialSecondPart] = 33;
    const ByteVector image = ImageSnapshot();
    user::Choose(transfer.Dcb_TransSerial3, 0);
    EXPECT_EQ(ImageSnapshot(), image);
    EXPECT_THAT(unit.log, IsEmpty());
}

TEST_F(ServicePanel, DumpingAdminSendsOnlyTheServiceBlockWithTheLoginLocked) {
    settings.SetBoth();
    Reveal();
    Poll();
    Login(CodeSettings::kServiceCode);
    user::Choose(transfer.Dcb_TransSerial1, 6);
    user::Choose(transfer.Dcb_TransSerial2, 12);
    user::Choose(transfer.Dcb_TransSerial4, 34);
    user::Choose(transfer.Dcb_TransData, 5);
    user::Choose(transfer.Dcb_TransHardware, 6);
    user::Choose(transfer.Dcb_Dump1, 9);
    const ByteVector image = ImageSnapshot();
    std::vector<bool> loginUsable;
    unit.onReport = [&] { loginUsable.push_back(transfer.Btn_TransLogin->isEnabled()); };
    unit.ClearLog();

    user::Click(transfer.Btn_TransDump);
    EXPECT_THAT(unit.log, ElementsAre("open", "F1 0A F7", "read 200", "F3 0E 09 00 00 F7", "read 100",
                                      "52 0C 0E 22 00 00 05 06", "read 100", "F1 0B F7", "read 200", "F1 7F F7",
                                      "close"));
    EXPECT_EQ(Hex(unit.Memory(DeviceArea::Service, 0)), "52 0C 0E 22 00 00 05 06");
    EXPECT_THAT(loginUsable, testing::AllOf(testing::Not(IsEmpty()), testing::Each(false)));
    EXPECT_TRUE(transfer.Btn_TransLogin->isEnabled());
    EXPECT_EQ(ImageSnapshot(), image);
}

TEST_F(ServicePanel, ARefusedCodeSaysSoAndChangesNothing) {
    settings.SetBoth();
    Reveal();
    Poll();
    Login(CodeSettings::kServiceCode);
    user::Choose(transfer.Dcb_TransSerial1, 3);
    user::Choose(transfer.Dcb_Dump1, 8);
    user::Click(transfer.Btn_TransData);
    user::Show(main);

    const struct {
        const char* name;
        std::function<void()> setUp;
        QString typed;
    } refusals[] = {
        {"a wrong code", [] {}, "87654321"},
        {"a code with a blank more", [] {}, "2468 "},
        {"an empty field", [] {}, ""},
        {"codes in the clear", [&] { settings.Set("AdminCode", "12345678"), settings.Set("ServiceCode", "2468"); },
         "12345678"},
        {"empty settings", [&] { settings.Set("AdminCode", ""), settings.Set("ServiceCode", ""); }, ""},
        {"no settings at all", [&] { settings.Clear(); }, "2468"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        refusal.setUp();
        const ByteVector image = ImageSnapshot();
        const std::vector<std::string> before = Everything();
        prompts.messages.clear();

        Login(refusal.typed);
        ASSERT_EQ(prompts.messages.size(), 1);
        EXPECT_EQ(prompts.messages[0].text, "The password is wrong.");
        EXPECT_EQ(prompts.messages[0].icon, ui::MessageIcon::Warning);
        EXPECT_EQ(Everything(), before);
        EXPECT_EQ(ImageSnapshot(), image);
        EXPECT_EQ(transfer.Tf_TransPassword->text(), refusal.typed);
    }
}

TEST_F(ServicePanel, WithoutSettingsNobodyLogsIn) {
    Reveal();
    for (const char* code : {"12345678", "2468", ""}) {
        Login(code);
        EXPECT_THAT(Shown(), ElementsAre(transfer.Llb_TransPass, transfer.Tf_TransPassword, transfer.Btn_TransLogin));
        EXPECT_THAT(Rows(transfer.Dcb_Dump1), ElementsAreArray(kStandardDumpAreas));
        EXPECT_EQ(AddDumpArea, 0);
    }
    EXPECT_EQ(prompts.messages.size(), 3);
    EXPECT_TRUE(main.isVisible());
}

}  // namespace
