/*
 * Brings up the songs page for its tests and gives them ways to build an expected image and
 * compare it with the current one. A test typically takes ImageSnapshot(), patches the copy
 * through Put or PutTitle at an offset from At, acts on the page and passes the copy to
 * Differences. At and Differences both walk kAreas in order, so they rely on the snapshot being
 * laid out the same way.
 */
#pragma once

#include <string>
#include <vector>

#include "model/Records.h"
#include "model/Titles.h"
#include "support/EditorTest.h"
#include "support/WireSteps.h"

// The songs and setlists page of the real window, shown, with the unit connected.
class SongsPage : public EditorTest {
protected:
    SongsPage() {
        ShowWorkingWindow();
        user::Click(main.Btn_MainSs);
        Poll();
        // Start-up traffic is dropped, so a test sees only what it causes itself.
        unit.ClearLog();
    }

    void Disconnect() {
        unit.attached = false;
        // The poll comes after the flag so that the editor can notice the loss before the test
        // goes on.
        Poll();
        unit.ClearLog();
    }

    // Offsets of a record's bytes in ImageSnapshot().
    static std::size_t At(DeviceArea area, std::int64_t record, int byte = 0) {
        // Sums the sizes of the areas ahead of the wanted one, then adds whole records and the
        // byte.
        std::size_t offset = 0;
        for (const AreaLayout& layout : kAreas) {
            if (layout.area == area) break;
            offset += static_cast<std::size_t>(layout.records) * layout.recordSize;
        }
        return offset + static_cast<std::size_t>(record) * LayoutOf(area).recordSize + byte;
    }

    // Overwrites in place and never grows the image, so at plus the size of bytes must stay within
    // it.
    static void Put(ByteVector& image, std::size_t at, const ByteVector& bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    }

    static void PutTitle(ByteVector& image, DeviceArea area, std::int64_t record, const std::string& title) {
        // Padding first and cutting second gives exactly kTitleSize characters for short and long
        // titles alike.
        const std::string padded = (title + std::string(kTitleSize, ' ')).substr(0, kTitleSize);
        // The title fills the last kTitleSize bytes of a record.
        Put(image, At(area, record, LayoutOf(area).recordSize - kTitleSize), ByteVector(padded.begin(), padded.end()));
    }

    // Where the image differs from `expected`, as area, record and byte.
    static std::vector<std::string> Differences(const ByteVector& expected) {
        const ByteVector image = ImageSnapshot();
        std::vector<std::string> places;
        std::size_t offset = 0;
        for (const AreaLayout& layout : kAreas) {
            for (int record = 0; record < layout.records; ++record) {
                for (int byte = 0; byte < layout.recordSize; ++byte, ++offset) {
                    if (image[offset] == expected[offset]) continue;
                    places.push_back("area " + std::to_string(int(layout.area)) + " record " +
                                     std::to_string(record) + " byte " + std::to_string(byte) + ": " +
                                     std::to_string(image[offset]) + " for " + std::to_string(expected[offset]));
                    // Ten places are enough to read in a failure message.
                    if (places.size() == 10) return places;
                }
            }
        }
        return places;
    }

    static std::vector<QString> Column(const ui::ListBox* list, int column) {
        std::vector<QString> texts;
        for (int row = 0; row < list->RowCount(); ++row) texts.push_back(list->CellText(row, column));
        return texts;
    }

    std::vector<std::int64_t> CurrentRows() const {
        return {page.RowSng, page.RowPstInSng, page.RowSet, page.RowSngInSet};
    }

    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        for (const ui::ListBox* const list : Lists()) rows.push_back(list->SelectedRow());
        return rows;
    }

    // This order is the order of the values in SelectedRows(), which the tests spell out.
    std::vector<ui::ListBox*> Lists() const {
        return {page.Lbx_SsSng, page.Lbx_SsPstInSng, page.Lbx_SsAvPst,
                page.Lbx_SsSet, page.Lbx_SsSngInSet, page.Lbx_SsAvSng};
    }

    // Bound before the constructor body runs, so main.Ctn_Ss1 must exist by then.
    Ctn_Ss& page = *main.Ctn_Ss1;
};
