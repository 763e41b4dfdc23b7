#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>

#include "model/Routing.h"

// Two lanes written from column 0, upper lane first: "IN 1 2+ - OL / . . . OR". A loop by its
// number, + for the carry-over mark, - a dash, . a blank, #n the raw code n. Unwritten cells are
// blank.
namespace notation {

inline Routing::Lanes Lanes(const std::string& text) {
    Routing::Lanes lanes;
    for (auto& cells : lanes) cells.fill(31);
    std::istringstream in(text);
    int lane = 0;
    int column = 0;
    for (std::string token; in >> token;) {
        if (token == "/") {
            if (++lane == Routing::kLanes) throw std::invalid_argument("three lanes: " + text);
            column = 0;
            continue;
        }
        if (column == Routing::kColumns) throw std::invalid_argument("too long: " + text);
        int code = 0;
        int mark = 0;
        if (token.size() > 1 && token.back() == '+') {
            mark = 16;
            token.pop_back();
        }
        if (token == "IN")
            code = 0;
        else if (token == "OL")
            code = 11;
        else if (token == "OR")
            code = 12;
        else if (token == "-")
            code = 30;
        else if (token == ".")
            code = 31;
        else if (token[0] == '#')
            code = std::stoi(token.substr(1));
        else
            code = std::stoi(token);
        lanes[lane][column++] = code + mark;
    }
    return lanes;
}

inline std::string Cell(int code) {
    switch (code) {
        case 0: return "IN";
        case 11: return "OL";
        case 12: return "OR";
        case 30: return "-";
        case 31: return ".";
        default: break;
    }
    if (code >= 1 && code <= 10) return std::to_string(code);
    if (code >= 17 && code <= 26) return std::to_string(code - 16) + "+";
    return "#" + std::to_string(code);
}

// Both lanes up to the last column that is not blank in either.
inline std::string Text(const Routing::Lanes& lanes) {
    int width = 0;
    for (const auto& cells : lanes)
        for (int column = 0; column < Routing::kColumns; ++column)
            if (cells[column] != 31) width = std::max(width, column + 1);
    std::string text;
    for (int lane = 0; lane < Routing::kLanes; ++lane) {
        if (lane > 0) text += " /";
        for (int column = 0; column < width; ++column)
            text += (column || lane ? " " : "") + Cell(lanes[lane][column]);
    }
    return text;
}

// The same text as Text(Lanes(text)) would give, to compare with what the code made.
inline std::string Canonical(const std::string& text) {
    return Text(Lanes(text));
}

inline Routing::Bytes Bytes(const Routing::Lanes& lanes) {
    Routing::Bytes bytes{};
    for (int lane = 0; lane < Routing::kLanes; ++lane)
        for (int column = 0; column < 16; ++column)
            bytes[lane * 16 + column] = static_cast<std::uint8_t>(lanes[lane][column]);
    return bytes;
}

inline Routing::Bytes Bytes(const std::string& text) {
    return Bytes(Lanes(text));
}

inline Routing::Lanes FromBytes(const Routing::Bytes& bytes) {
    Routing::Lanes lanes;
    for (auto& cells : lanes) cells.fill(31);
    for (int lane = 0; lane < Routing::kLanes; ++lane)
        for (int column = 0; column < 16; ++column) lanes[lane][column] = bytes[lane * 16 + column];
    return lanes;
}

inline std::string Text(const Routing::Bytes& bytes) {
    return Text(FromBytes(bytes));
}

// How many times each item stands in the lanes, an item and the item with the mark as one.
inline std::array<int, 16> ItemCounts(std::span<const std::uint8_t> lanes) {
    std::array<int, 16> count{};
    for (const int code : lanes)
        if (code < 30) ++count[code % 16];
    return count;
}

}  // namespace notation
