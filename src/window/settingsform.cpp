/*
 * Builds the preferences dialog in code and keeps three things in step: settings.crs, the Record
 * member and the check boxes and root field that other windows read. The controls are laid out in
 * twips on a Surface, and the constructor ends with LoadSettings, so the controls hold the file's
 * values from the moment the form exists. OK makes the root end in a separator, then saves,
 * applies the preferences to the main window and hides; Cancel reads the file back and hides.
 * Toggling the start-up boxes drives rules on ChkHideBodyTag, and every change of the root is
 * passed to the main window's document at once.
 */
#include "settingsform.h"
#include "decoratemainwindow.h"
#include "decorations.h"
#include "windowflags.h"

#include "app/mainform.h"
#include "core/datafiles.h"
#include "platform/datadirectory.h"
#include "platform/dialogs.h"
#include "platform/modal.h"
#include "platform/surface.h"
#include "platform/textbox.h"
#include "platform/twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QValidator>

namespace {

// Layout in twips. Right of txtRoot stays room for a browse button, below it for OK and Cancel.
constexpr int Margin = 120;
constexpr int BoxWidth = 3600;
constexpr int BoxStep = 300;
// Below the eight check boxes, which start at Margin and stand BoxStep apart, plus a 60-twip gap:
// 120 + 8 × 300 + 60 = 2580. The field then starts at 2820 and the buttons at 2820 + 315 + 165 =
// 3300.
constexpr int RootTop = Margin + 8 * BoxStep + 60;
constexpr int FieldTop = RootTop + 240;
constexpr int FieldHeight = 315;
constexpr int BrowseWidth = 450;
// 120 + 3600 + 60 = 3780, so the browse button ends at 4230 and leaves Margin before the right
// edge: ClientWidth = 4350 and ClientHeight = 3300 + 375 + 120 = 3795.
constexpr int BrowseLeft = Margin + BoxWidth + 60;
constexpr int ButtonTop = FieldTop + FieldHeight + 165;
constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ClientWidth = Margin + BoxWidth + 60 + BrowseWidth + Margin;
constexpr int ClientHeight = ButtonTop + ButtonHeight + Margin;

// The limit holds only for text typed or pasted into txtRoot; text the program sets is never cut.
constexpr int RootTypedLength = 100;

// Limits what the user types or pastes to maxLength characters. Text set by the program is not
// checked (a folder chosen in the picker may be longer), and a longer text may still be shortened.
// The field's own maximum length would cut what the program sets.
class TypedLengthValidator : public QValidator
{
public:
    // The validator's parent is the field, so it lives and dies with it. The lambda runs on every
    // textChanged, whether the user or the program made the change, so m_length always holds the
    // text as it last stood.
    TypedLengthValidator(QLineEdit *field, int maxLength) : QValidator(field), m_max(maxLength)
    {
        // The field shows the edited text already while it asks: remember the one before.
        connect(field, &QLineEdit::textChanged, this, [this](const QString &text) { m_length = text.size(); });
    }

    State validate(QString &input, int &) const override
    {
        // Refuses a text only when it is both over the limit and longer than the text before it.
        // With a limit of 100 and a 120-character folder set by the picker, deleting down to 119
        // is accepted because 119 is not above 120, but typing a 121st character is refused.
        // Starting from 100 characters, a 101st is refused because 101 is greater than both 100
        // and 100.
        return input.size() > m_max && input.size() > m_length ? Invalid : Acceptable;
    }

private:
    int m_max;
    qsizetype m_length = 0;
};

} // namespace

