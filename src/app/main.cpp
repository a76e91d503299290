#include "app/Programma.h"
#include "platform/Display.h"
#include "results/Uitslagen.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessar"));
    QApplication::setDesktopFileName(QStringLiteral("nl.veltrum.tessar"));
    tessar::TUitslagen uitslagen(tessar::TUitslagOpslag::StandaardPad());
    tessar::TProgramma programma(tessar::primaryDisplayMetrics(), &uitslagen);
    programma.Start([] { QApplication::quit(); });
    return app.exec();
}
