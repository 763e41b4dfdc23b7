#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// A preset's two-lane loop order as the routing editor shows and edits it. The work copy leaves out
// the items that the global settings switch off; every change is written back with them put back.
//
// The work copy holds decoded cell codes, so that adding or removing the carry-over mark never
// wraps. Whatever the record holds, no operation reads or writes outside the arrays, and no item
// is written over or pushed out: a move that would do that is refused.
class Routing {
public:
    static constexpr int kLanes = 2;
    static constexpr int kColumns = 22;  // the record's 16 and room to move
    static constexpr int kShownColumns = 12;
    static constexpr int kGaps = kShownColumns - 1;
    static constexpr int kLaneBytes = 2 * 16;

    // The order of the enable flags and of the page's button array.
    enum Button { kLeft, kRight, kUp, kDown, kSplit, kCarry, kButtons };
    // What global bytes 18 to 21 switch on or off, in their order.
    enum Item { kOr, kLoop6, kLoop8, kLoop10, kItems };
    using Shown = std::array<bool, kItems>;
    using Bytes = std::array<std::uint8_t, kLaneBytes>;
    using Lanes = std::array<std::array<int, kColumns>, kLanes>;

    // Cell picture indexes; the connector indexes are 0 to 5.
    enum CellPicture { kPicIn = 0, kPicOl = 11, kPicOr = 12, kPicDash = 13, kPicBlank = 14, kCellPictures };
    enum Family { kPlain, kSelected, kCarryOverPlain, kCarryOverSelected };

    // The reload sequence: selects lane 0, column 1, loads, displays and enables.
    void Reload(std::span<const std::uint8_t, kLaneBytes> lanes, Shown shown);
    // Builds the work copy and ends with the write-back.
    void LoadPresetOrder(std::span<const std::uint8_t, kLaneBytes> lanes, Shown shown);

    // What the record should hold after the last load or move; nothing when writing back would
    // lose an item, and the record then keeps its bytes.
    const std::optional<Bytes>& Stored() const { return stored_; }

    // A press on a shown cell. True when it selected the cell; a press on anything but a loop
    // changes nothing.
    bool OrderMouseClick(int lane, int column);
    // A routing button. True when the routing changed, so that Stored() should go into the record.
    bool Press(Button button);

    void DisplayLoopOrder();
    void CheckMoveBtn();
    void OrderArrange();
    std::optional<Bytes> OrderRecover() const;

    // Sets SearchRow and SearchClm to the first cell holding v, or v with the mark when v has
    // none; to lane 0, column 0 when nothing matches, which the result tells apart.
    bool OrderSearch(int v);
    // The last column before the lower lane begins; -1 when it begins in column 0.
    int SearchSplit();
    void PushLeft(int column);
    void PushRight(int column);

    // Which picture family the display gives a shown cell; its index is ArrayLoop.
    Family PictureFamily(int lane, int column) const;

    Lanes PresetOrderBf2{};
    int LoopRow = 0;
    int LoopClm = 0;
    int OrderEnd = 0;
    int SearchRow = 0;
    int SearchClm = 0;
    std::array<int, kButtons> EnBtnOrder{};
    std::array<std::array<int, kShownColumns>, kLanes> ArrayLoop{};
    std::array<std::array<int, kGaps>, kLanes> ArrayLine{};

private:
    bool Move(Button button);
    bool Insert(int column);
    int& Selected() { return PresetOrderBf2[LoopRow == 0 ? 0 : 1][LoopClm]; }

    Shown shown_{true, true, true, true};
    Shown hidden_{};  // what the last load took out
    std::optional<Bytes> stored_;
};
