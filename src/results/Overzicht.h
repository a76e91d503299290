#pragma once

#include "results/UitslagOpslag.h"

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace tessar {

// What the class overview shows: one class, one topic, one kind, the days from Van to Tot.
struct TOverzichtKeuze {
    QString Klas;
    QString Onderwerp;
    TSessieModus Modus = TSessieModus::Test;
    QDate Van;
    QDate Tot; // the last day included
};

// A pupil's items of one theme: how many, and how many were right at the first attempt.
struct TOverzichtCel {
    int Items = 0;
    int EersteGoed = 0;
};

// A theme that occurs in the chosen sessions. The most frequent mistakes of the theme join it
// once the items name their mistakes.
struct TOverzichtThema {
    int Thema = 0;
    QString Naam;
};

// The grid of pupils x themes, with the totals of each row and each column.
struct TOverzicht {
    TOverzichtKeuze Keuze;
    std::vector<QString> Leerlingen; // as kept, sorted blind to case and accents
    std::vector<TOverzichtThema> Themas; // by theme number
    std::vector<std::vector<TOverzichtCel>> Cellen; // [leerling][thema]
    std::vector<TOverzichtCel> PerLeerling;
    std::vector<TOverzichtCel> PerThema;
    TOverzichtCel Totaal;
};

// One item of a cell, to list and open.
struct TOverzichtItem {
    qint64 SessieId = 0;
    QDateTime Begin;
    int Volgnummer = 0;
    bool EersteGoed = false;
    bool Goed = false;
};

// The overview of the kept sessions that meet the choice; nothing when the file cannot be read.
std::optional<TOverzicht> MaakOverzicht(const TUitslagOpslag& opslag, const TOverzichtKeuze& keuze);
// The items of one pupil and theme under the same choice, oldest first.
std::vector<TOverzichtItem> OverzichtItems(
    const TUitslagOpslag& opslag, const TOverzichtKeuze& keuze, const QString& leerling, int thema);

// A cell in words and numbers: "67 % (6)"; "" for a cell without items.
QString CelTekst(const TOverzichtCel& cel);
// "4 van 6 items goed bij de eerste poging".
QString CelUitleg(const TOverzichtCel& cel);
// The cell's colour beside its numbers: red to green by the share right at the first attempt.
QColor CelKleur(const TOverzichtCel& cel);
// The title of the overview: "Klasoverzicht 2b, Rechte Lijnen, Test, 01-09-2026 t/m 21-12-2026".
QString OverzichtTitel(const TOverzichtKeuze& keuze);
// The grid as a CSV file for a Dutch spreadsheet: per theme the percentage and the number of
// items, then the totals.
QByteArray OverzichtAlsCsv(const TOverzicht& overzicht);
// The grid as an HTML table for the PDF (coloured cells, each with its numbers).
QString OverzichtAlsHtml(const TOverzicht& overzicht);
// Writes the grid as a landscape A4 PDF; false when the file cannot be written.
bool SchrijfOverzichtPdf(const QString& pad, const TOverzicht& overzicht);

} // namespace tessar
