#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace tessar {

enum class MessageKind { Error, Warning };

// A message as the pupil sees it: the message itself and, in a part of its own below it, an
// informative line (what may be typed in the field, say); that line may be empty.
struct Message {
    MessageKind kind = MessageKind::Error;
    QString text;
    QString informative;
};

// Shows a modal message with an error or warning icon and one OK button, in the font size of
// the screen that shows it; Enter, Space and Escape close it. Every message of the program
// goes through here, so tests can capture and answer them.
void showMessage(QWidget* parent, MessageKind kind, const QString& text, const QString& informative = {});

// The title of every message box (the program's title).
void setMessageTitle(const QString& title);

using MessageHandler = std::function<void(const Message&)>;

// Replaces the message box while the returned guard lives (tests record instead of blocking).
// An empty handler shows the real box again.
class ScopedMessageHandler {
public:
    explicit ScopedMessageHandler(MessageHandler handler);
    // A handler that needs only the kind and the message itself.
    explicit ScopedMessageHandler(std::function<void(MessageKind, const QString&)> handler);
    ~ScopedMessageHandler();
    ScopedMessageHandler(const ScopedMessageHandler&) = delete;
    ScopedMessageHandler& operator=(const ScopedMessageHandler&) = delete;

private:
    MessageHandler previous_;
};

} // namespace tessar
