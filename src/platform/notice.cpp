#include "notice.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int ShownFor = 2500; // milliseconds
constexpr int Margin = 6;      // pixels from the window's edges

QLabel *noticeLabel(QWidget *window)
{
    const QString name = QStringLiteral("lblNotice");
    if (auto *label = window->findChild<QLabel *>(name, Qt::FindDirectChildrenOnly))
        return label;
    auto *label = new QLabel(window);
    label->setObjectName(name);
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
    QAccessibleEvent told(label, QAccessible::Alert);
    QAccessible::updateAccessibility(&told);
}
