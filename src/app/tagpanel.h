#pragma once

#include <QObject>

class MultiLineTextBox;
class PageDocument;
class QWidget;

// The body tag of the page, shown for copying and kept current with every refresh.
class TagPanel : public QObject
{
    Q_OBJECT

public:
    TagPanel(PageDocument &document, QWidget *surface);

    MultiLineTextBox *bodyTagField() const { return m_bodyTag; }

private:
    PageDocument &m_document;
    MultiLineTextBox *m_bodyTag;
};
