#include "preferenceswindow.h"
#include "decorations.h"
#include "windowflags.h"

#include "core/datafiles.h"
#include "document/preferences.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QValidator>

namespace {

// Layout in twips. Right of txtRoot stays room for a browse button, below it for OK and Cancel.
constexpr int Margin = 120;
constexpr int BoxWidth = 3600;
constexpr int BoxStep = 300;
constexpr int RootTop = Margin + 8 * BoxStep + 60;
constexpr int FieldTop = RootTop + 240;
constexpr int FieldHeight = 315;
constexpr int BrowseWidth = 450;
constexpr int BrowseLeft = Margin + BoxWidth + 60;
constexpr int ButtonTop = FieldTop + FieldHeight + 165;
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ClientWidth = Margin + BoxWidth + 60 + BrowseWidth + Margin;
constexpr int ClientHeight = ButtonTop + ButtonHeight + Margin;

constexpr int RootTypedLength = 100;

// Limits what the user types or pastes to maxLength characters. Text set by the program is not
// checked (a folder chosen in the picker may be longer), and a longer text may still be shortened.
// The field's own maximum length would cut what the program sets.
class TypedLengthValidator : public QValidator
{
public:
    TypedLengthValidator(QLineEdit *field, int maxLength) : QValidator(field), m_max(maxLength)
    {
        // The field shows the edited text already while it asks: remember the one before.
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_length = text.size(); });
    }

    State validate(QString &input, int &) const override
    {
        return input.size() > m_max && input.size() > m_length ? Invalid : Acceptable;
    }

private:
    int m_max;
    qsizetype m_length = 0;
};

} // namespace