SettingsForm::SettingsForm()
{
    setObjectName(QStringLiteral("frmSettings"));
    // A fixed-size dialog with a title bar and a close box; EnableCloseButton below then greys
    // that box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Chromaset Settings"));
    QFont font = this->font();
    font.setPointSize(8);
    setFont(font);

    // The controls lie on a drawing surface, which draws the frame that txtRoot lacks.
    m_client = new Surface(this);
    // The surface covers the whole client area; its twip size is converted to pixels here.
    m_client->setGeometry(0, 0, Twips::toPixels(ClientWidth), Twips::toPixels(ClientHeight));

    int top = Margin;
    // Each call places the box at the running top and moves top down by BoxStep, so the order of
    // the calls below fixes the boxes' order on screen, from 120 to 2220 twips.
    auto newBox = [this, &top](const QString &caption) {
        auto *box = new QCheckBox(caption, m_client);
        Twips::place(box, Margin, top, BoxWidth);
        top += BoxStep;
        return box;
    };
    chkRememberWindowsPosition = newBox(QStringLiteral("&Remember Window Position"));
    chkSaveWorkonExit = newBox(QStringLiteral("Save Work on E&xit"));
    chkMinimizeAfterCopy = newBox(QStringLiteral("&Minimize After Copy"));
    chkShowCopyMenu = newBox(QStringLiteral("Sh&ow Menu for Copy Button"));
    chkStartup_MiniMode = newBox(QStringLiteral("&Startup in Mini Mode"));
    ChkStartup_Classic = newBox(QStringLiteral("Startup in &Classical Mode"));
    ChkHideBodyTag = newBox(QStringLiteral("&Hide Body Tag (advanced mode)"));
    ChkGraphicalBG = newBox(QStringLiteral("Use a &Graphical Background"));
    chkRememberWindowsPosition->setObjectName(QStringLiteral("chkRememberWindowsPosition"));
    chkSaveWorkonExit->setObjectName(QStringLiteral("chkSaveWorkonExit"));
    chkMinimizeAfterCopy->setObjectName(QStringLiteral("chkMinimizeAfterCopy"));
    chkShowCopyMenu->setObjectName(QStringLiteral("chkShowCopyMenu"));
    chkStartup_MiniMode->setObjectName(QStringLiteral("chkStartup_MiniMode"));
    ChkStartup_Classic->setObjectName(QStringLiteral("ChkStartup_Classic"));
    ChkHideBodyTag->setObjectName(QStringLiteral("ChkHideBodyTag"));
    ChkGraphicalBG->setObjectName(QStringLiteral("ChkGraphicalBG"));

    Label1 = new QLabel(QStringLiteral("Root Directory for Web Site"), m_client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Twips::place(Label1, Margin, RootTop);
    txtRoot = new TextBox(m_client);
    txtRoot->setObjectName(QStringLiteral("txtRoot"));
    // Screen readers name the field after the label beside it.
    txtRoot->setAccessibleName(Label1->text());
    txtRoot->setFrame(false);
    txtRoot->setValidator(new TypedLengthValidator(txtRoot, RootTypedLength));
    Twips::place(txtRoot, Margin, FieldTop, BoxWidth, FieldHeight);
    cmdBrowse = new QPushButton(QStringLiteral("&..."), m_client);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setToolTip(QStringLiteral("Choose the root folder"));
    cmdBrowse->setAccessibleName(QStringLiteral("Choose the root folder"));
    Twips::place(cmdBrowse, BrowseLeft, FieldTop, BrowseWidth, FieldHeight);

    cmdOK = new QPushButton(QStringLiteral("OK"), m_client);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    // OK stands one Margin to the left of Cancel: 4350 − 120 − 2190 − 120 = 1920, ending at 3015.
    // Cancel starts at 4350 − 120 − 1095 = 3135.
    Twips::place(cmdOK, ClientWidth - Margin - 2 * ButtonWidth - Margin, ButtonTop, ButtonWidth, ButtonHeight);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), m_client);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    Twips::place(cmdCancel, ClientWidth - Margin - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // The root is the base of the background picture's path in the body tag.
    connect(txtRoot, &QLineEdit::textChanged, this, [](const QString &root) {
        // This fires for setText as well, so the document's web root also follows LoadSettings, a
        // Cancel and the root normalised by OK. When no main form is loaded, the change goes
        // nowhere.
        if (MainForm *main = LoadedMainForm())
            main->document().setWebRoot(root);
    });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });

    // The click rules run on every change of a box, by the user or by the program. A change of
    // chkMinimizeAfterCopy has none.
    connect(chkStartup_MiniMode, &QCheckBox::toggled, this, [this] { chkStartup_MiniMode_Click(); });
    // toggled fires only when the state actually changes. The setChecked calls in LoadSettings
    // therefore run these rules as well.
    connect(ChkStartup_Classic, &QCheckBox::toggled, this, [this] { ChkStartup_Classic_Click(); });

    // The form's size is the client area plus the window frame.
    m_size.setSize(ClientWidth + Twips::FrameWidth, ClientHeight + Twips::FrameHeight);
    DrawSunkenBorder(txtRoot);
    EnableCloseButton(this, false);
    // Runs after every connect above, so the loaded values pass through the click rules and the
    // root reaches the document.
    LoadSettings();
}

void SettingsForm::LoadSettings()
{
    // When the file cannot be read, Record keeps whatever it held before and the controls show
    // that.
    const SettingsReadResult read = ReadSettingsFile(DataFilePath(QStringLiteral("settings.crs")));
    if (read.error.isEmpty())
        Record = read.record;
    else
        MsgBox(read.error, MsgBoxButtons::Ok, messageOwner());

    // In this order: ChkHideBodyTag follows the two start-up boxes and so ends with its own value.
    chkRememberWindowsPosition->setChecked(Record.RememberPosition != 0);
    chkSaveWorkonExit->setChecked(Record.SaveWorkOnExit != 0);
    chkMinimizeAfterCopy->setChecked(Record.MinimizeAfterCopy != 0);
    chkShowCopyMenu->setChecked(Record.ShowCopyMenu != 0);
    chkStartup_MiniMode->setChecked(Record.StartupMini != 0);
    ChkStartup_Classic->setChecked(Record.StartupClassic != 0);
    ChkHideBodyTag->setChecked(Record.HideTagInAdvanced != 0);
    ChkGraphicalBG->setChecked(Record.GraphicalBackground != 0);
    txtRoot->setText(Record.RootDirectory);
}

