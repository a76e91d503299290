// The program's start-up up to the shown menu, then an immediate end: what the start-up
// benchmark measures as a child process.
#include "app/Programma.h"
#include "platform/Display.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tessar::TProgramma programma(tessar::primaryDisplayMetrics());
    programma.Start();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
