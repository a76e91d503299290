#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tessar {

enum class MessageKind { Error, Warning };

// Shows a modal message with an error or warning icon and one OK button. Every message of
// the program goes through here, so tests can capture and answer them.
void showMessage(QWidget* parent, MessageKind kind, const QString& text);

using MessageHandler = std::function<void(MessageKind, const QString&)>;

// Replaces the message box while the returned guard lives (tests record instead of blocking).
class ScopedMessageHandler {
public:
    explicit ScopedMessageHandler(MessageHandler handler);
    ~ScopedMessageHandler();
    ScopedMessageHandler(const ScopedMessageHandler&) = delete;
    ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

private:
    MessageHandler previous_;
};

} // namespace tessar
