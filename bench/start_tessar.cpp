// The program's start-up up to the shown menu, then an immediate end: what the start-up
// benchmark measures as a child process. With "--lijnen" it then opens the lines practice
// screen as the menu's Oefenen button does, the first time in this process, and prints how many
// milliseconds that took.
#include "app/Programma.h"
#include "app/Tessarmain.h"
#include "platform/Display.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tessar::TProgramma programma(tessar::primaryDisplayMetrics());
    programma.Start();
    if (argc > 1 && std::strcmp(argv[1], "--lijnen") == 0) {
        QTimer::singleShot(0, &app, [&programma] {
            const auto begin = std::chrono::steady_clock::now();
            programma.TessarMain().LijnOefenButton->click();
            QApplication::processEvents();
            const auto end = std::chrono::steady_clock::now();
            std::printf("%.3f\n", std::chrono::duration<double, std::milli>(end - begin).count());
            std::fflush(stdout);
            // Ends the run loop without asking the open screens to close.
            QCoreApplication::exit(0);
        });
    } else {
        QTimer::singleShot(0, &app, &QApplication::quit);
    }
    return app.exec();
}
