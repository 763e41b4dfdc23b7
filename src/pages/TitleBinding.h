#pragma once

#include <QString>
#include <functional>

#include "model/Titles.h"
#include "toolkit/Controls.h"

// A title field bound to a title of the image (at most 16 characters).
// - Each edit by the user that leaves the field's text other than it was is stored at once, with
//   EncodeTitle, into the bytes that `where` names at that moment; `stored` then gets the title as
//   stored (DecodeTitle), for the list cell and the title tables. A store never rewrites the field,
//   so a character stored as '*' keeps showing as typed.
// - Text that the page shows goes through SetText and stores nothing.
// Takes the field's KeyUp.
class TitleBinding {
public:
    using Where = std::function<TitleField()>;
    using Stored = std::function<void(const QString& title)>;

    TitleBinding(ui::TextField* field, Where where, Stored stored);

    void SetText(const QString& text);

private:
    void Store();

    ui::TextField* field_;
    Where where_;
    Stored stored_;
    QString shown_;
};
