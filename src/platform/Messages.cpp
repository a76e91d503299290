/*
 * Shows a modal message box, or passes the message to a handler when one is installed. The handler
 * and the title each live in one static slot shared by the whole program. A guard moves the
 * present handler into itself and puts it back when destroyed, so guards can be nested but must
 * end in reverse order.
 */
#include "platform/Messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>

namespace tessar {

namespace {
MessageHandler& currentHandler()
{
    // Created at the first call, so it is ready even for code that runs during static
    // initialisation.
    static MessageHandler handler;
    return handler;
}

QString& title()
{
    static QString t;
    return t;
}
} // namespace

void setMessageTitle(const QString& t) { title() = t; }

void showMessage(QWidget* parent, MessageKind kind, const QString& text, const QString& informative)
{
    // With a handler installed no box is built, the parent is ignored and the call does not wait
    // for the user.
    if (currentHandler()) {
        currentHandler()({ kind, text, informative });
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning,
        title().isEmpty() ? QApplication::applicationDisplayName() : title(), text, QMessageBox::Ok, parent);
    box.setInformativeText(informative);
    if (parent) {
        // The screen's own font, scaled with it, and an icon of a matching size.
        const QFont font = parent->window()->font();
        box.setFont(font);
        const QFontMetrics fm(font);
        // Twice the line height, but at least 32: a font 20 pixels high gives 40, one of 12 gives
        // 32.
        const int side = std::max(32, fm.height() * 2);
        const QIcon icon = box.style()->standardIcon(
            kind == MessageKind::Error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning,
            nullptr, &box);
        // An icon may supply a pixmap smaller than requested, hence the extra scaling. Without a
        // style icon the box keeps the one set by its constructor.
        if (!icon.isNull())
            box.setIconPixmap(
                icon.pixmap(side, side).scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // A long informative line wraps into two lines at most, within the calling screen.
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setMinimumWidth(std::min(fm.horizontalAdvance(informative) / 2 + 4 * fm.averageCharWidth(),
                parent->window()->width() * 3 / 4));
    }
    box.setEscapeButton(QMessageBox::Ok);
    // Runs an event loop of its own and returns once the box is closed.
    box.exec();
    if (parent)
        parent->activateWindow();
}

ScopedMessageHandler::ScopedMessageHandler(MessageHandler handler)
    : previous_(std::move(currentHandler()))
{
    currentHandler() = std::move(handler);
}

// An empty function has to become an empty MessageHandler: wrapped in the lambda it would count as
// installed, and the first message would throw std::bad_function_call.
ScopedMessageHandler::ScopedMessageHandler(std::function<void(MessageKind, const QString&)> handler)
    : ScopedMessageHandler(handler
            ? MessageHandler([h = std::move(handler)](const Message& m) { h(m.kind, m.text); })
            : MessageHandler())
{
}

ScopedMessageHandler::~ScopedMessageHandler() { currentHandler() = std::move(previous_); }

} // namespace tessar
