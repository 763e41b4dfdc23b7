/*
 * Gives the sources that include it one shared set of pointer lists, as inline variables exist
 * once in the program. The lists start empty, so an index is valid only after they are filled, and
 * a pointer only while its control or picture exists.
 */
#pragma once

#include <vector>

// Names are enough here, since only pointers are stored. A source that uses the objects must
// include their headers.
class QPixmap;

namespace ui {
class Canvas;
class Label;
class Oval;
class PopupMenu;
class PushButton;
class RoundRectangle;
class TextField;
}  // namespace ui

// Repeated controls and pictures by index. Main::Event_Open fills the arrays; they own nothing.
namespace Module1 {

inline std::vector<ui::RoundRectangle*> SelBtn_Mn;
inline std::vector<ui::PushButton*> SelBtn_Tr;
inline std::vector<ui::Oval*> SelWheel;

inline std::vector<ui::PopupMenu*> SelDcb_PstAll, SelDcb_PstMidi;
inline std::vector<ui::Label*> SelLbl_PstMidi, SelLbl_PstSw;
inline std::vector<ui::Oval*> SelOvl_PstSw;
inline std::vector<ui::PushButton*> SelBtn_PstOrder;
inline std::vector<ui::Canvas*> SelCv_LpHi, SelCv_LpLo, SelCv_SgHi, SelCv_SgLo;
// The pictures are const: they can be drawn through these lists but not altered.
inline std::vector<const QPixmap*> SelPic_LpN, SelPic_LpC, SelPic_LpSN, SelPic_LpSC, SelPic_SgN;

inline std::vector<ui::Oval*> SelOvl_SwSw;
inline std::vector<ui::TextField*> SelTxf_SwSw;
inline std::vector<ui::Label*> SelLbl_SwProp, SelLbl_SwAud, SelLbl_SwMidi;
inline std::vector<ui::PopupMenu*> SelDcb_SwProp, SelDcb_SwAud, SelDcb_SwMidi;

inline std::vector<ui::Label*> SelLbl_GlbAll, SelLbl_GlbMidi;
inline std::vector<ui::PopupMenu*> SelDcb_GlbAll, SelDcb_GlbMidi;

inline std::vector<ui::PopupMenu*> SelDcb_SltDev, SelDcb_SltXpdl;

}  // namespace Module1