void SettingsForm::SaveSettings()
{
    // The main window's position is recorded on every save, whether or not Remember Window
    // Position is set.
    if (MainForm *main = LoadedMainForm())
        Record.setWindowPosition(main->Left(), main->Top());
    // Each box is stored as 1 or 0; LoadSettings reads any non-zero value as checked.
    Record.RememberPosition = chkRememberWindowsPosition->isChecked();
    Record.SaveWorkOnExit = chkSaveWorkonExit->isChecked();
    Record.MinimizeAfterCopy = chkMinimizeAfterCopy->isChecked();
    Record.ShowCopyMenu = chkShowCopyMenu->isChecked();
    Record.StartupMini = chkStartup_MiniMode->isChecked();
    Record.StartupClassic = ChkStartup_Classic->isChecked();
    Record.HideTagInAdvanced = ChkHideBodyTag->isChecked();
    Record.GraphicalBackground = ChkGraphicalBG->isChecked();
    Record.RootDirectory = txtRoot->text();

    const QString error = WriteSettingsFile(DataFilePath(QStringLiteral("settings.crs")), Record);
    if (!error.isEmpty())
        MsgBox(error, MsgBoxButtons::Ok, messageOwner());
}

void SettingsForm::chkStartup_MiniMode_Click()
{
    // Hide Body Tag follows Mini Mode both ways: checking Mini Mode checks it, and unchecking Mini
    // Mode unchecks it.
    ChkHideBodyTag->setChecked(chkStartup_MiniMode->isChecked());
}

void SettingsForm::ChkStartup_Classic_Click()
{
    // Classic mode only disables Hide Body Tag; its checked state stays as it was and is still
    // saved.
    ChkHideBodyTag->setEnabled(!ChkStartup_Classic->isChecked());
}

QWidget *SettingsForm::messageOwner()
{
    if (isVisible())
        return this;
    MainForm *main = LoadedMainForm();
    // Falls back to the main window only when it exists and shows; otherwise the message box gets
    // no owner.
    return main && main->isVisible() ? main : nullptr;
}

void SettingsForm::ApplySettings()
{
    const QString root = txtRoot->text();
    // An empty root leaves the current directory as it is. A root that QDir::setCurrent rejects is
    // reported, and the rest of the settings are still applied.
    if (!root.isEmpty() && !QDir::setCurrent(root))
        MsgBox(QStringLiteral("Invalid Path was specified for root in preferences"), MsgBoxButtons::Ok, messageOwner());

    MainForm *main = LoadedMainForm();
    if (!main)
        return;
    // The main window is cleared and decorated again before its height and mode are set.
    main->surface()->Cls();
    DecorateMainWindow(*main);
    HideBodyTag();
    // Classic mode is read from whether MnuDefaultSize is checked. Its click handler runs only
    // when that differs from the saved StartupClassic, so the mode flips at most once per call.
    const uint8_t classic = main->MnuDefaultSize->isChecked() ? 1 : 0;
    if (classic != Record.StartupClassic)
        main->MnuDefaultSize_Click();
}

void SettingsForm::ApplyPositionSettings()
{
    MainForm *main = LoadedMainForm();
    if (!main || !chkRememberWindowsPosition->isChecked())
        return;
    // A position saved on a screen that is gone would put the window out of reach.
    const QPoint corner(Twips::toPixels(Record.WindowLeft), Twips::toPixels(Record.WindowTop));
    // Tests a point 8 pixels in from the saved corner, converted from twips to pixels for the
    // screen lookup; setPosition itself takes the twip values.
    if (QGuiApplication::screenAt(corner + QPoint(8, 8)))
        main->setPosition(Record.WindowLeft, Record.WindowTop);
}

void SettingsForm::HideBodyTag()
{
    if (MainForm *main = LoadedMainForm())
        main->setHeight(ChkHideBodyTag->isChecked() ? main->DefaultSize : main->FullSize);
}

void SettingsForm::cmdOK_Click()
{
    // An empty root stays empty, so ApplySettings then leaves the current directory alone.
    if (!txtRoot->text().isEmpty())
        txtRoot->setText(JoinPath(txtRoot->text(), QString()));
    // Saving first makes ApplySettings compare the main window's mode with the record just
    // written.
    SaveSettings();
    ApplySettings();
    hide();
}

void SettingsForm::cmdCancel_Click()
{
    // Re-reading the file throws away any edits made since the last save. The reloaded root also
    // reaches the document through textChanged.
    LoadSettings();
    hide();
}

void SettingsForm::cmdBrowse_Click()
{
    // The picker opens at the current root; an empty result, when the user chooses nothing, leaves
    // the field as it was.
    m_folderPicker.InitDir = txtRoot->text();
    const QString folder = m_folderPicker.GetDirectory(this);
    if (!folder.isEmpty())
        txtRoot->setText(folder);
}

// The user cannot close the window while its close box is greyed; a window closed by the program
// saves its values.
void SettingsForm::closeEvent(QCloseEvent *event)
{
    if (event->spontaneous() && CloseButtonDisabled(this)) {
        event->ignore();
        return;
    }
    // A close that is let through saves the controls, as SaveSettings would on OK.
    SaveSettings();
    event->accept();
}

void MainForm::mnuSettings_Click()
{
    // Shown modally over the main window.
    ShowModal(&*frmSettings, this);
}
