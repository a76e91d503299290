/*
 * Removes the teacher's code from a results file on the command line. The checks run from the
 * outside in: first the file and the rights on it, then the opening of the store, then the state
 * of the code, and the question comes last. Each failing step returns at once, so the code is
 * still in place unless the final Wis() is reached.
 */
#include "results/DocentcodeWissen.h"

#include "results/Docentcode.h"
#include "results/UitslagOpslag.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace tessar {

int DocentcodeWissen(const QString& pad, QTextStream& in, QTextStream& uit)
{
    const QString plek = QDir::toNativeSeparators(pad);
    // A missing file is tested before the rights, because QFileInfo also calls a missing file
    // unreadable and the user would get the wrong message.
    const QFileInfo bestand(pad);
    if (!bestand.exists() || !bestand.isFile()) {
        uit << QStringLiteral("Er is geen uitslagenbestand %1.").arg(plek) << Qt::endl;
        return 1;
    }
    // The store writes beside the file as well (its journal), so the folder must be writable too.
    if (!bestand.isReadable() || !bestand.isWritable() || !QFileInfo(bestand.absolutePath()).isWritable()) {
        uit << QStringLiteral("U mag het uitslagenbestand %1 niet wijzigen; de docentcode blijft.").arg(plek)
            << Qt::endl;
        return 1;
    }
    TUitslagOpslag opslag(pad);
    // Printed whether or not the store opens, since a failed Open() adds no text of its own.
    if (!opslag.Melding().Tekst.isEmpty())
        uit << opslag.Melding().Tekst << ' ' << opslag.Melding().Uitleg << Qt::endl;
    if (!opslag.Open())
        return 1;
    TDocentcode code(opslag);
    switch (code.Staat()) {
    case TCodeStaat::Ingesteld:
        break;
    case TCodeStaat::Onleesbaar:
        uit << QStringLiteral("Het uitslagenbestand %1 kan niet worden gelezen.").arg(plek) << Qt::endl;
        return 1;
    case TCodeStaat::NietIngesteld:
    case TCodeStaat::NooitVragen:
        uit << QStringLiteral("Er is geen docentcode ingesteld in %1.").arg(plek) << Qt::endl;
        return 0;
    }
    // The question ends without a newline, so the flush is what puts it on the screen before
    // readLine() waits.
    uit << QStringLiteral("De docentcode van %1 verwijderen? Typ ja om te bevestigen: ").arg(plek)
        << Qt::flush;
    // Spaces and capitals do not matter, so " JA " confirms. At the end of the input readLine()
    // gives a null string, which counts as a refusal.
    const QString antwoord = in.readLine().trimmed().toLower();
    if (antwoord != QLatin1String("ja") && antwoord != QLatin1String("j")) {
        uit << QStringLiteral("Er is niets veranderd.") << Qt::endl;
        return 1;
    }
    if (!code.Wis()) {
        uit << QStringLiteral("De docentcode kon niet worden verwijderd (%1).").arg(opslag.Fout())
            << Qt::endl;
        return 1;
    }
    uit << QStringLiteral("De docentcode is verwijderd. Bij de volgende keer \"Uitslagen\" kan een nieuwe "
                          "worden ingesteld.")
        << Qt::endl;
    return 0;
}

} // namespace tessar
