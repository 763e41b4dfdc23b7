/*
 * Builds the widgets of the switch page and wires them to their handlers. The constructor creates
 * the switch area, then the attribute, audio and MIDI sections, and connects signals last. Places
 * use the page's coordinates even for widgets inside frames: the page title field at (40, 95) lies
 * in a frame that starts at (30, 81). Handlers get a slot or menu index and read the page and
 * selection state when they run, so turning the page needs no new connections.
 */
#include "pages/switch/Ctn_Sw.h"

#include "pages/CaptionedPopup.h"
#include "pages/Help.h"
#include "model/Titles.h"

using namespace ui;

namespace {

constexpr QColor kSymbolBorder{0x5A, 0x5A, 0x5A};
constexpr QColor kCaptionGrey{0x5F, 0x5F, 0x5F};
// Limit in characters for page and switch titles. The help texts in ConnectHandlers repeat the
// number 16, so change them together.
constexpr int kTitleLength = 16;

RoundRectangle* Frame(QWidget* parent, const QRect& place, qreal border = 1, QSize corner = {16, 16}) {
    return Add<RoundRectangle>(parent, place, border, corner);
}

// The title frame lies at (-45, -37) from its symbol, the field at (+2, +5) in it, the number caption
// at (-38, +23) and the second caption at (+55, +23).
struct SwitchPlace {
    // Pointers to members let the constexpr table name widgets that exist only once a page object
    // does; this->*place.frame reaches the one in this page.
    RoundRectangle* Ctn_Sw::*frame;
    TextField* Ctn_Sw::*field;
    Oval* Ctn_Sw::*symbol;
    Label* Ctn_Sw::*number;
    // Top left corner of the symbol. For switch 1 at (109, 192) the title frame starts at (64,
    // 155), the field at (66, 160) and the number at (71, 215).
    QPoint at;
};

// In slot order, because the index gives the caption: entry 4, at (321, 87), is numbered #5. Slots
// 7 and 8 are placed one by one in AddSwitchArea, since they carry a second caption.
constexpr SwitchPlace kLeftSwitches[] = {
    {&Ctn_Sw::Rr_Sw01, &Ctn_Sw::Txf_SwSw01, &Ctn_Sw::Ovl_SwSw01, &Ctn_Sw::Label01, {109, 192}},
    {&Ctn_Sw::Rr_Sw02, &Ctn_Sw::Txf_SwSw02, &Ctn_Sw::Ovl_SwSw02, &Ctn_Sw::Label02, {321, 192}},
    {&Ctn_Sw::Rr_Sw03, &Ctn_Sw::Txf_SwSw03, &Ctn_Sw::Ovl_SwSw03, &Ctn_Sw::Label03, {533, 192}},
    {&Ctn_Sw::Rr_Sw04, &Ctn_Sw::Txf_SwSw04, &Ctn_Sw::Ovl_SwSw04, &Ctn_Sw::Label04, {745, 192}},
    {&Ctn_Sw::Rr_Sw05, &Ctn_Sw::Txf_SwSw05, &Ctn_Sw::Ovl_SwSw05, &Ctn_Sw::Label05, {321, 87}},
    {&Ctn_Sw::Rr_Sw06, &Ctn_Sw::Txf_SwSw06, &Ctn_Sw::Ovl_SwSw06, &Ctn_Sw::Label06, {533, 87}},
    {&Ctn_Sw::Rr_Sw07, &Ctn_Sw::Txf_SwSw07, &Ctn_Sw::Ovl_SwSw07, &Ctn_Sw::Label07, {745, 87}},
};

Oval* Symbol(QWidget* frame, QPoint at) {
    auto* const symbol = Add<Oval>(frame, {at, QSize(44, 44)}, 2);
    symbol->SetBorderColor(kSymbolBorder);
    symbol->SetFillColor(kBlack);
    return symbol;
}

TextField* TitleEntry(QWidget* parent, const QRect& place, const QFont& font) {
    auto* const field = Add<TextField>(parent, place, font);
    field->setMaxLength(kTitleLength);
    field->setFrame(false);
    field->SetColors(kWhite, kBlack);
    return field;
}

Label* Caption(QWidget* frame, QPoint at, const QString& text, Qt::Alignment alignment) {
    auto* const caption = Add<Label>(frame, {at, QSize(32, 20)}, text, SystemFont(13), alignment);
    caption->SetTextColor(kCaptionGrey);
    return caption;
}

PushButton* PageButton(QWidget* frame, QPoint at, const QString& caption) {
    auto* const button = Add<PushButton>(frame, {at, QSize(30, 20)}, caption, SystemFont(17, kBold));
    button->setDefault(true);
    return button;
}

Label* Heading(QWidget* page, const QRect& place, const QString& text) {
    return Add<Label>(page, place, text, SystemFont(15, kBold));
}

// Created with the one row "Null" selected, before any handler is attached.
PopupMenu* Popup(QWidget* frame, const QRect& place) {
    auto* const popup = Add<PopupMenu>(frame, place, Consolas(14));
    popup->AddRow("Null");
    popup->SetSelectedIndex(0);
    return popup;
}

Label* PopupCaption(QWidget* frame, const QRect& place, const QString& text, Qt::Alignment alignment) {
    return Add<Label>(frame, place, text, SystemFont(13), alignment);
}

ListBox* List(QWidget* frame, const QRect& place, int columns, std::vector<int> widths) {
    auto* const list = Add<ListBox>(frame, place, columns, std::move(widths), Consolas(14));
    // The keyboard stays in the selected switch's title field.
    list->setFocusPolicy(Qt::NoFocus);
    list->SetRequiresSelection(true);
    return list;
}

}  // namespace

