#pragma once

#include "platform/twipsgeometry.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <cstdint>

class PageDocument;
class PreviewLabel;
class QCheckBox;
class QGroupBox;
class QPushButton;

// "Advanced Hover Color Settings": edits the document's hover style (bold, underlined, an
// optional background colour) on a sample drawn over the page's background colour. Every change
// takes effect on the document at once; OK only hides the window. The colour dialog's colour is
// the remembered background colour, which the window keeps while it is hidden and loses with its
// close box.
class HoverWindow : public QDialog
{
    Q_OBJECT

public:
    // owner: the window this one is placed beside.
    HoverWindow(PageDocument &document, QWidget *owner);

    // Places the window at the right of its owner, loads it from the document and shows it
    // without blocking the owner.
    void display();

    // The colour the background check box and the colour dialog start from, as a colour number
    // (red in the low byte); the default setting gives it.
    int32_t rememberedColor() const { return m_rememberedColor; }
    void setRememberedColor(int32_t color) { m_rememberedColor = color; }

Q_SIGNALS:
    // The sample was pressed: the hover element is selected by then. The right button asks for
    // the named colours; any button makes the hover line the place a colour drag ends from.
    void samplePressed(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent *event) override;
    // Escape hides the window as OK does: there is nothing to cancel.
    void reject() override { hide(); }

private Q_SLOTS:
    void applyBold();
    void applyUnderline();
    void applyBackground();
    void chooseBackColor();
    void followDocument();

private:
    void loadFromDocument();
    void writeToDocument();
    void setPageColor(const QColor &color);
    void pressSample(Qt::MouseButton button);
    void setSampleBackColor(int32_t color);

    PageDocument &m_document;
    QPointer<QWidget> m_owner;
    PreviewLabel *m_sample;
    QPushButton *m_backColorButton;
    QCheckBox *m_useBackColor;
    QGroupBox *m_settingsFrame;
    QCheckBox *m_bold;
    QCheckBox *m_underline;
    QPushButton *m_okButton;
    int32_t m_rememberedColor = 0; // the hover background last chosen, as a colour number
    int32_t m_sampleBackColor = 0;
    TwipsGeometry m_size{this};
    QColor m_pageColor;
    bool m_loading = false;
};
