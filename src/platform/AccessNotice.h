#pragma once

#include <QWidget>

namespace tessar {

// Speaks a text for a control that keeps the focus: readers present a notification when it
// shows, as they present a control when it gets the focus. It takes no room on the screen.
class AccessNotice : public QWidget {
    Q_OBJECT

public:
    explicit AccessNotice(QWidget* window)
        : QWidget(window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
    }
};

} // namespace tessar
