/*
 * Edits the loop order of a preset in a two-lane work copy, PresetOrderBf2, and keeps the bytes to
 * write back in stored_. Reload fills the lanes, takes hidden items out and sets up pictures and
 * buttons; Press then applies one button through Move. Both rely on OrderRecover to put the hidden
 * items back for storing, and on OrderArrange to tidy the dashes after items change place.
 * OrderSearch leaves its find in SearchRow and SearchClm, so callers must read them before the
 * next search.
 */
#include "model/Routing.h"

#include <algorithm>
#include <utility>

#include "model/Records.h"

namespace {

using namespace RoutingCell;

constexpr int kLast = Routing::kColumns - 1;
constexpr int kStoredColumns = PresetRecord::kLaneSize;

// Below 30 every code is an item, 30 a dash, 31 and above blank.
bool IsBlank(int code) {
    return code >= kBlank;
}
bool IsOutLeft(int code) {
    return code == kOutLeft || code == kOutLeft + kCarryOver;
}
bool IsMarked(int code) {
    return code >= kCarryOver && code <= kOutLeft + kCarryOver;
}

// A marked item shares the picture of the plain one, so 21 gives 5; PictureFamily tells them
// apart.
int CellIndex(int code) {
    if (code <= Routing::kPicBlank) return code;
    if (code > kCarryOver && code <= kOutLeft + kCarryOver) return code - kCarryOver;
    if (code == kDash) return Routing::kPicDash;
    return Routing::kPicBlank;
}

// A hidden loop goes back after its partner.
struct HiddenLoop {
    Routing::Item item;
    int loop, partner;
};
constexpr HiddenLoop kHiddenLoops[] = {
    {Routing::kLoop6, 6, 5},
    {Routing::kLoop8, 8, 7},
    {Routing::kLoop10, 10, 9},
};

}  // namespace

void Routing::Reload(std::span<const std::uint8_t, kLaneBytes> lanes, Shown shown) {
    LoopRow = 0;
    LoopClm = 1;
    LoadPresetOrder(lanes, shown);
    DisplayLoopOrder();
    CheckMoveBtn();
}

void Routing::LoadPresetOrder(std::span<const std::uint8_t, kLaneBytes> lanes, Shown shown) {
    shown_ = shown;
    hidden_ = {};
    for (int lane = 0; lane < kLanes; ++lane) {
        auto& cells = PresetOrderBf2[lane];
        std::ranges::fill(cells, kBlank);
        std::copy_n(lanes.begin() + lane * kStoredColumns, kStoredColumns, cells.begin());
    }

    // Only an OR under OL comes out, since that is where the write-back puts it.
    if (!shown_[kOr] && OrderSearch(kOutLeft) && SearchRow == 0) {
        const int end = SearchClm;
        if (OrderSearch(kOutRight) && SearchRow == 1 && SearchClm == end) {
            PresetOrderBf2[1][end] = kBlank;
            hidden_[kOr] = true;
        }
    }
    for (const auto& hidden : kHiddenLoops) {
        // The loop is searched last so that SearchRow and SearchClm point at it and not at its
        // partner. Without a partner it stays visible, since OrderRecover would have no place to
        // return it to.
        if (shown_[hidden.item] || !OrderSearch(hidden.partner) || !OrderSearch(hidden.loop)) continue;
        PresetOrderBf2[SearchRow][SearchClm] = kDash;
        hidden_[hidden.item] = true;
        OrderArrange();
    }
    stored_ = OrderRecover();
}

// Works on a copy, so the shown lanes stay as they are. OR goes back first and then travels with
// OL, as Insert shifts both lanes. The result is nullopt when a hidden loop finds no free column
// or an item or dash lies past the 16 stored columns.
std::optional<Routing::Bytes> Routing::OrderRecover() const {
    Routing full = *this;
    auto& w = full.PresetOrderBf2;
    if (hidden_[kOr] && full.OrderSearch(kOutLeft) && full.SearchRow == 0) w[1][full.SearchClm] = kOutRight;
    for (const auto& hidden : kHiddenLoops) {
        if (!hidden_[hidden.item] || !full.OrderSearch(hidden.partner)) continue;
        const int row = full.SearchRow;
        const int column = full.SearchClm + 1;
        if (!full.Insert(column)) return std::nullopt;
        if (row == 0) {
            w[0][column] = hidden.loop;
            w[1][column] = IsBlank(w[1][column - 1]) ? kBlank : kDash;
        } else {
            w[0][column] = kDash;
            w[1][column] = hidden.loop;
        }
    }
    full.OrderArrange();

    Bytes bytes{};
    for (int lane = 0; lane < kLanes; ++lane) {
        if (!std::ranges::all_of(w[lane].begin() + kStoredColumns, w[lane].end(), IsBlank))
            return std::nullopt;
        for (int column = 0; column < kStoredColumns; ++column)
            bytes[lane * kStoredColumns + column] = static_cast<std::uint8_t>(w[lane][column]);
    }
    return bytes;
}

