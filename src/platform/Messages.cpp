#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>
#include <QStyle>

namespace tessar {

namespace {
MessageHandler& currentHandler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void showMessage(QWidget* parent, MessageKind kind, const QString& text, const QString& informative)
{
    if (currentHandler()) {
        currentHandler()({ kind, text, informative });
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning,
        qApp->property("tessarTitle").toString(), text, QMessageBox::Ok, parent);
    box.setInformativeText(informative);
    if (parent) {
        // The screen's own font, scaled with it, and an icon of a matching size.
        const QFont font = parent->window()->font();
        box.setFont(font);
        const int side = std::max(32, QFontMetrics(font).height() * 2);
        const QIcon icon = box.style()->standardIcon(
            kind == MessageKind::Error ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning,
            nullptr, &box);
        if (!icon.isNull())
            box.setIconPixmap(icon.pixmap(side, side));
    }
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (parent)
        parent->activateWindow();
}

ScopedMessageHandler::ScopedMessageHandler(MessageHandler handler)
    : previous_(std::move(currentHandler()))
{
    currentHandler() = std::move(handler);
}

ScopedMessageHandler::~ScopedMessageHandler() { currentHandler() = std::move(previous_); }

} // namespace tessar
