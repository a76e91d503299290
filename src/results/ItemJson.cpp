/*
 * Turns questions, inputs and waiting items into compact JSON and back. OpgaveJson and InvoerJson
 * write an array with one object per element, and LeesOpgave and LeesInvoer read it by the same
 * short keys, so a key must change on both sides at once. WachtRegel puts an item and its session
 * on one line, with those arrays embedded as strings, and LeesWachtRegel parses the line and then
 * each embedded array again.
 */
#include "results/ItemJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tessar {

QByteArray OpgaveJson(const std::vector<TBordTekst>& opgave)
{
    QJsonArray lijst;
    for (const TBordTekst& t : opgave) {
        lijst.append(QJsonObject { { QStringLiteral("t"), t.Tekst }, { QStringLiteral("x"), t.Plaats.x() },
            { QStringLiteral("y"), t.Plaats.y() }, { QStringLiteral("w"), t.Plaats.width() },
            { QStringLiteral("h"), t.Plaats.height() }, { QStringLiteral("c"), t.Kleur.name() },
            { QStringLiteral("b"), t.Vet } });
    }
    return QJsonDocument(lijst).toJson(QJsonDocument::Compact);
}

// Text that is not a JSON array gives an empty list, because a failed parse leaves a null document
// whose array() is empty. A missing key gives the default of its type, such as 0 or false, and
// does not stop the reading.
std::vector<TBordTekst> LeesOpgave(const QByteArray& json)
{
    std::vector<TBordTekst> uit;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject o = v.toObject();
        uit.push_back({ o.value(QStringLiteral("t")).toString(),
            QRect(o.value(QStringLiteral("x")).toInt(), o.value(QStringLiteral("y")).toInt(),
                o.value(QStringLiteral("w")).toInt(), o.value(QStringLiteral("h")).toInt()),
            QColor::fromString(o.value(QStringLiteral("c")).toString()),
            o.value(QStringLiteral("b")).toBool() });
    }
    return uit;
}

QByteArray InvoerJson(const std::vector<TInvoerVerslag>& invoer)
{
    QJsonArray lijst;
    for (const TInvoerVerslag& i : invoer)
        lijst.append(QJsonObject { { QStringLiteral("v"), i.Vraag }, { QStringLiteral("t"), i.Tekst } });
    return QJsonDocument(lijst).toJson(QJsonDocument::Compact);
}

std::vector<TInvoerVerslag> LeesInvoer(const QByteArray& json)
{
    std::vector<TInvoerVerslag> uit;
    for (const QJsonValue& v : QJsonDocument::fromJson(json).array()) {
        const QJsonObject o = v.toObject();
        uit.push_back({ o.value(QStringLiteral("v")).toString(), o.value(QStringLiteral("t")).toString() });
    }
    return uit;
}

namespace {

// Times go out in UTC with milliseconds, so a line read in another time zone still means the same
// moment: 10:15:30.250 at UTC+2 becomes 08:15:30.250Z.
QString Tijd(const QDateTime& t) { return t.toUTC().toString(Qt::ISODateWithMs); }
// Gives an invalid QDateTime for a missing value or text in another form; LeesWachtRegel relies on
// that to refuse a line without a start time.
QDateTime LeesTijd(const QJsonValue& v) { return QDateTime::fromString(v.toString(), Qt::ISODateWithMs); }

} // namespace

// Builds the line from the inside out: the attempts, then the session and the item, then the
// object that holds both. Compact output has no line breaks of its own and JSON escapes those
// inside strings, which keeps an item on one line.
QByteArray WachtRegel(const TWachtItem& w)
{
    const TSessieRij& s = w.Sessie;
    const TItemVerslag& i = w.Item;
    QJsonArray pogingen;
    for (const TPogingVerslag& p : i.Pogingen)
        pogingen.append(QJsonObject { { QStringLiteral("n"), p.Nummer },
            { QStringLiteral("i"), QString::fromUtf8(InvoerJson(p.Invoer)) }, { QStringLiteral("g"), p.Goed },
            { QStringLiteral("d"), p.DuurMs } });
    const QJsonObject sessie { { QStringLiteral("naam"), s.Naam }, { QStringLiteral("klas"), s.Klas },
        { QStringLiteral("onderwerp"), s.Onderwerp },
        { QStringLiteral("test"), s.Modus == TSessieModus::Test }, { QStringLiteral("niveau"), s.Niveau },
        { QStringLiteral("niveaunaam"), s.NiveauNaam }, { QStringLiteral("begin"), Tijd(s.Begin) } };
    // The image is binary and would not survive as JSON text, hence base64. The lines of Vraag are
    // joined by a line break, which JSON writes as the two characters \n, and LeesWachtRegel
    // splits at it again.
    const QJsonObject item { { QStringLiteral("nr"), i.Volgnummer }, { QStringLiteral("thema"), i.Thema },
        { QStringLiteral("themanaam"), i.ThemaNaam },
        { QStringLiteral("opgave"), QString::fromUtf8(OpgaveJson(i.Opgave)) },
        { QStringLiteral("png"), QString::fromLatin1(w.Png.toBase64()) }, { QStringLiteral("goed"), i.Goed },
        { QStringLiteral("punten"), i.Punten }, { QStringLiteral("maximum"), i.MaxPunten },
        { QStringLiteral("vraag"), i.Vraag.join(QLatin1Char('\n')) },
        { QStringLiteral("antwoord"), i.Antwoord }, { QStringLiteral("duur"), i.DuurMs },
        { QStringLiteral("geboekt"), Tijd(i.Geboekt) }, { QStringLiteral("pogingen"), pogingen } };
    return QJsonDocument(QJsonObject { { QStringLiteral("sessie"), sessie },
                             { QStringLiteral("id"), w.SessieId }, { QStringLiteral("item"), item } })
        .toJson(QJsonDocument::Compact);
}

