#pragma once

#include "platform/textbox.h"

#include <QColor>
#include <QObject>
#include <array>

class PageDocument;
class PageHistory;
class CommandButton;
class QLabel;
class QPushButton;
class QScrollBar;

// The colour editor: three scroll bars with their captions and decimal fields, and the colour-code
// panel (the three components as hexadecimal digits and the hexadecimal field in its frame). Its
// controls stand on the window's surface, where the layouts place them; it keeps them showing the
// colour being edited and hands every entry to the document, as one step of the page's history per
// gesture: a drag or a click on a bar, an arrow key held on it, the digits of one number typed into
// a field, a code entered in the hexadecimal field.
class ColorEditor : public QObject
{
    Q_OBJECT

public:
    ColorEditor(PageDocument &document, PageHistory &history, QWidget *surface);

    QScrollBar *bar(int channel) const { return m_bars[size_t(channel)]; }
    TextBox *decimalField(int channel) const { return m_fields[size_t(channel)]; }
    QLabel *caption(int channel) const { return m_captions[size_t(channel)]; }
    QLabel *hexDigits(int channel) const { return m_hexDigits[size_t(channel)]; }
    QLabel *hexDigitsCaption(int channel) const { return m_hexCaptions[size_t(channel)]; }
    TextBox *hexField() const { return m_hexField; }
    QLabel *hexFieldCaption() const { return m_hashLabel; }
    QLabel *panelFrame() const { return m_panelFrame; }
    // Whether object is the panel's frame or one of the labels inside it, which count as the frame.
    bool isPanelLabel(const QObject *object) const;
    // The buttons among the editor's controls, which the window connects to its commands.
    CommandButton *pickButton() const { return m_pickButton; }
    QPushButton *copyButton() const { return m_copyButton; }
    QPushButton *layoutButton() const { return m_layoutButton; }
    // The hexadecimal field's text, and a code shown there without entering it.
    QString hexCode() const;
    void showHexCode(const QString &code);

private:
    void enterComponent(int channel, int value);
    void decimalFieldChanged(int channel);
    bool startsGesture(QObject *watched, const QEvent *event) const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Handle a character typed into a field; true when the field must not see the key.
    bool decimalKeyPress(TextBox *field, TypedKey typed);
    bool hexKeyPress(TypedKey typed);
    void showDocument();

    PageDocument &m_document;
    PageHistory &m_history;
    bool m_showing = false; // the controls are being set to what the document holds
    std::array<QScrollBar *, 3> m_bars{};
    std::array<TextBox *, 3> m_fields{};
    std::array<QLabel *, 3> m_captions{};
    std::array<QLabel *, 3> m_hexDigits{};
    std::array<QLabel *, 3> m_hexCaptions{};
    TextBox *m_hexField = nullptr;
    QLabel *m_hashLabel = nullptr;
    QLabel *m_panelFrame = nullptr;
    CommandButton *m_pickButton = nullptr;
    QPushButton *m_copyButton = nullptr;
    QPushButton *m_layoutButton = nullptr;
};
