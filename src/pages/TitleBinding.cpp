#include "pages/TitleBinding.h"

TitleBinding::TitleBinding(ui::TextField* field, Where where, Stored stored)
    : field_(field), where_(std::move(where)), stored_(std::move(stored)), shown_(field->text()) {
    field_->setMaxLength(kTitleSize);
    field_->KeyUp.Connect(this, &TitleBinding::Store);
}

void TitleBinding::SetText(const QString& text) {
    field_->setText(text);
    shown_ = field_->text();
}

// Shift or an arrow key changes nothing, and must not drop a stored title's leading blanks.
void TitleBinding::Store() {
    if (field_->text() == shown_) return;
    shown_ = field_->text();
    const TitleField title = where_();
    EncodeTitle(shown_, title);
    stored_(DecodeTitle(title));
}
