#include "notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTimer>

namespace {

const QString NoticeName = QStringLiteral("lblNotice");

// To assistive technology the notice is a notification (AT-SPI's notification role, which screen
// readers speak as it shows), not a label they pass over as part of the window.
class NoticeAccessible : public QAccessibleWidget
{
public:
    explicit NoticeAccessible(QWidget *notice) : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *noticeAccessible(const QString &className, QObject *object)
{
    if (className == u"QLabel" && object && object->objectName() == NoticeName)
        return new NoticeAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

constexpr int ShownFor = 2500; // milliseconds
constexpr int Margin = 6;      // pixels from the window's edges

QLabel *noticeLabel(QWidget *window)
{
    if (auto *label = window->findChild<QLabel *>(NoticeName, Qt::FindDirectChildrenOnly))
        return label;
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled)
    auto *label = new QLabel(window);
    label->setObjectName(NoticeName);
    label->setTextFormat(Qt::PlainText);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    label->setMargin(4);
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    // The desktop's tooltip colours, both of them, so that it reads on any palette.
    label->setBackgroundRole(QPalette::ToolTipBase);
    label->setForegroundRole(QPalette::ToolTipText);
    label->setAutoFillBackground(true);
    auto *hide = new QTimer(label);
    hide->setObjectName(QStringLiteral("noticeTimer"));
    hide->setSingleShot(true);
    QObject::connect(hide, &QTimer::timeout, label, &QWidget::hide);
    return label;
}

} // namespace

void showNotice(QWidget *window, const QString &text)
{
    QLabel *label = noticeLabel(window);
    label->setText(text);
    label->setAccessibleName(text);
    label->adjustSize();
    const int width = qMin(label->width(), window->width() - 2 * Margin);
    label->setGeometry((window->width() - width) / 2, window->height() - label->height() - Margin, width,
                       label->height());
    label->show();
    label->raise();
    label->findChild<QTimer *>()->start(ShownFor);
    // Screen readers speak a notification that shows, and one whose text changes while it shows.
    QAccessibleEvent named(label, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent told(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&told);
}