// The order matters: ConnectHandlers copies widget pointers into local arrays, dereferences them,
// and hands Tmr_CopySw to the copy command, so both Add steps must have run.
Ctn_Sw::Ctn_Sw(QWidget* parent, PageServices& main) : Page(parent, main) {
    AddSwitchArea();
    AddSections();
    ConnectHandlers();
}

void Ctn_Sw::AddSwitchArea() {
    Rr_SwSw1 = Frame(this, {10, 35, 879, 219});
    // The symbols come first, the title frames and numbers later. Qt draws later siblings above
    // earlier ones, so moving a loop can change what covers what.
    for (const SwitchPlace& place : kLeftSwitches) this->*place.symbol = Symbol(Rr_SwSw1, place.at);

    Rr_SwLcd = Frame(Rr_SwSw1, {30, 81, 200, 50}, 0.5);
    TxF_SwPgTtl = TitleEntry(Rr_SwLcd, {40, 95, 180, 30}, Consolas(18, kBold));
    Btn_SwPgDw = PageButton(Rr_SwSw1, {55, 48}, "-");
    Btn_SwPgUp = PageButton(Rr_SwSw1, {175, 48}, "+");
    Lbl_SwPgTtl = Add<Label>(Rr_SwSw1, {88, 48, 84, 20}, "PAGE1", Consolas(18, kBold), Qt::AlignHCenter);

    for (const SwitchPlace& place : kLeftSwitches) {
        this->*place.frame = Frame(Rr_SwSw1, {place.at + QPoint(-45, -37), QSize(134, 28)}, 0.5, {5, 5});
        this->*place.field = TitleEntry(this->*place.frame, {place.at + QPoint(-43, -32), QSize(130, 22)}, Consolas(13));
    }
    // The test lowers k after comparing it, so the body runs with k from 6 down to 0 and makes the
    // captions #7 to #1.
    for (int k = 7; k-- > 0;) {
        const SwitchPlace& place = kLeftSwitches[k];
        this->*place.number = Caption(Rr_SwSw1, place.at + QPoint(-38, 23), QString("#%1").arg(k + 1), Qt::AlignRight);
    }

    // The right-hand frame keeps the offsets of the table: the symbol at (1013, 192) gives a title
    // frame at (968, 155), a number at (975, 215) and a second caption at (1068, 215).
    Rr_SwSw2 = Frame(this, {920, 35, 230, 219});
    Ovl_SwSw08 = Symbol(Rr_SwSw2, {1013, 192});
    Rr_Sw08 = Frame(Rr_SwSw2, {968, 155, 134, 28}, 0.5, {5, 5});
    Txf_SwSw08 = TitleEntry(Rr_Sw08, {970, 160, 130, 22}, Consolas(13));
    Rr_Sw09 = Frame(Rr_SwSw2, {968, 50, 134, 28}, 0.5, {5, 5});
    Txf_SwSw09 = TitleEntry(Rr_Sw09, {970, 55, 130, 22}, Consolas(13));
    Label9 = Caption(Rr_SwSw2, {975, 110}, "#9", Qt::AlignRight);
    Label11 = Caption(Rr_SwSw2, {1068, 110}, "(RS)", Qt::AlignLeft);
    Label10 = Caption(Rr_SwSw2, {1068, 215}, "(TS)", Qt::AlignLeft);
    Label8 = Caption(Rr_SwSw2, {975, 215}, "#8", Qt::AlignRight);
    Ovl_SwSw09 = Symbol(Rr_SwSw2, {1013, 87});
}

