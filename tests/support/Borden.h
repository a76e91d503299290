#pragma once

#include "canvas/Bitmap.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <ostream>

// Readable QString values in test failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace tessar::test {

// The texts a board shows, in drawing order.
inline QStringList texts(const Bitmap& bord)
{
    QStringList out;
    for (const TextEntry& t : bord.texts())
        out << t.text;
    return out;
}

// The first logged text equal to `text` (null when absent).
inline const TextEntry* findText(const Bitmap& bord, const QString& text)
{
    for (const TextEntry& t : bord.texts())
        if (t.text == text)
            return &t;
    return nullptr;
}

inline void processEvents() { QCoreApplication::processEvents(); }

} // namespace tessar::test
