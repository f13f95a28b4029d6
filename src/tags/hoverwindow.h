#pragma once

#include "core/rgb.h"
#include "platform/twipsgeometry.h"

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <optional>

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

    // The colour the background check box and the colour dialog start from (none: the window
    // colour); the default setting gives it.
    std::optional<Rgb> rememberedColor() const { return m_rememberedColor; }
    void setRememberedColor(const std::optional<Rgb> &color) { m_rememberedColor = color; }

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
    void setSampleBackColor(const std::optional<Rgb> &color);

    PageDocument &m_document;
    QPointer<QWidget> m_owner;
    PreviewLabel *m_sample;
    QPushButton *m_backColorButton;
    QCheckBox *m_useBackColor;
    QGroupBox *m_settingsFrame;
    QCheckBox *m_bold;
    QCheckBox *m_underline;
    QPushButton *m_okButton;
    std::optional<Rgb> m_rememberedColor = Rgb{}; // the hover background last chosen
    std::optional<Rgb> m_sampleBackColor = Rgb{};
    TwipsGeometry m_size{this};
    QColor m_pageColor;
    bool m_loading = false;
};
