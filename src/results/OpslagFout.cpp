/*
 * Sorts SQLite errors into a few kinds that a caller can act on and a user can read. Both Van
 * functions pass a code to SoortVanCode and keep the full code in Technisch; Tijdelijk,
 * Onbruikbaar and Omschrijving then look only at the kind.
 */
#include "results/OpslagFout.h"

#include <QDir>
#include <QSqlError>

namespace tessar {

namespace {

// SQLite's primary result codes (the low byte of an extended code).
enum SqliteCode {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadonly = 8,
    kIoerr = 10,
    kCorrupt = 11,
    kFull = 13,
    kCantopen = 14,
    kNotadb = 26,
};

// An extended code carries detail above its low byte: 517 is 2 * 256 + 5, and the mask leaves 5,
// which is busy. Without the mask it would end up as Anders.
TFoutSoort SoortVanCode(int code)
{
    switch (code & 0xff) {
    case kBusy:
    case kLocked:
        return TFoutSoort::Bezet;
    case kFull:
        return TFoutSoort::Vol;
    case kIoerr:
        return TFoutSoort::Schijf;
    case kCorrupt:
        return TFoutSoort::Beschadigd;
    case kNotadb:
        return TFoutSoort::GeenDatabase;
    case kReadonly:
    case kPerm:
        return TFoutSoort::AlleenLezen;
    case kCantopen:
        return TFoutSoort::NietTeOpenen;
    default:
        return TFoutSoort::Anders;
    }
}

} // namespace

TOpslagFout TOpslagFout::Van(const QSqlError& fout)
{
    bool getal = false;
    // An error without a numeric code leaves getal false; it becomes Anders and keeps only its
    // text.
    const int code = fout.nativeErrorCode().toInt(&getal);
    TOpslagFout f;
    f.Soort = getal ? SoortVanCode(code) : TFoutSoort::Anders;
    f.Technisch = fout.text().trimmed();
    if (getal)
        f.Technisch += QStringLiteral(" (SQLite %1)").arg(code);
    return f;
}

TOpslagFout TOpslagFout::Van(int code, const QString& tekst)
{
    // Code 0 is SQLite's success, so it counts as no code at all and stays out of the text.
    return { code != 0 ? SoortVanCode(code) : TFoutSoort::Anders,
        code != 0 ? QStringLiteral("%1 (SQLite %2)").arg(tekst.trimmed()).arg(code) : tekst.trimmed() };
}

bool TOpslagFout::Tijdelijk() const
{
    // AlleenLezen and NietTeOpenen fall in neither this group nor that of Onbruikbaar, so a caller
    // has to deal with them separately.
    return Soort == TFoutSoort::Bezet || Soort == TFoutSoort::Vol || Soort == TFoutSoort::Schijf;
}

bool TOpslagFout::Onbruikbaar() const
{
    return Soort == TFoutSoort::Beschadigd || Soort == TFoutSoort::GeenDatabase;
}

QString TOpslagFout::Omschrijving() const
{
    switch (Soort) {
    case TFoutSoort::Bezet:
        return QStringLiteral("het bestand is bezet door een ander programma");
    case TFoutSoort::Vol:
        return QStringLiteral("de schijf is vol");
    case TFoutSoort::Schijf:
        return QStringLiteral("lezen of schrijven op de schijf is mislukt");
    case TFoutSoort::Beschadigd:
        return QStringLiteral("het bestand is beschadigd");
    case TFoutSoort::GeenDatabase:
        return QStringLiteral("het bestand is geen uitslagenbestand");
    case TFoutSoort::AlleenLezen:
        return QStringLiteral("het bestand of de map mag niet worden beschreven");
    case TFoutSoort::NietTeOpenen:
        return QStringLiteral("het bestand kan niet worden geopend");
    case TFoutSoort::SessieBezig:
        return QStringLiteral("de sessie is nog bezig");
    case TFoutSoort::Anders:
        break;
    }
    return QStringLiteral("een onverwachte fout");
}

QString TOpslagFout::Detail(const QString& pad) const
{
    const QString plek = QDir::toNativeSeparators(pad);
    // Both texts go in with one arg call, so a % in the path is not taken for a place marker.
    return Technisch.isEmpty() ? plek : QStringLiteral("%1: %2").arg(plek, Technisch);
}

} // namespace tessar
