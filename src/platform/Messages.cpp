#include "platform/Messages.h"

#include <QApplication>
#include <QMessageBox>

namespace tessar {

namespace {
MessageHandler& currentHandler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

void showMessage(QWidget* parent, MessageKind kind, const QString& text)
{
    if (currentHandler()) {
        currentHandler()(kind, text);
        return;
    }
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::Warning,
        QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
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