void Ctn_Sw::AddSections() {
    Lbl_SwBg1 = Heading(this, {40, 10, 224, 20}, "PAGE TITLE / SWITCH TITLE");
    Rr_SwMain = Frame(this, {10, 292, 454, 149});
    // Row by row, left then right.
    constexpr int kPropertyWidth = 100;
    // The numbers run down each column, so 1 to 3 stand on the left and 4 to 6 on the right, while
    // creation goes across. A pop-up and its caption share their y: 315, 355 or 395.
    Dcb_SwProp1 = Popup(Rr_SwMain, {108, 315, kPropertyWidth, 22});
    Dcb_SwProp4 = Popup(Rr_SwMain, {330, 315, kPropertyWidth, 22});
    Dcb_SwProp2 = Popup(Rr_SwMain, {108, 355, kPropertyWidth, 22});
    Dcb_SwProp5 = Popup(Rr_SwMain, {330, 355, kPropertyWidth, 22});
    Dcb_SwProp3 = Popup(Rr_SwMain, {108, 395, kPropertyWidth, 22});
    Dcb_SwProp6 = Popup(Rr_SwMain, {330, 395, kPropertyWidth, 22});
    Lbl_SwProp1 = PopupCaption(Rr_SwMain, {25, 315, 70, 20}, "Null", Qt::AlignRight);
    Lbl_SwProp4 = PopupCaption(Rr_SwMain, {244, 315, 70, 20}, "Null", Qt::AlignRight);
    Lbl_SwProp2 = PopupCaption(Rr_SwMain, {25, 355, 70, 20}, "Null", Qt::AlignRight);
    Lbl_SwProp5 = PopupCaption(Rr_SwMain, {244, 355, 70, 20}, "Null", Qt::AlignRight);
    Lbl_SwProp3 = PopupCaption(Rr_SwMain, {25, 395, 70, 20}, "Null", Qt::AlignRight);
    Lbl_SwProp6 = PopupCaption(Rr_SwMain, {244, 395, 70, 20}, "Null", Qt::AlignRight);

    Rr_SwAud = Frame(this, {496, 292, 654, 149});
    Lbx_SwAud = List(Rr_SwAud, {531, 315, 390, 106}, 3, {});
    Dcb_SwAud1 = Popup(Rr_SwAud, {1019, 339, 100, 22});
    Dcb_SwAud2 = Popup(Rr_SwAud, {1019, 385, 100, 22});
    Lbl_SwAud1 = PopupCaption(Rr_SwAud, {946, 339, 60, 20}, "Assign", Qt::AlignRight);
    Lbl_SwAud2 = PopupCaption(Rr_SwAud, {946, 385, 60, 20}, "Polarity", Qt::AlignRight);

    Lbl_SwBg2 = Heading(this, {40, 267, 180, 20}, "MAIN  ATTRIBUTION");
    Lbl_SwBg3 = Heading(this, {533, 267, 69, 20}, "AUDIO");

    Rr_SwMidi = Frame(this, {10, 477, 1140, 183});
    // The six widths add up to the list's 1090: 100 + 140 + 230 + 160 + 230 + 230. The pop-ups
    // below line up with columns 1 to 5, so a change here needs one in left and width too.
    Lbx_SwMidi = List(Rr_SwMidi, {35, 497, 1090, 90}, 6, {100, 140, 230, 160, 230, 230});
    // Each pop-up starts 2 to the right of its list column and is 40 narrower: column 1 starts at
    // 35 + 100 = 135 and is 140 wide, which gives 137 and 100.
    const int left[] = {137, 277, 507, 667, 897};
    const int width[] = {100, 190, 120, 190, 190};
    PopupMenu** const menus[] = {&Dcb_SwMidi1, &Dcb_SwMidi2, &Dcb_SwMidi3, &Dcb_SwMidi4, &Dcb_SwMidi5};
    Label** const captions[] = {&Lbl_SwMidi1, &Lbl_SwMidi2, &Lbl_SwMidi3, &Lbl_SwMidi4, &Lbl_SwMidi5};
    const auto addMenu = [&](int n) { *menus[n] = Popup(Rr_SwMidi, {left[n], 615, width[n], 22}); };
    const auto addCaption = [&](int n) {
        *captions[n] = PopupCaption(Rr_SwMidi, {left[n] + 3, 594, 130, 20}, "Null", Qt::AlignLeft);
    };
    for (int n = 0; n < 4; ++n) addMenu(n);
    for (int n = 0; n < 4; ++n) addCaption(n);
    addMenu(4);
    addCaption(4);
    Lbl_SwMidi4->setToolTip("Value");
    Lbl_SwMidi5->setToolTip("Value");

    Lbl_SwBg4 = Heading(this, {40, 453, 180, 20}, "MIDI");
    Lbl_SwIaOnly = Add<Label>(this, {604, 267, 96, 20}, "IA Switch Only", SystemFont(14, kItalic), Qt::AlignRight);
    Tmr_CopySw = AddCopyTimer();
}

