#include "toolkit/InputGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <set>

#include "toolkit/Timer.h"

namespace ui {
namespace {

// Installed once, on the first guard; it then only watches for the releases it still owes.
class InputFilter final : public QObject {
public:
    static InputFilter& Instance() {
        static auto* const filter = [] {
            auto* const created = new InputFilter;
            qApp->installEventFilter(created);
            return created;
        }();
        return *filter;
    }

    int depth = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
            case QEvent::Shortcut: return depth > 0;
            case QEvent::ShortcutOverride:
                // Accepted, the key is no shortcut; its press is then dropped below.
                if (depth == 0) return false;
                e->accept();
                return true;
            default: break;
        }
        if (!watched->isWidgetType() && !watched->isWindowType()) return false;

        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick:
                if (depth == 0) return false;
                droppedButtons_ |= static_cast<QMouseEvent*>(e)->button();
                return true;
            case QEvent::MouseButtonRelease: {
                const Qt::MouseButton button = static_cast<QMouseEvent*>(e)->button();
                if (!(droppedButtons_ & button)) return false;
                droppedButtons_ &= ~button;
                return true;
            }
            case QEvent::KeyPress:
                if (depth == 0) return false;
                droppedKeys_.insert(static_cast<QKeyEvent*>(e)->key());
                return true;
            case QEvent::KeyRelease: return droppedKeys_.erase(static_cast<QKeyEvent*>(e)->key()) > 0;
            case QEvent::Wheel:
            case QEvent::ContextMenu:
            case QEvent::DragEnter:
            case QEvent::DragMove:
            case QEvent::Drop:
            case QEvent::InputMethod:
            case QEvent::TouchBegin:
            case QEvent::TouchUpdate:
            case QEvent::TouchEnd:
            case QEvent::TabletPress:
            case QEvent::TabletMove:
            case QEvent::TabletRelease: return depth > 0;
            default: return false;
        }
    }

private:
    Qt::MouseButtons droppedButtons_;
    std::set<int> droppedKeys_;
};

}  // namespace

InputGuard::InputGuard() {
    ++InputFilter::Instance().depth;
}

InputGuard::~InputGuard() {
    // Qt may take a second pass to turn what the window system queued meanwhile into input events.
    if (InputFilter::Instance().depth == 1) {
        for (int pass = 0; pass < 2; ++pass) QCoreApplication::processEvents();
    }
    --InputFilter::Instance().depth;
}

InputGuard::Lift::Lift() : depth_(std::exchange(InputFilter::Instance().depth, 0)) {}

InputGuard::Lift::~Lift() {
    InputFilter::Instance().depth = depth_;
}

void KeepAliveInExchange() {
    const InputGuard guard;
    ProcessEvents();
}

void KeepAliveInLongRun() {
    ProcessEvents();
}

void WaitWithoutInput(const std::function<bool()>& done) {
    const InputGuard guard;
    ProcessEventsUntil(done);
}

}  // namespace ui
