/*
 * Stores hints as a dynamic property of their widgets and keeps the status bar's caption in step
 * with the mouse. An event filter on the whole application follows Enter and Leave to know the
 * hovered widget. Each refresh starts from that widget if it is visible within the target screen,
 * otherwise from the screen itself, and climbs the parents until a hint is found.
 */
#include "platform/Hints.h"

#include "platform/Controls.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace tessar {

namespace {
constexpr const char* kHintProperty = "tessarHint";
}

void setHint(QWidget* widget, const QString& hint)
{
    widget->setProperty(kHintProperty, hint);
    widget->setToolTip(shortHint(hint));
    if (!longHint(hint).isEmpty())
        widget->setAccessibleDescription(longHint(hint));
}

QString hintOf(const QWidget* widget)
{
    return widget ? widget->property(kHintProperty).toString() : QString();
}

QString shortHint(const QString& hint)
{
    // Only the first bar divides: in "Open|Opens a file" it is at 4, so the short part is the 4
    // characters before it and the long part starts at 5.
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString& hint)
{
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

QString effectiveLongHint(const QWidget* widget)
{
    // The climb ends at the window, so a screen does not inherit hints from a parent window.
    for (const QWidget* w = widget; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QString hint = hintOf(w);
        if (!hint.isEmpty())
            return longHint(hint);
        if (w->isWindow())
            break;
    }
    return {};
}

HintRouter::HintRouter(QObject* parent)
    : QObject(parent)
{
    qApp->installEventFilter(this);
}

HintRouter::~HintRouter()
{
    // The application object may already be gone when the router is destroyed.
    if (qApp)
        qApp->removeEventFilter(this);
}

void HintRouter::setTarget(QWidget* screen, Panel* statusBar)
{
    screen_ = screen;
    statusBar_ = statusBar;
    refresh();
}

void HintRouter::refresh()
{
    QWidget* source = screen_;
    if (hovered_ && screen_ && (hovered_ == screen_ || screen_->isAncestorOf(hovered_))
        && hovered_->isVisible())
        source = hovered_;
    current_ = effectiveLongHint(source);
    if (statusBar_)
        statusBar_->setCaption(current_);
}

bool HintRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched->isWidgetType()) {
        hovered_ = static_cast<QWidget*>(watched);
        refresh();
    } else if (event->type() == QEvent::Leave && watched == hovered_) {
        // Qt sends no new Enter to a parent when the mouse moves back onto it from a child, so the
        // parent is taken as hovered here.
        QWidget* w = hovered_;
        hovered_ = w->isWindow() ? nullptr : w->parentWidget();
        refresh();
    }
    // The filter only watches; returning true would keep the event from its widget.
    return false;
}

} // namespace tessar
