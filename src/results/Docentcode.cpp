/*
 * Guards the results with a code of which only a slow hash is kept in the settings of
 * TUitslagOpslag. Stel hashes a code and stores it; Probeer reads the settings, refuses while a
 * wait runs, verifies the code and then clears or raises the count of wrong tries. The wait is not
 * kept as such: ResterendeWacht works it out from the stored count and time whenever it is needed.
 * The object itself holds no state but its clock, while the hashing cost is shared by the whole
 * program.
 */
#include "results/Docentcode.h"

#include "results/UitslagOpslag.h"

#include <QTextBoundaryFinder>

#include <sodium.h>

#include <algorithm>

namespace tessar {

namespace {

const QString kHash = QStringLiteral("docentcode_hash");
const QString kFouten = QStringLiteral("docentcode_fouten");
const QString kLaatsteFout = QStringLiteral("docentcode_laatste_fout"); // ms since the epoch
const QString kNooitVragen = QStringLiteral("docentcode_nooit_vragen");

// Argon2id over 64 MiB in five passes: one verification takes about 200 ms on the build
// machine (bench_docentcode measures it), slow for guessing and still quick for the teacher.
constexpr TDocentcodeKosten kStandaard { 5, std::size_t(64) << 20 };

TDocentcodeKosten& HuidigeKosten()
{
    // One value for the whole program, set up at the first call; ZetKosten writes through the
    // reference given here.
    static TDocentcodeKosten kosten = kStandaard;
    return kosten;
}

bool SodiumKlaar()
{
    // sodium_init gives 0 the first time, 1 when it was done before and -1 on failure, so both 0
    // and 1 count as ready. The static makes the call happen once.
    static const bool klaar = sodium_init() >= 0;
    return klaar;
}

// The code as bytes: composed characters (NFC), so that "é" typed as one character or as
// "e" with an accent is the same code; wiped when it goes out of scope.
class CodeBytes {
public:
    explicit CodeBytes(const QString& code)
        : bytes_(code.normalized(QString::NormalizationForm_C).toUtf8())
    {
    }
    ~CodeBytes() { sodium_memzero(bytes_.data(), std::size_t(bytes_.size())); }
    // A copy would leave a second holder of the same bytes, so copying is ruled out.
    CodeBytes(const CodeBytes&) = delete;
    CodeBytes& operator=(const CodeBytes&) = delete;

