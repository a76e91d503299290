#include "app/Programma.h"
#include "platform/Desktop.h"
#include "platform/Display.h"
#include "platform/TextInput.h"
#include "results/Uitslagen.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    // The version is asked by scripts and package checks, which may have no display.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("Tessar Algebra %s\n", TESSAR_VERSION);
            return 0;
        }
    }
    // Without any display the toolkit would abort with its own advice; one clear line instead.
    if (!tessar::environmentNamesADisplay()) {
        std::fprintf(stderr, "%s\n", tessar::kGeenBeeldscherm);
        return 1;
    }
    tessar::chooseTextInput();
    tessar::DesktopStartGuard guard;
    QApplication app(argc, argv);
    guard.release();
    QApplication::setApplicationName(QStringLiteral("tessar"));
    QApplication::setApplicationVersion(QStringLiteral(TESSAR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("nl.veltrum.tessar"));
    tessar::TUitslagen uitslagen(tessar::TUitslagOpslag::StandaardPad());
    tessar::TProgramma programma(tessar::primaryDisplayMetrics(), &uitslagen);
    programma.Start([] { QApplication::quit(); });
    return app.exec();
}
