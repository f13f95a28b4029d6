#include "hoverform.h"

#include "app/mainform.h"
#include "app/previewlabel.h"
#include "platform/colornumber.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>

namespace {

int32_t colorNumber(const QColor &color)
{
    return ColorNumber::fromRGB(color.red(), color.green(), color.blue());
}

// The colour a window has before it is given one: the system's button face.
constexpr int32_t ButtonFace = int32_t(0x8000000Fu);

} // namespace

HoverForm::HoverForm() : m_backColor(ButtonFace)
{
    setObjectName(QStringLiteral("frmHover"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Advanced Hover Color Settings"));

    lblPreview = new PreviewLabel(QStringLiteral("Sample Hover Color Preview"), this);
    lblPreview->setFixedSizeAlignment(Qt::AlignCenter);
    lblPreview->setObjectName(QStringLiteral("lblPreview"));
    lblPreview->setFontUnderline(true);
    Twips::place(lblPreview, 120, 120, 3660, 450);
    lblPreview->Mouse.MouseDown = [this](int button, const QPoint &) { lblPreview_MouseDown(button); };

    cmdSelectBackColor = new QPushButton(QStringLiteral("Background"), this);
    cmdSelectBackColor->setObjectName(QStringLiteral("cmdSelectBackColor"));
    Twips::place(cmdSelectBackColor, 120, 720, 1335, 375);

    // The controls over the window's page colour keep the system's colour behind their text, so
    // that it stays readable on any page.
    chkUseBGColor = new QCheckBox(this);
    chkUseBGColor->setObjectName(QStringLiteral("chkUseBGColor"));
    chkUseBGColor->setAccessibleName(QStringLiteral("Use background colour"));
    chkUseBGColor->setAutoFillBackground(true);
    Twips::place(chkUseBGColor, 1530, 780, 255, 255);

    Frame1 = new QGroupBox(QStringLiteral("Hover Settings"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAutoFillBackground(true);
    Twips::place(Frame1, 1950, 630, 1830, 945);
    chkBold = new QCheckBox(QStringLiteral("&Bold"), Frame1);
    chkBold->setObjectName(QStringLiteral("chkBold"));
    Twips::place(chkBold, 150, 285, 1500, 255);
    chkUnderline = new QCheckBox(QStringLiteral("&Underlined"), Frame1);
    chkUnderline->setObjectName(QStringLiteral("chkUnderline"));
    chkUnderline->setChecked(true); // as the sample starts
    Twips::place(chkUnderline, 150, 585, 1500, 255);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    Twips::place(cmdOK, 120, 1200, 1335, 375);

    m_size.setSize(3990, 2070);

    connect(chkBold, &QCheckBox::toggled, this, [this] { chkBold_Click(); });
    connect(chkUnderline, &QCheckBox::toggled, this, [this] { chkUnderline_Click(); });
    connect(chkUseBGColor, &QCheckBox::toggled, this, [this] { chkUseBGColor_Click(); });
    connect(cmdSelectBackColor, &QPushButton::clicked, this, [this] { cmdSelectBackColor_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    // While it shows, the window follows the hover and the background colour as they are edited.
    if (MainForm *main = LoadedMainForm()) {
        const PageDocument &document = main->document();
        connect(&document, &PageDocument::refreshed, this, [this, &document] {
            const std::optional<Element> selected = document.selectedElement();
            if (isVisible() && (selected == Element::BG || selected == Element::Hover))
                Update();
        });
    }
}

void HoverForm::setBackColor(int32_t color)
{
    if (color != m_backColor) {
        m_backColor = color;
        update();
    }
}

void HoverForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ColorNumber::toColor(m_backColor));
}

void HoverForm::Display()
{
    MainForm &main = TheMainForm();
    m_size.move(main.Left() + main.Width(), main.Top());
    lblPreview->setFontName(main.lblHover->font().family());
    Update();
    if (isVisible())
        raise();
    show();
    activateWindow();
}

// Setting the check boxes runs their click handlers, which bring the sample up to date. They
// must not write the window's half-loaded settings back to the hover label meanwhile: the label
// may have changed all at once (a reset of the default setting) while the window was open.
void HoverForm::Update()
{
    const PageDocument &document = TheMainForm().document();
    const HoverStyle &hover = document.hoverStyle();
    m_loading = true;
    chkUseBGColor->setChecked(hover.BackStyle == 1);
    setBackColor(colorNumber(document.elementColor(Element::BG)));
    lblPreview->setForeColor(colorNumber(document.elementColor(Element::Hover)));
    lblPreview->setBackColor(hover.BackColor);
    chkUnderline->setChecked(hover.Underline);
    chkBold->setChecked(hover.Bold);
    m_loading = false;
}

void HoverForm::UpdateMainForm()
{
    if (!isVisible() || m_loading)
        return;
    TheMainForm().document().setHoverStyle(
        {chkBold->isChecked(), chkUnderline->isChecked(), chkUseBGColor->isChecked() ? 1 : 0, lblPreview->BackColor()});
}

void HoverForm::chkBold_Click()
{
    lblPreview->setFontBold(chkBold->isChecked());
    UpdateMainForm();
}

void HoverForm::chkUnderline_Click()
{
    lblPreview->setFontUnderline(chkUnderline->isChecked());
    UpdateMainForm();
}

void HoverForm::chkUseBGColor_Click()
{
    lblPreview->setBackStyle(chkUseBGColor->isChecked() ? 1 : 0);
    lblPreview->setBackColor(CommonDialog1.Color);
    UpdateMainForm();
}

// The dialog opens on the sample's colour with its custom-colour part open; a cancel leaves
// everything, the remembered colour included, as it was.
void HoverForm::cmdSelectBackColor_Click()
{
    const int32_t remembered = CommonDialog1.Color;
    CommonDialog1.Color = lblPreview->BackColor();
    CommonDialog1.Flags = 3;
    if (!CommonDialog1.ShowColor(this)) {
        CommonDialog1.Color = remembered;
        return;
    }
    chkUseBGColor->setChecked(true);
    lblPreview->setBackColor(CommonDialog1.Color);
    UpdateMainForm();
}

void HoverForm::cmdOK_Click()
{
    hide();
}

// A press on the sample selects the hover element and the right button offers the named colours
// for it. It begins no colour drag; the hover label becomes the control whose drag a release ends.
void HoverForm::lblPreview_MouseDown(int button)
{
    MainForm &main = TheMainForm();
    if (main.document().selectedElement() != Element::Hover)
        main.document().select(Element::Hover);
    main.ShowColorsMenu(button);
    main.preview().setDragSource(main.lblHover);
}
