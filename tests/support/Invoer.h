#pragma once

#include "support/Driver.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <vector>

namespace tessar::test {

// The program's screens that are shown now.
inline std::vector<Screen*> zichtbareSchermen()
{
    std::vector<Screen*> schermen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w); s && s->isVisible())
            schermen.push_back(s);
    return schermen;
}

// The pupil sees exactly one screen, and it is the one that takes input: the open modal screen,
// or the menu when none is open.
inline ::testing::AssertionResult EenActiefScherm(Driver& d)
{
    const std::vector<Screen*> zichtbaar = zichtbareSchermen();
    QString namen;
    for (Screen* s : zichtbaar)
        namen += QLatin1Char(' ') + s->objectName();
    if (zichtbaar.size() != 1)
        return ::testing::AssertionFailure() << zichtbaar.size() << " screens shown:" << namen.toStdString();
    Screen* boven = d.active();
    if (zichtbaar.front() != boven)
        return ::testing::AssertionFailure()
            << "shown:" << namen.toStdString() << ", input goes to " << boven->objectName().toStdString();
    auto* modaal = QApplication::activeModalWidget();
    if (modaal && modaal != boven)
        return ::testing::AssertionFailure() << "a hidden modal window " << modaal->objectName().toStdString()
                                             << " blocks " << boven->objectName().toStdString();
    return ::testing::AssertionSuccess();
}

// Queues a key press and release for the control that has the focus (else the top screen), as
// the window system queues the keys of a pupil typing faster than the program handles them.
inline void postKey(
    Driver& d, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {})
{
    QWidget* doel = QApplication::focusWidget();
    if (!doel)
        doel = d.active();
    QCoreApplication::postEvent(doel, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(doel, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

// Alt + letter, as typed.
inline void postAlt(Driver& d, char letter)
{
    postKey(d, Qt::Key(Qt::Key_A + (letter - 'a')), Qt::AltModifier, QString(QLatin1Char(letter)));
}

// Queues a click (press and release) in the middle of a control.
inline void postClick(QWidget* w)
{
    const QPointF midden = QRectF(w->rect()).center();
    const QPointF scherm = w->mapToGlobal(midden);
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonPress, midden, scherm, Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(
        w, new QMouseEvent(QEvent::MouseButtonRelease, midden, scherm, Qt::LeftButton, Qt::NoButton, {}));
}

} // namespace tessar::test