void Ctn_Sw::ConnectHandlers() {
    // The index in both arrays is the slot that the handlers, switchTitles_ and the record number
    // use, so keep the two in the same order.
    Oval* const symbols[] = {Ovl_SwSw01, Ovl_SwSw02, Ovl_SwSw03, Ovl_SwSw04, Ovl_SwSw05,
                             Ovl_SwSw06, Ovl_SwSw07, Ovl_SwSw08, Ovl_SwSw09};
    TextField* const fields[] = {Txf_SwSw01, Txf_SwSw02, Txf_SwSw03, Txf_SwSw04, Txf_SwSw05,
                                 Txf_SwSw06, Txf_SwSw07, Txf_SwSw08, Txf_SwSw09};
    for (int slot = 0; slot < 9; ++slot) {
        Oval* const symbol = symbols[slot];
        symbol->setCursor(Qt::PointingHandCursor);
        BindHelp(symbol, main_, "Click to selelct a switch.");
        symbol->MouseDown.Connect([this, slot] { Ovl_SwSw_MouseDown(slot); });
        symbol->ConstructContextualMenu.Connect(this, &Ctn_Sw::Ovl_SwSw_ConstructContextualMenu);
        symbol->ContextualMenuAction.Connect(
            [this, slot](const MenuItem& chosen) { Ovl_SwSw_ContextualMenuAction(slot, chosen); });

        BindHelp(fields[slot], main_, "Enter the title of this switch. Up to 16 characters.");
        fields[slot]->MouseDown.Connect([this, slot] { Txf_SwSw_MouseDown(slot); });
        // The bindings are pushed in slot order, as SetSwitchTitle looks them up by slot. The
        // reading function works out the record from NrPgOnSw at each call, so it follows page
        // changes; edits go to InSwTxf.
        switchTitles_.push_back(std::make_unique<TitleBinding>(
            fields[slot],
            [this, slot] { return TitleOf(DeviceArea::Switches, NrPgOnSw * SwitchRecord::kSlotsPerPage + slot); },
            [this, slot](const QString& title) { InSwTxf(slot, title); }));
    }
    BindHelp(TxF_SwPgTtl, main_, "Enter the title of the current page. Up to 16 characters.");
    pageTitle_ = std::make_unique<TitleBinding>(
        TxF_SwPgTtl, [this] { return TitleOf(DeviceArea::PageTitles, NrPgOnSw); },
        [this](const QString& title) { StorePageTitle(title); });

    BindHelp(Btn_SwPgDw, main_, "Click to decrease page number.");
    BindHelp(Btn_SwPgUp, main_, "Click to increase page number.");
    Btn_SwPgDw->Action.Connect(this, &Ctn_Sw::Btn_SwPgDw_Action);
    Btn_SwPgUp->Action.Connect(this, &Ctn_Sw::Btn_SwPgUp_Action);

    Dcb_SwProp1->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwProp1_SelectionChanged);
    Dcb_SwProp2->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwProp2_SelectionChanged);
    Dcb_SwProp3->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwProp3_SelectionChanged);
    Dcb_SwProp4->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwProp4_SelectionChanged);
    Dcb_SwProp5->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwProp5_SelectionChanged);
    Dcb_SwProp6->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwProp6_SelectionChanged);

    Lbx_SwAud->Change.Connect(this, &Ctn_Sw::Lbx_SwAud_Change);
    // The colour is worked out at paint time from TypeSw: selected rows and Ia actions give an
    // invalid QColor, other rows the switched-off caption colour.
    Lbx_SwAud->CellTextPaint.Connect([this](int row, int) {
        return Lbx_SwAud->IsSelected(row) || TypeSw == static_cast<std::int64_t>(SwitchType::Ia) ? QColor()
                                                                                                 : kCaptionOff;
    });
    Dcb_SwAud1->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwAud1_SelectionChanged);
    Dcb_SwAud2->SelectionChanged.Connect(this, &Ctn_Sw::Dcb_SwAud2_SelectionChanged);

    BindHelp(Lbx_SwMidi, main_, "Click to set MIDI for this switch.");
    Lbx_SwMidi->Change.Connect(this, &Ctn_Sw::Lbx_SwMidi_Change);
    // Unselected rows get the switched-off colour only for type 0, the type for which FillMidiLbx
    // leaves the cells empty.
    Lbx_SwMidi->CellTextPaint.Connect(
        [this](int row, int) { return Lbx_SwMidi->IsSelected(row) || TypeSw != 0 ? QColor() : kCaptionOff; });
    // The index passed on is also the position in a MIDI message: menu 0 is the message type,
    // menus 3 and 4 are the on and off values.
    PopupMenu* const midiMenus[] = {Dcb_SwMidi1, Dcb_SwMidi2, Dcb_SwMidi3, Dcb_SwMidi4, Dcb_SwMidi5};
    for (int menu = 0; menu < 5; ++menu) {
        midiMenus[menu]->SelectionChanged.Connect([this, menu] { Dcb_SwMidi_SelectionChanged(menu); });
    }

    // The callback's third argument is not needed here. The source is a record number, while row
    // counts nine switches to a page and is converted in CopySwitch.
    copy_ = std::make_unique<CopyCommand>(this, Tmr_CopySw, Module1::kCopySwitch,
                                          [this](std::int64_t source, std::int64_t row, std::int64_t) {
                                              CopySwitch(source, row);
                                          });
}
