/*
 * Creates the multi-line box for the document's body tag on the surface and rewrites its text on
 * each refresh of the document; the constructor sets no text.
 */
#include "tagpanel.h"

#include "document/pagedocument.h"
#include "platform/textbox.h"

TagPanel::TagPanel(PageDocument &document, QWidget *surface)
    : QObject(surface), m_document(document), m_bodyTag(new MultiLineTextBox(surface))
{
    m_bodyTag->setObjectName(QStringLiteral("TxtBodyTag"));
    m_bodyTag->setAccessibleName(tr("Body tag"));
    m_bodyTag->setToolTip(tr("The page's body tag, to paste into the page (Ctrl+B copies it)"));
    connect(&m_document, &PageDocument::refreshed, this, [this] { m_bodyTag->setText(m_document.bodyTag()); });
}
