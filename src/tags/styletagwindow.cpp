/*
 * Builds and runs the modal window that shows the page's style text. The constructor fills the
 * format and notation boxes from the export tables and lays out three captioned boxes, the text
 * and a palette button. Each box change goes to takeChoice, which saves the choice and calls
 * showStyle to render it again. display reloads the remembered choice and the saved schemes
 * through loadChoice before the first render. m_loading keeps loadChoice's own changes to the
 * boxes from being saved as a new choice.
 */
#include "styletagwindow.h"

#include "pagestyle.h"

#include "core/pageproperties.h"
#include "document/pagedocument.h"
#include "document/preferences.h"
#include "help/infowindow.h"
#include "platform/modal.h"
#include "platform/twips.h"
#include "window/paletteexport.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

StyleTagWindow::StyleTagWindow(const PageDocument &document, Preferences &preferences, QWidget *parent)
    : QDialog(parent), m_document(document), m_preferences(preferences)
{
    setObjectName(QStringLiteral("frmStyleTag"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("<Style> Tag"));

    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("cboFormat"));
    for (const ExportFormatRow &row : ExportFormats)
        m_format->addItem(QCoreApplication::translate("ExportFormat", row.label), int(row.format));
    m_notation = new QComboBox(this);
    m_notation->setObjectName(QStringLiteral("cboNotation"));
    for (const ColorNotationRow &row : ColorNotations)
        m_notation->addItem(QCoreApplication::translate("ColorNotation", row.label), int(row.notation));
    m_darkScheme = new QComboBox(this);
    m_darkScheme->setObjectName(QStringLiteral("cboDarkScheme"));
    m_text = new InfoTextBox(this);
    m_text->setObjectName(QStringLiteral("txtInfo"));
    m_text->setAccessibleName(windowTitle());

    auto *layout = new QGridLayout(this);
    const std::pair<QString, QComboBox *> rows[] = {
        {tr("&Format:"), m_format}, {tr("&Colours:"), m_notation}, {tr("&Dark variant from scheme:"), m_darkScheme}};
    int row = 0;
    for (const auto &[caption, box] : rows) {
        auto *label = new QLabel(caption, this);
        label->setBuddy(box);
        layout->addWidget(label, row, 0);
        layout->addWidget(box, row++, 1);
        connect(box, &QComboBox::currentIndexChanged, this, &StyleTagWindow::takeChoice);
    }
    layout->addWidget(m_text, row++, 0, 1, 2);
    auto *palette = new QPushButton(tr("Save &Palette..."), this);
    palette->setObjectName(QStringLiteral("cmdSavePagePalette"));
    // So that it does not become the default button when it takes focus.
    palette->setAutoDefault(false);
    connect(palette, &QPushButton::clicked, this, &StyleTagWindow::savePalette);
    layout->addWidget(palette, row, 0, 1, 2, Qt::AlignRight);
    layout->setColumnStretch(1, 1);
    // Wider where the desktop's font needs it for the captions.
    const QSize needed = layout->totalMinimumSize();
    // The window is never smaller than 6600 by 7800 twips; it grows only when the layout's minimum
    // plus the frame allowance is larger.
    m_size.setSize(qMax(6600, Twips::fromPixels(needed.width()) + Twips::FrameWidth),
                   qMax(7800, Twips::fromPixels(needed.height()) + Twips::FrameHeight));
}

void StyleTagWindow::display(QWidget *owner)
{
    // loadChoice must come first: it refreshes m_savedSchemes, which showStyle looks the dark
    // scheme up in.
    showStyle(loadChoice());
    m_text->setFocus();
    showModal(this, owner);
}

// Shows the saved choice and returns it. The saved schemes are read each time the window is shown:
// the list may have changed meanwhile.
StyleChoice StyleTagWindow::loadChoice()
{
    const StyleChoice choice = m_preferences.styleChoice();
    m_loading = true;
    m_format->setCurrentIndex(m_format->findData(int(choice.format)));
    m_notation->setCurrentIndex(m_notation->findData(int(choice.notation)));
    // Clearing and refilling the box emits currentIndexChanged, which takeChoice ignores because
    // m_loading is set.
    m_darkScheme->clear();
    m_darkScheme->addItem(tr("(none)"));
    m_savedSchemes = readSavedSchemes(m_preferences.dataDirectory());
    for (const NamedScheme &named : std::as_const(m_savedSchemes))
        m_darkScheme->addItem(named.name);
    // With saved schemes [Day, Night] the items are (none) at 0, Day at 1 and Night at 2, so
    // "Night" gives 2; a name no longer listed gives -1, which qMax turns into 0, "(none)".
    const int dark = choice.darkScheme.isEmpty() ? 0 : m_darkScheme->findText(choice.darkScheme);
    m_darkScheme->setCurrentIndex(qMax(0, dark));
    m_loading = false;
    // The stored choice is returned, not what the boxes show, so a stale dark name reaches
    // pageStyleText, which finds no match for it and exports no dark variant.
    return choice;
}

void StyleTagWindow::takeChoice()
{
    if (m_loading)
        return;
    StyleChoice choice;
    choice.format = ExportFormat(m_format->currentData().toInt());
    choice.notation = ColorNotation(m_notation->currentData().toInt());
    // Item 0 is "(none)", which is stored as an empty name.
    choice.darkScheme = m_darkScheme->currentIndex() > 0 ? m_darkScheme->currentText() : QString();
    m_preferences.setStyleChoice(choice);
    showStyle(choice);
}

// A format without a notation or a dark variant leaves those choices resting while it is shown.
void StyleTagWindow::showStyle(const StyleChoice &choice)
{
    // Disabled boxes keep their values, so switching back to a format that uses them shows them
    // again.
    m_notation->setEnabled(exportFormatInfo(choice.format).takesNotation);
    m_darkScheme->setEnabled(exportFormatInfo(choice.format).takesDarkVariant);
    m_text->setText(pageStyleText(m_document, choice, m_savedSchemes));
    // The whole text is selected so it can be copied at once.
    m_text->selectAll();
}

// The page's colours as a palette file, named as the custom properties name them.
void StyleTagWindow::savePalette()
{
    QList<NamedColor> colors;
    // One colour per element in PagePropertyOrder, named by pagePropertyName.
    for (Element element : PagePropertyOrder)
        colors.append({pagePropertyName(element), m_document.scheme()[element].color});
    // The first save of this window starts in the home folder.
    if (m_folder.isEmpty())
        m_folder = QDir::homePath();
    exportPalette(colors, tr("Save Page Colours as Palette"), QStringLiteral("page"), m_folder, this);
}

// Escape hides the window; Enter does nothing (a dialog would otherwise close on it).
void StyleTagWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        hide();
    // Every key is accepted so that none reaches QDialog's own handling, which would close the
    // dialog on Enter or Escape; only Escape hides it, here.
    event->accept();
}
