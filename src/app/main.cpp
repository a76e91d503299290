#include "app/Programma.h"
#include "platform/Desktop.h"
#include "platform/Display.h"
#include "platform/TextInput.h"
#include "platform/Translations.h"
#include "results/DocentcodeWissen.h"
#include "results/Uitslagen.h"

#include <QApplication>
#include <QTextStream>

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
    // "--docentcode-wissen [bestand]" removes a forgotten teacher's code, on the terminal.
    if (argc >= 2 && std::strcmp(argv[1], "--docentcode-wissen") == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("tessar"));
        QTextStream in(stdin);
        QTextStream uit(stdout);
        const QString pad
            = argc >= 3 ? QString::fromLocal8Bit(argv[2]) : tessar::TUitslagOpslag::StandaardPad();
        return tessar::DocentcodeWissen(pad, in, uit);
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
    // Qt's standard dialogs (save, print, messages) in Dutch, like the rest of the program.
    tessar::installQtTranslations(app);
    QApplication::setApplicationName(QStringLiteral("tessar"));
    QApplication::setApplicationVersion(QStringLiteral(TESSAR_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("nl.veltrum.tessar"));
    tessar::TUitslagen uitslagen(tessar::TUitslagOpslag::StandaardPad());
    tessar::TProgramma programma(tessar::primaryDisplayMetrics(), &uitslagen);
    programma.Start([] { QApplication::quit(); });
    return app.exec();
}
