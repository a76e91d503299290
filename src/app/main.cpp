#include "app/Programma.h"
#include "platform/Display.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessar"));
    QApplication::setDesktopFileName(QStringLiteral("nl.veltrum.tessar"));
    tessar::TProgramma programma(tessar::primaryDisplayMetrics());
    programma.Start([] { QApplication::quit(); });
    return app.exec();
}