// Scans the upper lane first. A plain code also finds its marked form, so 5 matches 21, but 21
// matches only itself. A miss sets both results to 0, which callers that ignore the return value
// read as column 0.
bool Routing::OrderSearch(int v) {
    for (int lane = 0; lane < kLanes; ++lane) {
        for (int column = 0; column < kColumns; ++column) {
            const int code = PresetOrderBf2[lane][column];
            if (code == v || (v < kCarryOver && code == v + kCarryOver)) {
                SearchRow = lane;
                SearchClm = column;
                return true;
            }
        }
    }
    SearchRow = SearchClm = 0;
    return false;
}

// Gives the last column before the lower lane starts: a first lower cell in column 4 gives 3, in
// column 0 gives -1, and a lower lane blank up to OL gives OL's own column. SearchClm is left at
// OL, and OrderArrange depends on that.
int Routing::SearchSplit() {
    OrderSearch(kOutLeft);
    const int end = SearchClm;
    for (int column = 0; column <= end; ++column)
        if (!IsBlank(PresetOrderBf2[1][column])) return column - 1;
    return end;
}

void Routing::PushLeft(int column) {
    for (auto& cells : PresetOrderBf2) {
        std::shift_left(cells.begin() + column, cells.end(), 1);
        cells[kLast] = kBlank;
    }
}

void Routing::PushRight(int column) {
    for (auto& cells : PresetOrderBf2) {
        std::shift_right(cells.begin() + column, cells.end(), 1);
        cells[column] = kBlank;
    }
}

// PushRight, unless that would drop an item or a dash out of the last column.
bool Routing::Insert(int column) {
    if (column < 0 || column > kLast) return false;
    if (!IsBlank(PresetOrderBf2[0][kLast]) || !IsBlank(PresetOrderBf2[1][kLast])) return false;
    PushRight(column);
    return true;
}

// Brings the lanes into a normal form. Step 4 needs step 3 before it, which lines the dashes up:
// upper 3 dash 4 over lower dash 5 dash becomes 3 4 dash over 5 dash dash, and the last column
// goes. The split is worked out again after each removal, because the columns have moved.
void Routing::OrderArrange() {
    auto& w = PresetOrderBf2;
    auto& upper = w[0];
    // Column 0 stays whatever the lower lane holds there.
    const auto split = [this] { return std::max(SearchSplit(), 0); };

    // 1. Dashes of the single-lane stretch go right, up to OL.
    const int single = split();
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (int i = 1; i < single; ++i) {
            if (upper[i] == kDash && upper[i + 1] != kDash && !IsOutLeft(upper[i + 1])) {
                std::swap(upper[i], upper[i + 1]);
                swapped = true;
                break;
            }
        }
    }

    // 2. Then their columns go.
    for (bool removed = true; removed;) {
        removed = false;
        const int s = split();
        for (int i = 1; i <= s; ++i) {
            if (upper[i] == kDash) {
                PushLeft(i);
                removed = true;
                break;
            }
        }
    }

    // 3. Each lane of the two-lane stretch keeps its dashes at its right end.
    const int s = split();
    const int e = SearchClm;
    if (s + 2 < e) {
        for (auto& cells : w) {
            for (bool swapped = true; swapped;) {
                swapped = false;
                for (int i = s + 1; i <= e - 2; ++i) {
                    // Testing the right neighbour ends the loop: two adjacent dashes would
                    // otherwise be swapped for ever.
                    if (cells[i] == kDash && cells[i + 1] != kDash) {
                        std::swap(cells[i], cells[i + 1]);
                        swapped = true;
                        break;
                    }
                }
            }
        }
    }

    // 4. Columns dashed in both lanes go.
    for (bool removed = true; removed;) {
        removed = false;
        const int from = split() + 1;
        const int end = SearchClm;
        for (int i = from; i < end; ++i) {
            if (w[0][i] == kDash && w[1][i] == kDash) {
                PushLeft(i);
                removed = true;
                break;
            }
        }
    }
}

