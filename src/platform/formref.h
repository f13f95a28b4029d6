#pragma once

#include <QPointer>
#include <QWidget>

// A secondary window that exists from its first use to its close box: the first use creates it,
// hidden, and its constructor does what the window does on loading; hiding keeps it and its
// state; the close box destroys it (WA_DeleteOnClose) and the next use creates it anew.
template <class Form>
class FormRef
{
public:
    Form &operator*() { return get(); }
    Form *operator->() { return &get(); }
    bool isLoaded() const { return !m_form.isNull(); }

    Form &get()
    {
        if (!m_form) {
            m_form = new Form();
            m_form->setAttribute(Qt::WA_DeleteOnClose);
        }
        return *m_form;
    }

    // Ends the window without its close handling, as the end of the program does.
    void destroy() { delete m_form.data(); }

private:
    QPointer<Form> m_form;
};
