#pragma once

#include <QPointer>
#include <QWidget>

// What every FormRef offers to the end of the program.
class FormRefBase
{
public:
    // Destroys every secondary window that exists, without its close handling, as the end of
    // the program does (the main window's destruction calls it).
    static void UnloadAll();

protected:
    FormRefBase();
    ~FormRefBase();
    virtual void destroy() = 0;

private:
    FormRefBase *m_next = nullptr;
    FormRefBase *m_previous = nullptr;
};

// A secondary window that exists from its first use to its close box: the first use creates it,
// hidden, and its constructor does what the window does on loading; hiding keeps it and its
// state; the close box destroys it (WA_DeleteOnClose) and the next use creates it anew.
template <class Form> class FormRef : public FormRefBase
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

    void destroy() override { delete m_form.data(); }

private:
    QPointer<Form> m_form;
};