    const char* data() const { return bytes_.constData(); }
    unsigned long long size() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

// Whole seconds left of the wait, 0 when a try is allowed. With the fifth wrong code at 100000 ms
// and the clock at 110500 ms, 19500 ms remain, which gives 20.
int ResterendeWacht(const std::map<QString, QString>& instellingen, const QDateTime& nu)
{
    const auto fouten = instellingen.find(kFouten);
    if (fouten == instellingen.end() || fouten->second.toInt() < TDocentcode::kVrijePogingen)
        return 0;
    const auto laatste = instellingen.find(kLaatsteFout);
    // A missing time counts as 0, the epoch, so that the wait is long over on any present-day
    // clock.
    const qint64 toen = laatste == instellingen.end() ? 0 : laatste->second.toLongLong();
    const qint64 wachtMs = TDocentcode::kWachtSeconden * 1000LL;
    // A clock set back never makes the wait longer than one wait.
    const qint64 rest = std::clamp(toen + wachtMs - nu.toMSecsSinceEpoch(), 0LL, wachtMs);
    // Rounds up: with 1 ms left the answer is still 1, so 0 means that the wait is really over.
    return int((rest + 999) / 1000);
}

} // namespace

TCodeFout ControleerNieuweCode(const QString& code, const QString& herhaling)
{
    if (code.isEmpty())
        return TCodeFout::Leeg;
    // Counts visible characters, not UTF-16 units, so a letter with a separate accent does not
    // count twice.
    if (CodeLengte(code) < TDocentcode::kMinLengte)
        return TCodeFout::TeKort;
    if (code.normalized(QString::NormalizationForm_C) != herhaling.normalized(QString::NormalizationForm_C))
        return TCodeFout::Ongelijk;
    return TCodeFout::Geen;
}

QString FoutTekst(TCodeFout fout)
{
    switch (fout) {
    case TCodeFout::Leeg:
        return QStringLiteral("Vul een docentcode in.");
    case TCodeFout::TeKort:
        return QStringLiteral("De docentcode moet minstens %1 tekens hebben.").arg(TDocentcode::kMinLengte);
    case TCodeFout::Ongelijk:
        return QStringLiteral("De twee codes zijn niet gelijk. Typ de code twee keer hetzelfde.");
    case TCodeFout::Geen:
        break;
    }
    return {};
}

int CodeLengte(const QString& code)
{
    QTextBoundaryFinder tekens(QTextBoundaryFinder::Grapheme, code);
    int n = 0;
    // toNextBoundary gives the position of the next boundary, or -1 past the end. For "e" with a
    // loose accent followed by "x" it gives 2, 3 and -1, so the length is 2.
    while (tekens.toNextBoundary() > 0)
        ++n;
    return n;
}

std::optional<QByteArray> MaakHash(const QString& code, const TDocentcodeKosten& kosten)
{
    if (!SodiumKlaar())
        return std::nullopt;
    const CodeBytes bytes(code);
    char hash[crypto_pwhash_STRBYTES] = {};
    if (crypto_pwhash_str(hash, bytes.data(), bytes.size(), kosten.Rondes, kosten.Geheugen) != 0)
        return std::nullopt;
    // The library ends its string with a zero, so this constructor copies just the text and not
    // the rest of the buffer.
    return QByteArray(hash);
}

bool KloptCode(const QByteArray& hash, const QString& code)
{
    // The library wants its string whole and ended by a zero; a damaged one never matches.
    if (!SodiumKlaar() || hash.isEmpty() || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    const CodeBytes bytes(code);
    return crypto_pwhash_str_verify(hash.constData(), bytes.data(), bytes.size()) == 0;
}

TDocentcode::TDocentcode(TUitslagOpslag& opslag, Klok klok)
    : opslag_(opslag)
    , klok_(std::move(klok))
{
}

TDocentcodeKosten TDocentcode::StandaardKosten() { return kStandaard; }

TDocentcodeKosten TDocentcode::Kosten() { return HuidigeKosten(); }

void TDocentcode::ZetKosten(const TDocentcodeKosten& kosten) { HuidigeKosten() = kosten; }

void TDocentcode::ZetKlok(Klok klok) { klok_ = std::move(klok); }

QDateTime TDocentcode::nu() const { return klok_ ? klok_() : QDateTime::currentDateTimeUtc(); }

TCodeStaat TDocentcode::Staat() const
{
    const auto instellingen = opslag_.Instellingen();
    if (!instellingen)
        return TCodeStaat::Onleesbaar;
    // A stored hash outranks the "never ask" mark.
    if (instellingen->count(kHash))
        return TCodeStaat::Ingesteld;
    return instellingen->count(kNooitVragen) ? TCodeStaat::NooitVragen : TCodeStaat::NietIngesteld;
}

bool TDocentcode::Stel(const QString& code)
{
    // The hash is made before anything is stored, so a failure here leaves the old code and its
    // count as they were.
    const std::optional<QByteArray> hash = MaakHash(code, Kosten());
    if (!hash)
        return false;
    // The new hash and the clearing of the old count go in one call; a count left behind could
    // make the new code start with a wait.
    return opslag_.ZetInstellingen({ { kHash, QString::fromLatin1(*hash) }, { kFouten, std::nullopt },
        { kLaatsteFout, std::nullopt }, { kNooitVragen, std::nullopt } });
}

bool TDocentcode::ZetNooitVragen()
{
    return opslag_.ZetInstellingen({ { kNooitVragen, QStringLiteral("1") } });
}

// A try goes through in a fixed order: settings, hash, wait, verification. The wait is tested
// before the slow hashing, so a try made too early costs no time and does not raise the count or
// restart the wait.
TCodePoging TDocentcode::Probeer(const QString& code)
{
    const auto instellingen = opslag_.Instellingen();
    if (!instellingen)
        return { TCodeUitkomst::Storing };
    const auto hash = instellingen->find(kHash);
    if (hash == instellingen->end())
        return { TCodeUitkomst::Goed };
    // Taken once, before the hashing: the same moment decides on the wait and is stored as the
    // time of a wrong try.
    const QDateTime tijd = nu();
    if (const int wacht = ResterendeWacht(*instellingen, tijd); wacht > 0)
        return { TCodeUitkomst::Wacht, wacht };

    const QByteArray opgeslagen = hash->second.toLatin1();
    if (KloptCode(opgeslagen, code)) {
        // Without a count there is nothing to clear, and the usual correct try writes nothing
        // here.
        if (instellingen->count(kFouten))
            opslag_.ZetInstellingen({ { kFouten, std::nullopt }, { kLaatsteFout, std::nullopt } });
        // A code kept at another cost (an older version's) is kept anew at today's.
        const TDocentcodeKosten k = Kosten();
        // This can be done only now, since the plain code is needed and has just been proved
        // right. The outcome of Stel does not change the answer: the code was correct either way.
        if (crypto_pwhash_str_needs_rehash(opgeslagen.constData(), k.Rondes, k.Geheugen) != 0)
            Stel(code);
        return { TCodeUitkomst::Goed };
    }
    const auto oud = instellingen->find(kFouten);
    const int fouten = (oud == instellingen->end() ? 0 : oud->second.toInt()) + 1;
    opslag_.ZetInstellingen({ { kFouten, QString::number(fouten) },
        { kLaatsteFout, QString::number(tijd.toMSecsSinceEpoch()) } });
    // The count is not reset when a wait ends, only by a correct code, a new one or Wis. The fifth
    // wrong try gives 30 seconds, and so does a sixth after that wait.
    return { TCodeUitkomst::Fout, fouten >= kVrijePogingen ? kWachtSeconden : 0 };
}

int TDocentcode::Wachttijd() const
{
    const auto instellingen = opslag_.Instellingen();
    // With unreadable settings no wait is reported; Probeer then answers Storing.
    return instellingen ? ResterendeWacht(*instellingen, nu()) : 0;
}

bool TDocentcode::Wis()
{
    // The "never ask" mark goes as well, so Staat falls back to NietIngesteld.
    return opslag_.ZetInstellingen({ { kHash, std::nullopt }, { kFouten, std::nullopt },
        { kLaatsteFout, std::nullopt }, { kNooitVragen, std::nullopt } });
}

} // namespace tessar
