#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

// A secondary window owned by the window that opens it, from its first use to its close box: the
// first use creates it hidden through the factory (its constructor does what the window does on
// loading); hiding keeps it and its state; the close box destroys it (WA_DeleteOnClose) and the
// next use creates it anew. The owner's end takes the window with it, without its close handling.
template <class Window> class WindowSlot
{
public:
    using Factory = std::function<Window *()>;

    explicit WindowSlot(Factory factory) : m_factory(std::move(factory)) {}
    ~WindowSlot() { destroy(); }
    WindowSlot(const WindowSlot &) = delete;
    WindowSlot &operator=(const WindowSlot &) = delete;

    Window &operator*() { return get(); }
    Window *operator->() { return &get(); }
    bool isLoaded() const { return !m_window.isNull(); }
    Window &get()
    {
        if (!m_window) {
            m_window = m_factory();
            m_window->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *m_window;
    }
    void destroy() { delete m_window.get(); }

private:
    Factory m_factory;
    QPointer<Window> m_window;
};
