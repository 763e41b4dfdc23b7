#include "toolkit/Pictures.h"

#include <QCoreApplication>
#include <map>

// Without this the linker drops a static library's resources. The macro needs the global namespace.
static void LinkPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace ui {

const QPixmap& Picture(const QString& name) {
    static std::map<QString, QPixmap> loaded;
    if (loaded.empty()) {
        LinkPictures();
        qAddPostRoutine([] { loaded.clear(); });  // a pixmap must not outlive the application
    }
    return loaded.try_emplace(name, ":/pictures/" + name + ".png").first->second;
}

}  // namespace ui
