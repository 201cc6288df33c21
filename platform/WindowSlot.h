#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace platform {

// Holds one window that is loaded on its first show: showing it constructs it when it is not
// loaded (the constructor is its Load), then shows, raises and activates the one instance. The
// window's own buttons only hide it; the frame's close box destroys it, so the next show loads
// it afresh.
template <class W> class WindowSlot {
public:
    using Factory = std::function<W *()>;

    explicit WindowSlot(Factory factory) : m_factory(std::move(factory)) {}
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;
    ~WindowSlot() { delete m_window.data(); }

    W *show()
    {
        if (!m_window) {
            m_window = m_factory();
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
        return m_window;
    }

    // Unloads the window as its close box would, at once.
    void unload() { delete m_window.data(); }

    W *window() const { return m_window; }
    bool isLoaded() const { return !m_window.isNull(); }

private:
    Factory m_factory;
    QPointer<W> m_window;
};

} // namespace platform
