/*
 * Audits the contrast of the document's colours and shows the figures in a ContrastTable inside a
 * fixed-size window beside its owner, with a Fix button for each pair. A change to the document,
 * the chosen level, the vision mode or either picture measure leads to showFigures. showFigures
 * audits the real scheme and, while a simulation is chosen, the simulated one. It maps each audit
 * row to a slot and rebuilds every line. Fix, Keep links underlined and Fix the text colour
 * instead write through the document, and m_fixing marks those writes so that followDocument keeps
 * the message about them. Two PictureLevels measure the picture as it is and as the simulated
 * reader sees it, and each signals ready to redraw.
 */
#include "contrastwindow.h"

#include "picturelevels.h"
#include "visionmodename.h"

#include "core/contrastfix.h"
#include "core/csscolor.h"
#include "core/rolefix.h"
#include "document/pagedocument.h"
#include "document/qtcolor.h"
#include "platform/clipboard.h"
#include "platform/closekeys.h"
#include "platform/systemcolors.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableView>

#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int PictureSlots = ContrastTable::PictureSlots;
constexpr int TextSlots = ContrastTable::TextSlots;

// The index here is the role, in the same order as ContrastTable's roles and RoleNames.
constexpr Element RowElements[] = {Element::Text, Element::Link, Element::Vlink, Element::Alink, Element::Hover};
const char *const RoleNames[] = {
    QT_TRANSLATE_NOOP("ContrastWindow", "Text"), QT_TRANSLATE_NOOP("ContrastWindow", "Link"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Visited link"), QT_TRANSLATE_NOOP("ContrastWindow", "Active link"),
    QT_TRANSLATE_NOOP("ContrastWindow", "Hover")};

// Where the audit's row belongs, by the colour it checks; -1 for none.
int slotOfRow(const ContrastRow &row)
{
    // Link (role 1) against the text gives slot 10, visited link over the picture gives 5 + 2 = 7,
    // text against the text gives -1, and any element not listed gives -1.
    const auto found = std::find(std::begin(RowElements), std::end(RowElements), row.element);
    if (found == std::end(RowElements))
        return -1;
    const int role = int(found - std::begin(RowElements));
    if (row.check == ContrastCheck::AgainstText)
        return role == 0 ? -1 : TextSlots + role - 1;
    return row.overPicture ? PictureSlots + role : role;
}

// The scheme and the hover background as the reader of mode sees them.
PageScheme seenScheme(PageScheme scheme, VisionMode mode)
{
    // The scheme comes by value, so only this copy is simulated and the document keeps its
    // colours.
    for (Element element : AllElements) {
        Rgb &color = scheme[element].color;
        color = simulateVision(color, mode);
    }
    return scheme;
}

HoverRule seenHoverRule(HoverRule hover, VisionMode mode)
{
    // Only the hover's own background is simulated; the hover's text colour is in the scheme.
    if (hover.background)
        hover.background = simulateVision(*hover.background, mode);
    return hover;
}

QLabel *newLabel(const QString &text, const QString &name, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

} // namespace

ContrastWindow::ContrastWindow(PageDocument &document, QWidget *owner)
    : m_document(document), m_owner(owner), m_realLevels(new PictureLevels(this)), m_seenLevels(new PictureLevels(this))
{
    setObjectName(QStringLiteral("frmContrast"));
    closeByKeyboard(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Contrast"));
    m_realLevels->setObjectName(QStringLiteral("pictureLevels"));
    m_seenLevels->setObjectName(QStringLiteral("seenPictureLevels"));

    // Must run before the layout below, which adds m_view.
    createTable();

    m_hoverNote = newLabel(tr("The hover style has a background of its own: Hover is measured against it, "
                              "and it covers the picture."),
                           QStringLiteral("lblHoverNote"), this);
    m_hoverNote->setWordWrap(true);

    // A link that keeps its underline is told from the text without its colour.
    m_underlined = new QCheckBox(tr("Links are &underlined"), this);
    m_underlined->setObjectName(QStringLiteral("chkLinksUnderlined"));
    m_underlined->setChecked(m_document.linksUnderlined());
    // m_fixing is raised around the write so that followDocument does not clear the message and
    // offers because of a change made from this window.
    connect(m_underlined, &QCheckBox::toggled, this, [this](bool underlined) {
        m_fixing = true;
        m_document.setLinksUnderlined(underlined);
        m_fixing = false;
    });

    m_level = new QComboBox(this);
    m_level->setObjectName(QStringLiteral("cboLevel"));
    // chosenLevel indexes AllContrastLevels by the current item, so these items must stay in that
    // order.
    m_level->addItems({tr("AA, normal text (4.5:1)"), tr("AA, large text (3:1)"), tr("AAA, normal text (7:1)"),
                       tr("AAA, large text (4.5:1)")});
    auto *levelLabel = newLabel(tr("&Fix to:"), QStringLiteral("lblLevel"), this);
    levelLabel->setBuddy(m_level);
    m_level->setAccessibleName(tr("Fix to"));
    m_webSafe = new QCheckBox(tr("&Web-safe only"), this);
    m_webSafe->setObjectName(QStringLiteral("chkWebSafe"));
    auto *fixRow = new QHBoxLayout;
    fixRow->addWidget(levelLabel);
    fixRow->addWidget(m_level);
    fixRow->addWidget(m_webSafe);
    fixRow->addStretch();

    m_message = newLabel(QString(), QStringLiteral("lblMessage"), this);
    m_message->setWordWrap(true);
    m_keepUnderlined = new QPushButton(tr("&Keep links underlined"), this);
    m_keepUnderlined->setObjectName(QStringLiteral("cmdKeepUnderlined"));
    m_fixTextInstead = new QPushButton(tr("Fix the &text colour instead"), this);
    m_fixTextInstead->setObjectName(QStringLiteral("cmdFixTextInstead"));
    connect(m_keepUnderlined, &QPushButton::clicked, this, &ContrastWindow::keepLinksUnderlined);
    connect(m_fixTextInstead, &QPushButton::clicked, this, &ContrastWindow::fixTextInstead);
    auto *offers = new QHBoxLayout;
    offers->addWidget(m_keepUnderlined);
    offers->addWidget(m_fixTextInstead);
    offers->addStretch();
    // The two offers start hidden; only a Fix that cannot pass shows them.
    hideOffers();

    auto *copyButton = new QPushButton(tr("&Copy Report"), this);
    copyButton->setObjectName(QStringLiteral("cmdCopyReport"));
    auto *closeButton = new QPushButton(tr("Close"), this);
    closeButton->setObjectName(QStringLiteral("cmdClose"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copyButton);
    buttons->addWidget(closeButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(m_hoverNote);
    layout->addWidget(m_underlined);
    layout->addLayout(fixRow);
    layout->addWidget(m_message);
    layout->addLayout(offers);
    layout->addStretch();
    layout->addLayout(buttons);
    // The window takes its layout's size, which grows with the seen columns and the picture rows;
    // keepOnScreen follows that.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Ctrl+C copies the report wherever the focus is in the window.
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    addAction(copy);
    connect(copy, &QAction::triggered, this, &ContrastWindow::copyReport);
    connect(copyButton, &QPushButton::clicked, this, &ContrastWindow::copyReport);
    connect(closeButton, &QPushButton::clicked, this, &ContrastWindow::close);
    // The verdicts and the Fix buttons depend on the level, so the lines are rebuilt.
    connect(m_level, &QComboBox::currentIndexChanged, this, &ContrastWindow::showFigures);
    connect(m_realLevels, &PictureLevels::ready, this, &ContrastWindow::showFigures);
    connect(m_seenLevels, &PictureLevels::ready, this, &ContrastWindow::showFigures);
    connect(&m_document, &PageDocument::refreshed, this, &ContrastWindow::followDocument);
    connect(&m_document, &PageDocument::hoverStyleChanged, this, &ContrastWindow::followDocument);
    // The check box follows a change made elsewhere. setChecked emits toggled only on a real
    // change, and the handler then writes the same value back.
    connect(&m_document, &PageDocument::linksUnderlinedChanged, this, [this] {
        m_underlined->setChecked(m_document.linksUnderlined());
        followDocument();
    });
    // A new picture invalidates both measures; the rows show as still reading until each is ready.
    connect(&m_document, &PageDocument::pictureChanged, this, [this] {
        restartPictureLevels(true, true);
        followDocument();
    });

    // Fills the lines at once, so the table has figures before either measure is ready.
    restartPictureLevels(true, true);
    showFigures();
}

// A table that shows all its lines without scrolling; its size follows what it shows.
void ContrastWindow::createTable()
{
    QFont bold = font();
    bold.setBold(true);
    m_table = new ContrastTable(bold, this);
    m_view = new QTableView(this);
    m_view->setObjectName(QStringLiteral("tblContrast"));
    m_view->setAccessibleName(tr("Contrast"));
    m_view->setModel(m_table);
    m_view->setShowGrid(false);
    m_view->setWordWrap(false);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    // Nothing in the table is chosen with the keyboard: Tab goes on to the rows' Fix buttons.
    m_view->setTabKeyNavigation(false);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QPalette page = m_view->palette(); // the table lies on the window, as the rest of its text does
    page.setColor(QPalette::Base, page.color(QPalette::Window));
    page.setColor(QPalette::Text, page.color(QPalette::WindowText));
    m_view->setPalette(page);
    // Slots 0, 5 and 10 open the three groups, so their heading rows get one cell across the whole
    // table.
    for (int slot = 0; slot < ContrastTable::SlotCount; ++slot) {
        if (slot == 0 || slot == PictureSlots || slot == TextSlots)
            m_view->setSpan(ContrastTable::headingRowOfSlot(slot), 0, 1, ContrastTable::ColumnCount);
        // The view shows and hides the cell's widget with its line; the button inside shows while the
        // pair fails.
        auto *cell = new QWidget;
        // The view takes ownership of the cell through setIndexWidget, and the button lives inside
        // it.
        auto *button = m_fixButtons[size_t(slot)] = new QPushButton(tr("Fix"), cell);
        button->setObjectName(QStringLiteral("cmdFix") + ContrastTable::pairKey(slot));
        auto *fill = new QHBoxLayout(cell);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(button);
        m_view->setIndexWidget(m_table->index(ContrastTable::rowOfSlot(slot), ContrastTable::Fix), cell);
        connect(button, &QPushButton::clicked, this, [this, slot] { fix(slot); });
    }
}

// At the right of the owner where the screen has room for the whole window, else below it.
void ContrastWindow::display()
{
    // Placed only when first shown, so a window the user has moved stays where it is. adjustSize
    // comes first so that width() and height() are final.
    if (m_owner && !isVisible()) {
        adjustSize();
        const QRect owner = m_owner->frameGeometry();
        const QRect screen = m_owner->screen()->availableGeometry();
        // The +1s turn QRect's inclusive right and bottom edges into end positions. With the owner
        // ending at 800, a width of 500 and the screen ending at 1280, the right side does not
        // fit. With the owner's bottom at 600, a height of 400 and the screen's bottom at 1024,
        // the window goes below at 600. If it fit neither way, it would go to the right.
        if (owner.right() + 1 + width() <= screen.right() + 1 || owner.bottom() + 1 + height() > screen.bottom() + 1)
            move(owner.right() + 1, owner.top());
        else
            move(owner.left(), owner.bottom() + 1);
        keepOnScreen();
    }
    show();
    raise();
    activateWindow();
}

// The window grows with the simulation's columns and the picture's rows: it stays within the screen.
void ContrastWindow::keepOnScreen()
{
    const QRect screen = this->screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // With the screen ending at 1280 and a frame at 1000 that is 400 wide, min(1000, 880) moves
    // the frame to 880. The outer max wins when the window is wider than the screen, so the left
    // edge stays in sight.
    const int x = std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y = std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    if (x != frame.left() || y != frame.top())
        move(x, y);
}

void ContrastWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A hidden window is placed by display instead.
    if (isVisible())
        keepOnScreen();
}

void ContrastWindow::setVisionMode(VisionMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    // The header of the seen columns names the mode in lower case.
    m_table->setSeenBy(visionModeName(mode).toLower());
    // The real picture measure does not depend on the mode, so only the seen one is restarted.
    restartPictureLevels(false, true);
    showFigures();
}

QString ContrastWindow::report() const
{
    // Built from the real audit only; the simulated figures are not part of the report.
    return contrastReport(m_rows);
}

void ContrastWindow::copyReport()
{
    clipboardSetText(report());
}

// A message about the last Fix lasts until the page changes some other way.
void ContrastWindow::followDocument()
{
    if (!m_fixing) {
        m_message->clear();
        hideOffers();
    }
    showFigures();
}

void ContrastWindow::restartPictureLevels(bool real, bool seen)
{
    // Without a picture both measures get an empty image. So does the seen measure under normal
    // vision, where its columns are hidden.
    const QImage &picture = m_document.hasPicture() ? m_document.picture() : QImage();
    if (real)
        m_realLevels->setPicture(picture, VisionMode::Normal);
    if (seen)
        m_seenLevels->setPicture(m_mode == VisionMode::Normal ? QImage() : picture, m_mode);
}

void ContrastWindow::showFigures()
{
    const HoverRule hover = SystemColors::hoverRule(m_document.hoverStyle());
    const bool underlined = m_document.linksUnderlined();
    // m_rows keeps the real audit for report; the seen rows are needed only during this call.
    m_rows = contrastAudit(m_document.scheme(), hover, m_realLevels->levels(), underlined);
    const bool seeing = m_mode != VisionMode::Normal;
    const QList<ContrastRow> seenRows =
        seeing ? contrastAudit(seenScheme(m_document.scheme(), m_mode), seenHoverRule(hover, m_mode),
                               m_seenLevels->levels(), underlined)
               : QList<ContrastRow>();

    // The pointers into m_rows and seenRows are used only within this call; showRow copies what it
    // needs into the line. A slot with no audit row stays null, and where two rows map to one
    // slot, the later one wins.
    std::array<const ContrastRow *, ContrastTable::SlotCount> real{};
    std::array<const ContrastRow *, ContrastTable::SlotCount> seen{};
    for (const ContrastRow &row : m_rows) {
        if (const int slot = slotOfRow(row); slot >= 0)
            real[size_t(slot)] = &row;
    }
    for (const ContrastRow &row : seenRows) {
        if (const int slot = slotOfRow(row); slot >= 0)
            seen[size_t(slot)] = &row;
    }
    for (int slot = 0; slot < ContrastTable::SlotCount; ++slot)
        showRow(slot, hover, real[size_t(slot)], seen[size_t(slot)]);

    // The picture group's heading hides with the picture, and each picture row is hidden in
    // showRow.
    m_view->setRowHidden(ContrastTable::headingRowOfSlot(PictureSlots), !m_document.hasPicture());
    m_view->setColumnHidden(ContrastTable::SeenRatio, !seeing);
    m_view->setColumnHidden(ContrastTable::SeenVerdict, !seeing);
    m_hoverNote->setVisible(hover.background.has_value());
}

// A picture row shows while the picture does (not Hover's when the hover covers the picture with its
// own background); until the picture has been read it shows no figures.
void ContrastWindow::showRow(int slot, const HoverRule &hover, const ContrastRow *row, const ContrastRow *seen)
{
    const int role = ContrastTable::roleOfSlot(slot);
    const bool pictureRow = slot >= PictureSlots && slot < TextSlots;
    // Role 4 is Hover, which has its own background when the hover rule gives one.
    const bool ownBackground = role == 4 && hover.background;
    // Every row on the background or against the text always shows. A picture row shows only while
    // there is a picture.
    const bool shown = !pictureRow || (m_document.hasPicture() && !ownBackground);
    m_view->setRowHidden(ContrastTable::rowOfSlot(slot), !shown);
    QPushButton *fixButton = m_fixButtons[size_t(slot)];
    if (!shown) {
        fixButton->hide();
        return;
    }

    ContrastTable::Line line;
    const QString roleName = tr(RoleNames[role]);
    if (slot >= TextSlots)
        line.pair = tr("%1 on text").arg(roleName);
    else if (pictureRow)
        line.pair = tr("%1 on picture").arg(roleName);
    else if (ownBackground)
        line.pair = tr("%1 on hover background").arg(roleName);
    else
        line.pair = tr("%1 on background").arg(roleName);

    const auto figures = [](const ContrastRow *figures, QString &ratio, QString &verdict) {
        if (!figures) {
            // A missing row means the picture measure has not yet given levels for this pair.
            ratio = QStringLiteral("\u2014");
            verdict = tr("reading the picture");
            return;
        }
        const bool underlinedLink = figures->check == ContrastCheck::AgainstText && figures->underlined;
        ratio = ratioCell(*figures);
        // An underlined link against the text passes without the 3:1 ratio, so its verdict says
        // so.
        verdict = underlinedLink ? tr("underlined, needs no 3:1") : verdictText(*figures);
    };
    figures(row, line.ratio, line.verdict);
    // The seen columns are hidden under normal vision, so they are left empty then.
    if (m_mode != VisionMode::Normal)
        figures(seen, line.seenRatio, line.seenVerdict);

    if (!pictureRow) {
        const Element element = RowElements[role];
        line.hasSample = true;
        line.sampleText = m_document.elementColor(element);
        line.sampleFont = font();
        // The sample is underlined as the page draws the role: hover by the hover rule, text
        // never, and the links by the page's setting.
        line.sampleFont.setUnderline(element == Element::Hover  ? hover.underline
                                     : element == Element::Text ? false
                                                                : m_document.linksUnderlined());
        // Links against the text sit on the text colour, hover with its own background on that
        // background, and the rest on the page background.
        line.sampleBack = slot >= TextSlots ? m_document.elementColor(Element::Text)
                          : ownBackground   ? toQColor(*hover.background)
                                            : m_document.elementColor(Element::BG);
    }
    // A picture row still being read offers no Fix.
    bool failing = false;
    // A check against the text fails only if the 3:1 ratio is missed and the links are not
    // underlined. The other checks are measured at the chosen level. A null row fails nothing.
    if (row && row->check == ContrastCheck::AgainstText)
        failing = !row->passesAgainstText() && !row->underlined;
    else if (row)
        failing = !row->passes(chosenLevel());
    // The name is kept on the button even while it is hidden, and the table offers it only while
    // the pair fails.
    const QString name = tr("Fix %1").arg(line.pair);
    line.fix = failing ? name : QString();
    m_table->setLine(slot, line);
    fixButton->setVisible(failing);
    // Assistive technology hears of every change of a name: only real changes are made.
    if (fixButton->accessibleName() != name)
        fixButton->setAccessibleName(name);
}

ContrastLevel ContrastWindow::chosenLevel() const
{
    // The clamp keeps the index inside the four items, and it maps -1 (no current item) to the
    // first level.
    return AllContrastLevels[size_t(std::clamp(m_level->currentIndex(), 0, 3))];
}

// The role's colour becomes the nearest that passes every check the role is part of, through the
// editing road: the element is selected and the fields, the preview and the body tag follow. Where
// no colour of the role's hue can, the window says so and offers what can.
void ContrastWindow::fix(int slot)
{
    // The slot decides only the role, so the visited link on the background and on the picture fix
    // the same colour against every check of that role.
    const Element element = RowElements[ContrastTable::roleOfSlot(slot)];
    const ContrastLevel level = chosenLevel();
    const ContrastPage page = contrastPage();
    const RoleFix fixed = fixRole(page, element, level, m_webSafe->isChecked());
    const QString roleName = tr(RoleNames[ContrastTable::roleOfSlot(slot)]);
    // Kept for keepLinksUnderlined, which treats Hover differently from the links.
    m_offerRole = element;
    m_keepUnderlined->setVisible(fixed.keepUnderlined);
    m_textInstead = fixed.textInstead;
    m_fixTextInstead->setVisible(fixed.textInstead.has_value());
    if (!fixed.color) {
        // The links the text keeps passing are named only where they are what stands in the way.
        QList<ContrastRequirement> requirements = roleRequirements(page, element, level);
        QList<ContrastRequirement> own = requirements;
        own.removeIf([](const ContrastRequirement &r) { return r.kind == ContrastRequirement::Kind::AgainstLink; });
        const Rgb color = page.scheme[element].color;
        // If the role cannot meet its own checks even without the links, the links are left out of
        // the message; they are named only where they are what blocks the fix.
        if (!(m_webSafe->isChecked() ? fixContrastJointlyWebSafe(color, own) : fixContrastJointly(color, own)))
            requirements = own;
        QStringList checks;
        for (const ContrastRequirement &requirement : requirements) {
            switch (requirement.kind) {
            case ContrastRequirement::Kind::OnBackground:
                checks.append(tr("%1 on the background").arg(levelName(level)));
                break;
            case ContrastRequirement::Kind::OnHoverBackground:
                checks.append(tr("%1 on the hover background").arg(levelName(level)));
                break;
            case ContrastRequirement::Kind::OverPicture:
                checks.append(tr("%1 all over the picture").arg(levelName(level)));
                break;
            case ContrastRequirement::Kind::AgainstText:
                checks.append(tr("3:1 against the text"));
                break;
            case ContrastRequirement::Kind::AgainstLink:
                // Each link adds its own AgainstLink requirement, so the phrase is added only
                // once.
                if (!checks.contains(tr("3:1 against the links")))
                    checks.append(tr("3:1 against the links"));
                break;
            }
        }
        // Checks A, B and C read "A, B and C"; a single check stands alone, and an empty list
        // gives an empty string.
        const QString all =
            checks.size() > 1
                ? tr("%1 and %2").arg(checks.mid(0, checks.size() - 1).join(QStringLiteral(", ")), checks.last())
                : checks.value(0);
        m_message->setText(m_webSafe->isChecked()
                               ? tr("No web-safe colour passes %1: %2 is left as it is.").arg(all, roleName)
                               : tr("No colour of this hue passes %1: %2 is left as it is.").arg(all, roleName));
        return;
    }
    // The colour is written as hex digits; the document's refresh then runs followDocument, which
    // keeps this message.
    m_fixing = true;
    m_document.setElementColor(element, hexDigits(*fixed.color));
    m_fixing = false;
    m_message->setText(tr("%1 is now #%2.").arg(roleName, hexDigits(*fixed.color)));
}

ContrastPage ContrastWindow::contrastPage() const
{
    // The picture's levels go in only while there is a picture; without one the pointer is null.
    return {m_document.scheme(), SystemColors::hoverRule(m_document.hoverStyle()), m_document.linksUnderlined(),
            m_document.hasPicture() ? &m_realLevels->levels() : nullptr};
}

// The ways out a Fix that could not pass offered.
void ContrastWindow::keepLinksUnderlined()
{
    m_fixing = true;
    // Hover's underline belongs to the hover style, while the other links share the page's
    // setting.
    if (m_offerRole == Element::Hover) {
        HoverStyle style = m_document.hoverStyle();
        style.underline = true;
        m_document.setHoverStyle(style);
    } else {
        m_document.setLinksUnderlined(true);
    }
    m_fixing = false;
    hideOffers();
    m_message->setText(tr("The links keep their underline: they need no 3:1 against the text."));
}

void ContrastWindow::fixTextInstead()
{
    // Nothing to apply unless the last Fix offered a text colour.
    if (!m_textInstead)
        return;
    const Rgb text = *m_textInstead;
    m_fixing = true;
    m_document.setElementColor(Element::Text, hexDigits(text));
    m_fixing = false;
    hideOffers();
    m_message->setText(tr("%1 is now #%2.").arg(tr(RoleNames[0]), hexDigits(text)));
}

void ContrastWindow::hideOffers()
{
    m_keepUnderlined->hide();
    m_fixTextInstead->hide();
    // Cleared with the buttons so that a stale text colour is never applied.
    m_textInstead.reset();
}