// Starts from blank, so cells past OL show nothing. Gap g lies between columns g and g + 1; its
// lower line is 2 where the lower lane starts, 0 where it runs on, and stays 5 where there is
// none.
void Routing::DisplayLoopOrder() {
    for (auto& cells : ArrayLoop) std::ranges::fill(cells, kPicBlank);
    for (auto& gaps : ArrayLine) std::ranges::fill(gaps, 5);
    OrderSearch(kOutLeft);
    OrderEnd = SearchClm;

    for (int column = 0; column <= std::min(OrderEnd, kShownColumns - 1); ++column)
        for (int lane = 0; lane < kLanes; ++lane)
            ArrayLoop[lane][column] = CellIndex(PresetOrderBf2[lane][column]);

    for (int gap = 0; gap <= std::min(OrderEnd - 1, kGaps - 1); ++gap) {
        const bool splitStart = ArrayLoop[1][gap] == kPicBlank && ArrayLoop[1][gap + 1] <= kPicDash;
        ArrayLine[0][gap] = splitStart ? 1 : 0;
        if (splitStart)
            ArrayLine[1][gap] = 2;
        else if (ArrayLoop[1][gap] < kPicBlank)
            ArrayLine[1][gap] = 0;
    }
}

Routing::Family Routing::PictureFamily(int lane, int column) const {
    const bool selected = lane == (LoopRow == 0 ? 0 : 1) && column == LoopClm;
    if (IsMarked(PresetOrderBf2[lane][column])) return selected ? kCarryOverSelected : kCarryOverPlain;
    return selected ? kSelected : kPlain;
}

// Judges the click by the pictures of the last DisplayLoopOrder, so that must have run after any
// change to the lanes. A refused click keeps the old selection.
bool Routing::OrderMouseClick(int lane, int column) {
    if (lane < 0 || lane >= kLanes || column < 0 || column >= kShownColumns) return false;
    const int picture = ArrayLoop[lane][column];
    if (picture == kPicIn || picture >= kPicOl) return false;
    LoopRow = lane;
    LoopClm = column;
    CheckMoveBtn();
    return true;
}

// Turns every button on, switches off those that the selected cell and its neighbours rule out,
// and then tries the rest with Move on copies.
void Routing::CheckMoveBtn() {
    OrderSearch(kOutLeft);
    OrderEnd = SearchClm;
    const int e = OrderEnd;
    const int r = LoopRow == 0 ? 0 : 1;
    const int c = LoopClm;
    const auto& w = PresetOrderBf2;
    const int selected = w[r][c];
    const auto left = [&](int lane) { return c == 0 ? int{kBlank} : w[lane][c - 1]; };
    const auto right = [&](int lane) { return c >= e ? int{kBlank} : w[lane][c + 1]; };

    EnBtnOrder.fill(1);
    if (c <= 1 || c == e || left(r) >= kDash) EnBtnOrder[kLeft] = 0;
    if (c == 0 || c >= e - 1 || right(r) >= kDash) EnBtnOrder[kRight] = 0;
    if (c == 0 || c >= e || r == 0) EnBtnOrder[kUp] = 0;
    if (c == 0 || c >= e || r == 1 || IsBlank(w[1][c])) EnBtnOrder[kDown] = 0;
    if (r == 1 || c == 0 || c == e || !IsBlank(left(1))) EnBtnOrder[kSplit] = 0;
    if (selected == kIn || selected == kOutLeft || selected == kOutRight) EnBtnOrder[kCarry] = 0;

    // With two marks or more, only the first two can be pressed, to take their mark off.
    int marks = 0;
    std::array<int, 2> firstMarks{};
    for (const auto& cells : w) {
        for (int column = 1; column < e; ++column) {
            if (!IsMarked(cells[column]) && cells[column] != kOutRight + kCarryOver) continue;
            if (marks < 2) firstMarks[marks] = cells[column];
            ++marks;
        }
    }
    if (marks >= 2 && selected != firstMarks[0] && selected != firstMarks[1]) EnBtnOrder[kCarry] = 0;

    // Nor is a move offered that would be refused for want of room.
    for (int button = 0; button < kButtons; ++button) {
        Routing trial = *this;
        if (EnBtnOrder[button] && !trial.Move(static_cast<Button>(button))) EnBtnOrder[button] = 0;
    }
}

