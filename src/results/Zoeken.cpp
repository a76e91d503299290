#include "results/Zoeken.h"

namespace tessar {

namespace {

// Letters that carry their mark in the letter itself, so decomposition leaves them whole.
QString Uitgeschreven(QChar c)
{
    switch (c.unicode()) {
    case 0x00DF: // ß
        return QStringLiteral("ss");
    case 0x00E6: // æ
        return QStringLiteral("ae");
    case 0x0153: // œ
        return QStringLiteral("oe");
    case 0x00F8: // ø
        return QStringLiteral("o");
    case 0x0142: // ł
        return QStringLiteral("l");
    case 0x0111: // đ
        return QStringLiteral("d");
    case 0x0131: // ı
        return QStringLiteral("i");
    case 0x00F0: // ð
        return QStringLiteral("d");
    case 0x00FE: // þ
        return QStringLiteral("th");
    default:
        return QString(c);
    }
}

} // namespace

QString ZoekVorm(const QString& tekst)
{
    const QString ontleed = tekst.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString uit;
    uit.reserve(ontleed.size());
    for (const QChar c : ontleed) {
        const QChar::Category soort = c.category();
        if (soort == QChar::Mark_NonSpacing || soort == QChar::Mark_SpacingCombining
            || soort == QChar::Mark_Enclosing)
            continue;
        uit += Uitgeschreven(c);
    }
    return uit.simplified();
}

} // namespace tessar
