/*
 * Links every FormRef into a doubly linked list, newest first, so that UnloadAll can reach each
 * one. The constructor puts the object at the head and the destructor unlinks it.
 */
#include "formref.h"

namespace {
FormRefBase *g_first = nullptr;
}

FormRefBase::FormRefBase() : m_next(g_first)
{
    if (g_first)
        g_first->m_previous = this;
    g_first = this;
}

FormRefBase::~FormRefBase()
{
    if (m_previous)
        m_previous->m_next = m_next;
    else
        g_first = m_next;
    if (m_next)
        m_next->m_previous = m_previous;
}

void FormRefBase::UnloadAll()
{
    // destroy deletes only the window and leaves the FormRef itself in the list, so the walk can
    // go on to m_next.
    for (FormRefBase *form = g_first; form; form = form->m_next)
        form->destroy();
}