bool Routing::Press(Button button) {
    if (button < 0 || button >= kButtons || !EnBtnOrder[button]) return false;
    // The copy replaces the object only on success, so a refusal leaves lanes, selection and
    // stored_ untouched. EnBtnOrder gates the next press, hence the CheckMoveBtn at the end.
    Routing next = *this;
    if (!next.Move(button)) return false;
    *this = std::move(next);
    DisplayLoopOrder();
    CheckMoveBtn();
    return true;
}

// The change of one button and its normalisation, with the write-back left in stored_. False, with
// the work copy in any state, when the button's rules or the room refuse it.
bool Routing::Move(Button button) {
    auto& w = PresetOrderBf2;
    OrderSearch(kOutLeft);
    OrderEnd = SearchClm;
    const int e = OrderEnd;
    LoopRow = LoopRow == 0 ? 0 : 1;
    const int r = LoopRow;
    const int c = LoopClm;
    const int v = w[r][c];

    switch (button) {
        case kLeft:
            if (c <= 1 || c == e || w[r][c - 1] >= kDash) return false;
            if (r == 0 && IsBlank(w[1][c - 1]) && !IsBlank(w[1][c])) {
                // From the start of the two-lane stretch to the end of the single lane.
                if (!Insert(c)) return false;
                // The insert pushed the old column to c + 1, so the item takes the new column and
                // the selection keeps its number. Moving 3 left out of 3 over 4 leaves 3 alone,
                // followed by a dash over 4.
                w[0][c] = v;
                w[0][c + 1] = kDash;
            } else {
                std::swap(w[r][c - 1], w[r][c]);
                LoopClm = c - 1;
            }
            OrderArrange();
            break;
        case kRight:
            if (c == 0 || c >= e - 1 || w[r][c + 1] >= kDash) return false;
            if (r == 0 && IsBlank(w[1][c]) && !IsBlank(w[1][c + 1])) {
                // From the split column into the two-lane stretch.
                w[1][c] = kDash;
            } else {
                if (c + 1 >= kShownColumns) return false;
                std::swap(w[r][c], w[r][c + 1]);
                LoopClm = c + 1;
            }
            OrderArrange();
            break;
        case kUp:
        case kDown: {
            if (c == 0 || c >= e) return false;
            if (button == kUp ? r == 0 : (r == 1 || IsBlank(w[1][c]))) return false;
            // The new column takes the item in its other lane; dashes fill the cell opposite and
            // the item's old cell, now at c + 1. Moving 5 up from 3 4 over 5 6 gives 5 3 4 over 6
            // dash dash once arranged.
            if (!Insert(c)) return false;
            const int to = button == kUp ? 0 : 1;
            w[to][c] = v;
            w[1 - to][c] = kDash;
            w[1 - to][c + 1] = kDash;
            OrderArrange();
            // OrderArrange may have shifted the item, so it is looked up again; if it lies past
            // the shown columns, the selection stays where it was.
            if (OrderSearch(v) && SearchClm < kShownColumns) {
                LoopRow = SearchRow;
                LoopClm = SearchClm;
            }
            break;
        }
        case kSplit:
            if (r == 1 || c == 0 || c == e || !IsBlank(w[1][c - 1])) return false;
            if (IsBlank(w[1][c])) {
                // A dash does not count as blank, so the two-lane stretch now starts at the
                // selection.
                for (int k = c; k < e && IsBlank(w[1][k]); ++k) w[1][k] = kDash;
            } else {
                // The lower lane from the selection on goes before OL.
                for (int i = c; i < e; ++i) {
                    // Each insert pushes OL on by one while e keeps its first column. With 1 2
                    // over 3 4 and OL in column 3, 3 lands in column 3, 4 in column 4 and OL in
                    // column 5.
                    const int at = e + i - c;
                    if (!Insert(at)) return false;
                    w[0][at] = w[1][i];
                    w[1][i] = kBlank;
                }
            }
            OrderArrange();
            break;
        case kCarry:
            // Adding or removing 16 changes no position, so OrderArrange is not needed: 5 becomes
            // 21, and 21 becomes 5.
            if (v == kIn || v == kOutLeft || v == kOutRight) return false;
            // Only loops get the mark.
            if (v >= 1 && v <= kLoops)
                Selected() = v + kCarryOver;
            else if (v >= kCarryOver && v <= kOutLeft + kCarryOver)
                Selected() = v - kCarryOver;
            break;
        case kButtons: return false;
    }
    // A move can fit the shown lanes and still be refused here, because the hidden loops need
    // columns too.
    stored_ = OrderRecover();
    return stored_.has_value();
}
