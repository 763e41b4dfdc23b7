/*
 * Checks that the text drawn by the visible controls of the main window and the copy dialog stays
 * legible and no wider than its room. A collector asks each control for its texts, measures them
 * with the font they are drawn in, and returns one line of description per failure, so an empty
 * list means success. The fixture shows the window first, because hidden controls are skipped. The
 * tests also fill the image's titles with the widest character and have the window take them over
 * before measuring.
 */
#include <QAbstractButton>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

#include "dialogs/WindowCopy.h"
#include "model/Titles.h"
#include "support/EditorTest.h"

namespace {

using namespace Module1;

// Shrunk below this a text is too small to read, and its control is too small for it.
constexpr double kSmallestShare = 0.75;

// What a control of the toolkit says it draws; of Qt's own controls, their text in their font.
std::vector<ui::DrawnText> DrawnTextsOf(const QWidget* widget) {
    // The first match returns, so the Qt casts further down are reached just by widgets that are
    // none of these five.
    if (const auto* label = dynamic_cast<const ui::Label*>(widget)) return label->DrawnTexts();
    if (const auto* button = dynamic_cast<const ui::PushButton*>(widget)) return button->DrawnTexts();
    if (const auto* field = dynamic_cast<const ui::TextField*>(widget)) return field->DrawnTexts();
    if (const auto* popup = dynamic_cast<const ui::PopupMenu*>(widget)) return popup->DrawnTexts();
    if (const auto* list = dynamic_cast<const ui::ListBox*>(widget)) return list->DrawnTexts();
    // The toolkit's own parts.
    if (dynamic_cast<const ui::PopupMenu*>(widget->parentWidget()) ||
        dynamic_cast<const ui::ListBox*>(widget->parentWidget()) ||
        (widget->parentWidget() && dynamic_cast<const ui::ListBox*>(widget->parentWidget()->parentWidget())))
        return {};
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(widget)) text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) text = button->text();
    if (const auto* field = qobject_cast<const QLineEdit*>(widget)) text = field->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) text = combo->currentText();
    if (text.isEmpty()) return {};
    // The drawn font is also given as the layout font, so a Qt control never counts as shrunk: at
    // 16 px the bound is 12 px, and just the width can fail.
    return {{text, widget->font(), widget->font(), widget->contentsRect()}};
}

// Each text of a shown control that does not fit, with where it is.
std::vector<std::string> Misfits(const QWidget& window) {
    std::vector<std::string> misfits;
    for (const QWidget* const widget : window.findChildren<QWidget*>()) {
        // Controls on a page that is not selected are not visible, which is why the pages have to
        // be shown one after another.
        if (!widget->isVisible()) continue;
        for (const ui::DrawnText& drawn : DrawnTextsOf(widget)) {
            const int width = QFontMetrics(drawn.font).horizontalAdvance(drawn.text);
            // Text laid out at 16 px may be drawn at 12 px but not at 11 px. A text shrunk further
            // is reported even when its width fits.
            const bool legible = drawn.font.pixelSize() >= kSmallestShare * drawn.layoutFont.pixelSize();
            if (width <= drawn.room.width() && legible) continue;
            QString place = widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName();
            // Builds a path from the outermost named parent down to the control; parents without a
            // name are left out.
            for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
                if (!parent->objectName().isEmpty()) place = parent->objectName() + '/' + place;
            }
            misfits.push_back(QString("%1 at %2,%3: \"%4\" is %5 px at %6 px %8 in %7 px")
                                  .arg(place)
                                  .arg(widget->mapTo(&window, QPoint()).x())
                                  .arg(widget->mapTo(&window, QPoint()).y())
                                  .arg(drawn.text)
                                  .arg(width)
                                  .arg(drawn.font.pixelSize())
                                  .arg(drawn.room.width())
                                  .arg(drawn.font.family())
                                  .toStdString());
        }
    }
    return misfits;
}

// Every title of the image at its full length in the widest character that a title stores.
void WidestTitles() {
    const QFontMetrics metrics(ui::SystemFont());
    // The comparison is strict, so the first of several equally wide characters is kept.
    QChar widest = ' ';
    for (char16_t code = 33; code <= 122; ++code) {
        if (metrics.horizontalAdvance(QChar(code)) > metrics.horizontalAdvance(widest)) widest = QChar(code);
    }
    for (int area = 0; area <= static_cast<int>(DeviceArea::Service); ++area) {
        // The index has no bound of its own: std::out_of_range marks the end of an area, and the
        // next area starts again at 0.
        for (std::int64_t index = 0;; ++index) {
            try {
                EncodeTitle(QString(kTitleSize, widest), TitleOf(static_cast<DeviceArea>(area), index));
            } catch (const std::out_of_range&) {
                break;
            }
        }
    }
}

class TextFit : public EditorTest {
protected:
    TextFit() { ShowWorkingWindow(); }

    // Each page shown in turn, as the user sees it.
    std::vector<std::string> MisfitsOnEveryPage() {
        std::vector<std::string> misfits;
        for (int page = Main::kTransferPage; page <= Main::kOpeningPage; ++page) {
            main.Pnl_Main->SelectPage(page);
            // Lets the events queued by the page change run, so that the controls are measured in
            // their new state.
            QCoreApplication::processEvents();
            for (const std::string& misfit : Misfits(main)) {
                // A control that stays visible across pages gives the same description each time
                // and is kept once.
                if (std::ranges::find(misfits, misfit) == misfits.end()) misfits.push_back(misfit);
            }
        }
        return misfits;
    }
};

TEST_F(TextFit, EveryTextOfTheMainWindowFitsItsRoom) {
    EXPECT_THAT(MisfitsOnEveryPage(), testing::IsEmpty()) << "with the factory content";
    WidestTitles();
    // The titles were changed in the image behind the window's back, so it has to load them before
    // the second pass.
    main.DisplayLoad();
    EXPECT_THAT(MisfitsOnEveryPage(), testing::IsEmpty()) << "with every title at its widest";
}

TEST_F(TextFit, EveryTextOfTheCopyDialogFitsItsRoom) {
    WidestTitles();
    main.ReadTtl();
    for (const CopyKind kind : {kCopyPreset, kCopySong, kCopySetlist, kCopySwitch}) {
        SCOPED_TRACE(kind);
        // Set before the dialog is constructed, since the kind is not passed to it.
        CopyWhat = kind;
        std::vector<std::string> misfits;
        // Registered before exec(), which blocks until the dialog closes. The callback measures
        // the open dialog and then closes it, which lets exec() return.
        user::OnNextDialog([&](QWidget* dialog) {
            misfits = Misfits(*dialog);
            dialog->close();
        });
        WindowCopy(&main).exec();
        EXPECT_THAT(misfits, testing::IsEmpty());
    }
}

}  // namespace