std::optional<TWachtItem> LeesWachtRegel(const QByteArray& regel)
{
    QJsonParseError fout {};
    const QJsonDocument doc = QJsonDocument::fromJson(regel, &fout);
    // A line that was cut off halfway does not parse and ends here.
    if (fout.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject o = doc.object();
    const QJsonObject s = o.value(QStringLiteral("sessie")).toObject();
    const QJsonObject i = o.value(QStringLiteral("item")).toObject();
    TWachtItem w;
    // A missing id reads as 0, the value for a session that has no row yet.
    w.SessieId = o.value(QStringLiteral("id")).toInteger();
    w.Sessie.Naam = s.value(QStringLiteral("naam")).toString();
    w.Sessie.Klas = s.value(QStringLiteral("klas")).toString();
    w.Sessie.Onderwerp = s.value(QStringLiteral("onderwerp")).toString();
    w.Sessie.Modus = s.value(QStringLiteral("test")).toBool() ? TSessieModus::Test : TSessieModus::Oefenen;
    w.Sessie.Niveau = s.value(QStringLiteral("niveau")).toInt();
    w.Sessie.NiveauNaam = s.value(QStringLiteral("niveaunaam")).toString();
    w.Sessie.Begin = LeesTijd(s.value(QStringLiteral("begin")));
    w.Item.Volgnummer = i.value(QStringLiteral("nr")).toInt();
    w.Item.Thema = i.value(QStringLiteral("thema")).toInt();
    w.Item.ThemaNaam = i.value(QStringLiteral("themanaam")).toString();
    w.Item.Opgave = LeesOpgave(i.value(QStringLiteral("opgave")).toString().toUtf8());
    w.Png = QByteArray::fromBase64(i.value(QStringLiteral("png")).toString().toLatin1());
    w.Item.Goed = i.value(QStringLiteral("goed")).toBool();
    w.Item.Punten = i.value(QStringLiteral("punten")).toInt();
    w.Item.MaxPunten = i.value(QStringLiteral("maximum")).toInt();
    // Splitting an empty string would give a list with one empty text; the test keeps the list
    // itself empty.
    if (const QString vraag = i.value(QStringLiteral("vraag")).toString(); !vraag.isEmpty())
        w.Item.Vraag = vraag.split(QLatin1Char('\n'));
    w.Item.Antwoord = i.value(QStringLiteral("antwoord")).toString();
    w.Item.DuurMs = i.value(QStringLiteral("duur")).toInteger();
    w.Item.Geboekt = LeesTijd(i.value(QStringLiteral("geboekt")));
    for (const QJsonValue& v : i.value(QStringLiteral("pogingen")).toArray()) {
        const QJsonObject p = v.toObject();
        // The braces fill the attempt by position, so this order must follow the members of
        // TPogingVerslag.
        w.Item.Pogingen.push_back({ p.value(QStringLiteral("n")).toInt(),
            LeesInvoer(p.value(QStringLiteral("i")).toString().toUtf8()),
            p.value(QStringLiteral("g")).toBool(), p.value(QStringLiteral("d")).toInteger() });
    }
    // Missing keys have become defaults by now without an error. Of these fields only the start
    // time and the sequence number are tested: a missing nr has become 0 and is refused here.
    if (!w.Sessie.Begin.isValid() || w.Item.Volgnummer <= 0)
        return std::nullopt;
    return w;
}

} // namespace tessar