PreferencesWindow::PreferencesWindow(Preferences &preferences, QWidget *owner)
    : QDialog(owner), m_preferences(preferences)
{
    setObjectName(QStringLiteral("frmSettings"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(tr("Chromaset Settings"));
    Twips::useLayoutFont(this);

    // The controls lie on a drawing surface, which draws the frame that the root field lacks.
    m_client = new Surface(this);
    m_client->setGeometry(0, 0, Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));

    int top = Margin;
    auto newBox = [this, &top](const QString &caption, const char *name) {
        auto *box = new QCheckBox(caption, m_client);
        box->setObjectName(QLatin1String(name));
        Twips::place(box, Margin, top, BoxWidth);
        top += BoxStep;
        return box;
    };
    m_rememberPosition = newBox(tr("&Remember Window Position"), "chkRememberWindowsPosition");
    m_saveWorkOnExit = newBox(tr("Save Work on E&xit"), "chkSaveWorkonExit");
    m_minimizeAfterCopy = newBox(tr("&Minimize After Copy"), "chkMinimizeAfterCopy");
    m_showCopyMenu = newBox(tr("Sh&ow Menu for Copy Button"), "chkShowCopyMenu");
    m_startupMini = newBox(tr("&Startup in Mini Mode"), "chkStartup_MiniMode");
    m_startupClassic = newBox(tr("Startup in &Classical Mode"), "ChkStartup_Classic");
    m_hideBodyTag = newBox(tr("&Hide Body Tag (advanced mode)"), "ChkHideBodyTag");
    m_graphicalBackground = newBox(tr("Use a &Graphical Background"), "ChkGraphicalBG");

    m_rootCaption = new QLabel(tr("Root Directory for Web Site"), m_client);
    m_rootCaption->setObjectName(QStringLiteral("Label1"));
    Twips::place(m_rootCaption, Margin, RootTop);
    m_root = new TextBox(m_client);
    m_root->setObjectName(QStringLiteral("txtRoot"));
    m_root->setAccessibleName(m_rootCaption->text());
    m_root->setFrame(false);
    m_root->setValidator(new TypedLengthValidator(m_root, RootTypedLength));
    Twips::place(m_root, Margin, FieldTop, BoxWidth, FieldHeight);
    m_browse = new QPushButton(tr("&..."), m_client);
    m_browse->setObjectName(QStringLiteral("cmdBrowse"));
    m_browse->setToolTip(tr("Choose the root folder"));
    m_browse->setAccessibleName(tr("Choose the root folder"));
    Twips::place(m_browse, BrowseLeft, FieldTop, BrowseWidth, FieldHeight);

    m_ok = new QPushButton(tr("OK"), m_client);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setDefault(true);
    m_ok->setAutoDefault(true);
    Twips::place(m_ok, ClientWidth - Margin - 2 * ButtonWidth - Margin, ButtonTop, ButtonWidth, ButtonHeight);
    m_cancel = new QPushButton(tr("Cancel"), m_client);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    Twips::place(m_cancel, ClientWidth - Margin - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
    connect(m_ok, &QPushButton::clicked, this, &PreferencesWindow::accept);
    connect(m_cancel, &QPushButton::clicked, this, &PreferencesWindow::cancel);
    connect(m_browse, &QPushButton::clicked, this, &PreferencesWindow::browse);

    // The click rules run on every change of a box, by the user or by the program.
    connect(m_startupMini, &QCheckBox::toggled, this, &PreferencesWindow::startupMiniChanged);
    connect(m_startupClassic, &QCheckBox::toggled, this, &PreferencesWindow::startupClassicChanged);
    connect(&m_preferences, &Preferences::changed, this, &PreferencesWindow::showPreferences);

    m_size.setSize(ClientWidth + Twips::FrameWidth, ClientHeight + Twips::FrameHeight);
    drawSunkenBorder(m_root);
    enableCloseButton(this, false);
    showPreferences();
}

// In this order: "Hide Body Tag" follows the two start-up boxes and so ends with its own value.
void PreferencesWindow::showPreferences()
{
    const SettingsRecord &record = m_preferences.record();
    m_rememberPosition->setChecked(record.rememberPosition != 0);
    m_saveWorkOnExit->setChecked(record.saveWorkOnExit != 0);
    m_minimizeAfterCopy->setChecked(record.minimizeAfterCopy != 0);
    m_showCopyMenu->setChecked(record.showCopyMenu != 0);
    m_startupMini->setChecked(record.startupMini != 0);
    m_startupClassic->setChecked(record.startupClassic != 0);
    m_hideBodyTag->setChecked(record.hideTagInAdvanced != 0);
    m_graphicalBackground->setChecked(record.graphicalBackground != 0);
    m_root->setText(record.rootDirectory);
}

SettingsRecord PreferencesWindow::shownPreferences() const
{
    SettingsRecord record = m_preferences.record();
    record.rememberPosition = m_rememberPosition->isChecked();
    record.saveWorkOnExit = m_saveWorkOnExit->isChecked();
    record.minimizeAfterCopy = m_minimizeAfterCopy->isChecked();
    record.showCopyMenu = m_showCopyMenu->isChecked();
    record.startupMini = m_startupMini->isChecked();
    record.startupClassic = m_startupClassic->isChecked();
    record.hideTagInAdvanced = m_hideBodyTag->isChecked();
    record.graphicalBackground = m_graphicalBackground->isChecked();
    record.rootDirectory = m_root->text();
    return record;
}

void PreferencesWindow::startupMiniChanged()
{
    m_hideBodyTag->setChecked(m_startupMini->isChecked());
}

void PreferencesWindow::startupClassicChanged()
{
    m_hideBodyTag->setEnabled(!m_startupClassic->isChecked());
}

// The root ends with a separator.
void PreferencesWindow::accept()
{
    if (!m_root->text().isEmpty())
        m_root->setText(joinPath(m_root->text(), QString()));
    Q_EMIT accepted(shownPreferences());
    hide();
}

// The preferences read back are shown also when they could not be read and stay as they were.
void PreferencesWindow::cancel()
{
    Q_EMIT cancelled();
    showPreferences();
    hide();
}

void PreferencesWindow::browse()
{
    m_folderPicker.initDir = m_root->text();
    const QString folder = m_folderPicker.chooseDirectory(this);
    if (!folder.isEmpty())
        m_root->setText(folder);
}

// The user cannot close the window while its close box is greyed.
void PreferencesWindow::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() && closeButtonDisabled(this)) {
        event->ignore();
        return;
    }
    event->accept();
}
